#include "service_kit/templates/common/tol_button.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

void TolButton::OnPointerDown(const engine::ui::PointerEvent& event) {
  Button::OnPointerDown(event);
  _scaleTween.Cancel();
  _scaleTween = engine::Tween::Scale(Host(), PressedScale, ScaleSeconds);
}

// A finger that slides off before it lets go takes the press back, as on any other button.
void TolButton::OnPointerUp(const engine::ui::PointerEvent& event) {
  Button::OnPointerUp(event);
  const bool isOver = Bounds().Contains(event.Position);
  _scaleTween.Cancel();
  _scaleTween = engine::Tween::Scale(Host(), 1, ScaleSeconds).OnComplete(this, [this, isOver] {
    if (isOver) Click();
  });
}

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
