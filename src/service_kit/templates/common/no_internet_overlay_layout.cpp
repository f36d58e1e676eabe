/*
 * Builds the offline notice from the shared notice layout with a warning icon. It adds no button,
 * so the notice's button row stays empty.
 */
#include "service_kit/templates/common/no_internet_overlay.h"
#include "service_kit/templates/notice_layout.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

NoInternetOverlay& NoInternetOverlay::Build(engine::Object& parent) {
  auto& view = zubo::kit::AddScreen<NoInternetOverlay>(parent, ContentType);
  AddNotice(view.Host(), "ServiceKit/NoInternet_Title", "ServiceKit/NoInternet", {1100, 640},
            "ui/icon_warning");
  return view;
}

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
