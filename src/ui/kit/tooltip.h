// Builds tooltip bubbles.
#pragma once

#include "ui/kit/kit.h"
#include "ui_framework/widgets/tooltip_view.h"

namespace zubo::kit {

inline constexpr float TooltipWidth = 520;

// Gives the view its area and its empty bubble, which is as high as what is put in it.
void AddBubble(TooltipView& view, float width);

// A hidden tooltip whose area covers its parent. Add texts to `view.Bubble.Container`.
template <std::derived_from<TooltipView> View = TooltipView>
View& AddTooltip(Parent parent, std::string_view name, float width = TooltipWidth) {
  return Object::Instantiate(std::string(name), &parent.Get(), [width](Object& object) -> View& {
    View& view = object.Add<View>();
    AddBubble(view, width);
    return view;
  });
}

// The lines of a bubble: a heading, a small line that says what kind of thing it is, and a wrapping
// text.
ui::Label& AddTooltipTitle(TooltipView& view, std::string_view name = "Title");
ui::Label& AddTooltipKind(TooltipView& view, std::string_view name = "Kind");
ui::Label& AddTooltipText(TooltipView& view, std::string_view name = "Description");

}  // namespace zubo::kit
