// Asks the player to update the game, and names the bananas that this earns.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class UpdateRequiredPopupView : public PopupView {
 public:
  static UpdateRequiredPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  // For the entrance scene, which has no popup manager.
  void Open(int bananaCount);
  void OnUpdateClicked();

 private:
  Handle<ui::Label> _bananaAmount;
};

}  // namespace zubo
