/*
 * Builds the update prompt from the shared notice layout and gives it a single green button. The
 * button's click is wired to the view, which handles it.
 */
#include "service_kit/templates/common/tol_button.h"
#include "service_kit/templates/common/update_required_popup.h"
#include "service_kit/templates/notice_layout.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

UpdateRequiredPopup& UpdateRequiredPopup::Build(engine::Object& parent) {
  auto& view = zubo::kit::AddScreen<UpdateRequiredPopup>(parent, ContentType);
  const Notice notice = AddNotice(view.Host(), "Entrance/UpdateRequired_Title",
                                  "Entrance/UpdateRequired", {1100, 640}, "ui/icon_gift");
  // TolButton raises its click after growing back, so the handler runs a moment after the release.
  AddTolButton(notice.Buttons, "UpdateButton", "Entrance/Update", zubo::kit::Hue::Green)
      .Clicked.Subscribe(&view, &UpdateRequiredPopup::OnOkButtonClicked);
  return view;
}

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
