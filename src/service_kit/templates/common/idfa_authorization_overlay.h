// Explains why the game asks to track the player for ads, before the platform's own request. The
// banner stays hidden while it is open.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game_management/client/tol_gm_idfa_controller.h"
#include "service_kit/ads/tol_ad_events.h"
#include "service_kit/navigation/models/overlay_view.h"
#include "service_kit/templates/common/idfa_authorization_overlay_params.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

using namespace TollikNavigation::Models;

// A declaration is enough here, since the class only holds handles to the buttons.
class TolButton;

class IDFAAuthorizationOverlay : public TollikNavigation::Models::OverlayView {
 public:
  static constexpr const char* ContentType = "IDFAAuthorizationOverlay";
  // Goes up by one at each `Open`, and is reported with the player's decision as the count.
  static constexpr TollikUtils::StoredInt TotalShowCount{"attOverlayTotalShowCountKey"};
  static constexpr float GlowSeconds = 0.6f;
  // Seconds between two hidings of the banner while the overlay is open.
  static constexpr float BannerHidingPeriod = 0.1f;

  static IDFAAuthorizationOverlay& Build(engine::Object& parent);

  using OverlayView::Open;
  void Open(const std::shared_ptr<TollikNavigation::Models::OverlayParams>& params) override;
  void Close() override;

  // Leaves the overlay open, with its buttons off, until the authorization status changes.
  void AllowClicked();
  void LaterClicked();
  // Sends "Allow" or "Later" to analytics, and to attribution if its controller is in the scene.
  void ReportDecision(const std::string& decision);

 private:
  void OnCreate() override;
  void OnAuthorizationStatusChanged(TollikGM::IDFAAuthorizationStatus status);
  void OnBannerVisibilityStateChanged(bool isVisible);
  void OnAdRequestResult(TollikAds::AdFormat format, TollikAds::AdNetworkResult result);
  void OnBannerShown();
  void DetachFromBanner();
  void StopGlow();
  void SetButtonsInteractable(bool isInteractable);
  Routine HideBanner();

  engine::Handle<engine::ui::Label> _headerText;
  engine::Handle<engine::ui::Label> _descriptionText;
  engine::Handle<TolButton> _laterButton;
  engine::Handle<TolButton> _allowButton;
  engine::Handle<engine::ui::Image> _glowImage;

  std::unique_ptr<TollikGM::RemoteString> _headerString;
  std::unique_ptr<TollikGM::RemoteString> _descriptionString;
  // Null when the overlay was opened with params of another type; both flags then count as false.
  std::shared_ptr<Models::IDFAAuthorizationOverlayParams> _params;
  engine::Tween _glowTween;
  // The tint set by the layout, read once in `OnCreate`, from which each glow starts and to which
  // it returns.
  engine::Color _initialGlowColor;
  // Whether `Close` has to show the banner again: it was visible at the opening, or came up since.
  bool _lastBannerVisibility = false;

  const TolLog Log{"IDFAAuthorizationOverlay", DebugLevels::Debug};
};

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
