// Says that the servers are under maintenance, with two arms that hammer away until that ends.
#pragma once

#include <array>

#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class TextureView;
}

namespace zubo {

class MaintenancePopupView : public PopupView {
 public:
  static MaintenancePopupView& Build(Object& parent);

  // For the entrance scene, which has no popup manager to show it or to blur what is behind.
  using PopupView::OpenPopup;
  void OpenPopup();
  void CloseNow();

 private:
  struct Arm {
    Handle<Object> Limb;
    // Of one swing.
    float HalfMoveTime = 0;
    float RoatationAmount = 0;
    Tween Swing{};
  };

  void OnEnable() override;
  void OnDisable() override;
  void PrepareBlur();

  std::array<Arm, 2> _arms;
  Handle<ui::TextureView> _backgroundImage;
};

}  // namespace zubo
