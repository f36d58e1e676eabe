// Beside a tab's toggle: makes the selected tab unclickable, and restyles the parts that are set.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/prelude.h"

namespace zubo {

class TabItem final : public Component {
 public:
  enum class TransitionOptions : uint8_t { ColorTint = 0, SpriteSwap = 1 };

  struct Look {
    Sprite TabBG;
    Color TabBGColor;
    Sprite TabIcon;
    Color TabIconColor;
    Vec2 MinSize{};
    float FontSize = 0;
    Color FontColor;
  };

  Look Active;
  Look Passive;
  Handle<ui::Image> BackgroundImage;
  Handle<ui::Image> TabIconImage;
  Handle<ui::Label> TabText;
  bool HasChangeTabSize = false;
  TransitionOptions BackgroundOptions = TransitionOptions::ColorTint;
  TransitionOptions IconOptions = TransitionOptions::ColorTint;

  void ChangeState(bool isActive);
};

}  // namespace zubo
