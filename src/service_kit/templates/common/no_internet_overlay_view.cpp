/*
 * Listens for connection changes only between opening and closing. Open and Close must stay
 * paired, with the same method subscribed and unsubscribed, or a closed overlay would still be
 * called.
 */
#include "game_management/utils/internet_connection_controller.h"
#include "service_kit/templates/common/no_internet_overlay.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

using TollikUtils::InternetConnectionController;

void NoInternetOverlay::Open(
    const std::shared_ptr<TollikNavigation::Models::OverlayParams>& params) {
  OverlayView::Open(params);
  InternetConnectionController::StatusChanged.Subscribe(this, &NoInternetOverlay::OnStatusChanged);
}

void NoInternetOverlay::Close() {
  OverlayView::Close();
  InternetConnectionController::StatusChanged.Unsubscribe(this,
                                                          &NoInternetOverlay::OnStatusChanged);
}

// A report that the connection is still missing leaves the overlay open.
void NoInternetOverlay::OnStatusChanged(bool hasConnection) {
  if (hasConnection) CloseOverlay();
}

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
