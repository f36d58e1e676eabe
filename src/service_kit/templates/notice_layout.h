// The framed notice that the kit's template screens are laid out on, in the game's look.
#pragma once

#include "service_kit/templates/common/tol_button.h"
#include "ui/kit/kit.h"

namespace Game::TollikTemplates::UI {

struct Notice {
  zubo::kit::PopupFrame Frame;
  engine::ui::StackLayout& Column;
  // Under the text; the screen puts its buttons here.
  engine::ui::StackLayout& Buttons;
  engine::ui::Label& Text;
};

// A title, an icon if one is named, a wrapped text that the view may replace, and a row for the
// buttons. An empty title term hides the ribbon.
Notice AddNotice(engine::Object& view, std::string_view titleTerm, std::string_view textTerm,
                 engine::Vec2 size, std::string_view icon = {},
                 zubo::kit::Hue hue = zubo::kit::Hue::Blue);

// The kit's button with one of the game's faces and a caption.
Common::Scripts::Views::TolButton& AddTolButton(engine::ui::Parent parent, std::string_view name,
                                                std::string_view term, zubo::kit::Hue hue,
                                                engine::Vec2 size = zubo::kit::ButtonSize);

}  // namespace Game::TollikTemplates::UI
