/*
 * Builds the no-ad notice in code: a screen under the key that `AdUiController` opens, a framed
 * notice with its two text keys and icon, and a round close button on the frame.
 */
#include "service_kit/templates/ad/ad_content_types.h"
#include "service_kit/templates/ad/ads_not_ready_overlay.h"
#include "service_kit/templates/notice_layout.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays {

namespace kit = zubo::kit;

AdsNotReadyOverlay& AdsNotReadyOverlay::Build(engine::Object& parent) {
  auto& view =
      kit::AddScreen<AdsNotReadyOverlay>(parent, Models::AdContentTypes::AdsNotReadyOverlay);
  const Notice notice =
      AddNotice(view.Host(), "GeneralInformations/Advertisement/NotEnoughAd",
                "GeneralInformations/Advertisement/NotEnoughAd_Desc", {1100, 640}, "ui/icon_video");
  kit::PushButton& close =
      kit::AddRoundButton(notice.Frame.Frame, "CloseButton", "ui/symbol_close", kit::Hue::Red, 112);
  // The negative offsets draw the button in from the frame's corner.
  close.Bounds().Pin(kit::Anchor::TopRight, {-42, -44});
  // Hands the button to the field of the base view, as this class has no click handler of its own.
  view.CloseButton.Button = close;
  return view;
}

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays
