// The dialog that a stand-in puts over every screen: a dim cover that takes every touch, and in its
// middle a titled frame whose body holds a column for the dialog's content.
#pragma once

#include "ui/kit/kit.h"

namespace zubo {

struct StandInDialog {
  Object& Canvas;
  kit::PopupFrame Frame;
  ui::StackLayout& Column;
};

StandInDialog AddStandInDialog(Object& host, std::string_view name, int order,
                               std::string_view titleTerm, Vec2 size, kit::Hue hue, float spacing);

}  // namespace zubo
