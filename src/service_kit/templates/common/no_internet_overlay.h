// Tells the player that the device is offline, and goes away by itself once it is online again.
#pragma once

#include "service_kit/navigation/models/overlay_view.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

class NoInternetOverlay : public TollikNavigation::Models::OverlayView {
 public:
  static constexpr const char* ContentType = "NoInternetOverlay";

  static NoInternetOverlay& Build(engine::Object& parent);

  using OverlayView::Open;
  void Open(const std::shared_ptr<TollikNavigation::Models::OverlayParams>& params) override;
  void Close() override;

 private:
  void OnStatusChanged(bool hasConnection);
};

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
