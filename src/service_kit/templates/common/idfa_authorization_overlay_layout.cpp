/*
 * Builds the tracking pre-prompt from the shared notice, adding a header and two buttons, the
 * second with a glow behind it. It fills the view's five handles, which `OnCreate` and `Open` use
 * unchecked.
 */
#include "service_kit/templates/common/idfa_authorization_overlay.h"
#include "service_kit/templates/notice_layout.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

namespace kit = zubo::kit;
namespace ui = engine::ui;

IDFAAuthorizationOverlay& IDFAAuthorizationOverlay::Build(engine::Object& parent) {
  auto& view = kit::AddScreen<IDFAAuthorizationOverlay>(parent, ContentType);
  // Title and text stay empty here, because `Open` writes the remote strings into the labels.
  const Notice notice = AddNotice(view.Host(), "", "", {1240, 760}, "ui/icon_star");
  ui::Label& header = kit::AddText(notice.Column, "Header", kit::Inked(kit::FontSize::Title));
  // Index 1 makes the header the column's second child.
  header.Host().SetSiblingIndex(1);
  view._headerText = header;
  view._descriptionText = notice.Text;

  notice.Buttons.SetSpacing(60);
  view._laterButton =
      AddTolButton(notice.Buttons, "LaterButton", "ServiceKit/Later", kit::Hue::Blue);
  ui::Box& allow = ui::AddBox(notice.Buttons, "Allow").SetSize(kit::ButtonSize);
  ui::Image& glow = ui::AddImage(allow, "Glow", "ui/glow");
  // At 1.6 times the box's size and centred, the glow reaches past each edge by 30% of that size.
  glow.Bounds().Pin(kit::Anchor::Center, {0, 0}, kit::ButtonSize * 1.6f);
  // `OnCreate` reads this tint as the glow's initial colour, so it must be set before that runs.
  glow.SetTint(kit::Palette::Gold);
  view._glowImage = glow;
  view._allowButton = AddTolButton(allow, "AllowButton", "ServiceKit/Allow", kit::Hue::Green);
  return view;
}

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
