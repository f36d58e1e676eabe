// Asks the player to accept the privacy policy before the first ads, and gives the ad layer its
// consent on OK. The entrance screen switches it on; it does not go through the overlay manager.
#pragma once

#include "engine/ui/pointer_handlers.h"
#include "service_kit/navigation/models/overlay_view.h"

namespace engine::ui {
class Label;
}

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays {

using namespace TollikNavigation::Models;

class ConsentOverlay : public OverlayView, public engine::ui::ClickHandler {
 public:
  static constexpr float ClosedScale = 0.015f;
  static constexpr float ClosingSeconds = 0.2f;

  // Inactive, covering `parent`, in the game's look.
  static ConsentOverlay& Build(Object& parent);

  void OnOkButtonClicked();
  // Opens the link under the pointer, if there is one.
  void OnClick(const engine::ui::PointerEvent& event) override;

  const std::string& SelectedPrivacyPolicyLink() const { return _selectedPrivacyPolicyLink; }

  // Once OK has been pressed and the overlay has shrunk away.
  Event<> ConsentOverlayClosed;

  std::string _iosPrivacyPolicyLink = "https://zubo.example/privacy-policy/ios";
  std::string _androidPrivacyPolicyLink = "https://zubo.example/privacy-policy/android";

 private:
  void OnEnable() override;

  // Pointer positions are on the canvas already, so no camera is needed to find the link.
  Handle<engine::ui::Label> _linkText;
  std::string _selectedPrivacyPolicyLink;
};

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays
