// The framed notice that the kit's template screens are laid out on, in the game's look.
#pragma once

#include "ui/kit/kit.h"

namespace Game::TollikTemplates::UI {

struct Notice {
  zubo::kit::PopupFrame Frame;
  // Under the text; the screen puts its buttons here.
  engine::ui::StackLayout& Buttons;
  engine::ui::Label& Text;
};

// A title, an icon if one is named, a wrapped text that the view may replace, and a row for the
// buttons. An empty title term hides the ribbon.
Notice AddNotice(engine::Object& view, std::string_view titleTerm, std::string_view textTerm,
                 engine::Vec2 size, std::string_view icon = {},
                 zubo::kit::Hue hue = zubo::kit::Hue::Blue);

}  // namespace Game::TollikTemplates::UI
