// The kit's button: it shrinks while held, and clicks once it has grown back after the release.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

class TolButton : public engine::ui::Button {
 public:
  static constexpr float PressedScale = 0.9f;
  static constexpr float ScaleSeconds = 0.2f;

  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;
  // The click comes from the release instead.
  void OnClick(const engine::ui::PointerEvent& /*event*/) override {}

 private:
  engine::Tween _scaleTween;
};

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
