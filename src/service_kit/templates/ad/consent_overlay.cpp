/*
 * Fills in the privacy text when the overlay is enabled, opens its link on a click, and passes the
 * consent on when OK is pressed.
 */
#include "service_kit/templates/ad/consent_overlay.h"

#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "service_kit/ads/tol_ad_controller.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays {

// The platform's link is chosen at compile time, and is empty until the first enabling. It goes
// into the markup's link tag, from which `OnClick` gets it back.
void ConsentOverlay::OnEnable() {
  OnOpened();
#ifdef __ANDROID__
  _selectedPrivacyPolicyLink = _androidPrivacyPolicyLink;
#else
  _selectedPrivacyPolicyLink = _iosPrivacyPolicyLink;
#endif
  _linkText->SetMarkup(
      "Your privacy is our concern.\nWe intend to provide transparency and ensure user privacy. "
      "Please learn more about how we process the data that can be obtained about you or your "
      "device. \nBy continuing you confirm that you acknowledge and accept our <U><link=\"" +
      _selectedPrivacyPolicyLink + "\">privacy policy</link></U>.");
}

void ConsentOverlay::OnOkButtonClicked() {
  // Given at once, before the closing animation, so it doesn't depend on the tween reaching its
  // end.
  TollikAds::TolAdController::SetContent(true);
  Tween::Scale(Host(), ClosedScale, ClosingSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
    // Listeners run while the host is still active; it is switched off after them.
    ConsentOverlayClosed.Raise();
    Host().SetActive(false);
  });
}

void ConsentOverlay::OnClick(const engine::ui::PointerEvent& event) {
  const std::optional<std::string> link = _linkText->LinkAt(event.Position);
  if (link) engine::Device::OpenUrl(*link);
}

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays
