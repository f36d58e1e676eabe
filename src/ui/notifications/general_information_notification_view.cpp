/*
 * Fills the banner from a message and works out how much of the screen is free above an open
 * popup. Open sets the picture, lets RestInTheFreeRoom choose the banner's form and place from
 * FreeRoomOverAPopup, then sets texts and colours, and hands over to the base class last.
 */
#include "ui/notifications/general_information_notification_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "ui/kit/kit.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/popup_manager.h"
#include "ui_framework/navigation/popup_view.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

// Between the banner and the edge of the screen, the bar or the popup.
constexpr float Gap = 8;
// How far a title is taken from the accent towards white.
constexpr float TitleLightening = 0.4f;

}  // namespace

void GeneralInformationNotificationView::Open(const NotificationParams& params) {
  const auto& message = params.As<GeneralInformationNotificationParams>();
  const bool hasIcon = static_cast<bool>(message.NotificationIcon);
  _notificationIcon->Host().SetActive(hasIcon);
  _notificationIcon->SetSprite(message.NotificationIcon);
  // Goes through SetCompact, which gives both labels a new style, so their alignment and tint are
  // set after it.
  RestInTheFreeRoom();
  for (const auto& text : {_title, _description}) {
    text->SetAlignment(CentresTexts(hasIcon) ? HorizontalAlign::Center : HorizontalAlign::Left);
  }

  _title->Host().SetActive(!message.Title.empty());
  // The accent is dark beside the banner's own colour: lightened, the title reads at a glance.
  _title->SetTint(Lerp(message.AccentColor, Color::White(), TitleLightening));
  _title->SetMarkup(message.Title);
  _description->SetMarkup(message.Description);
  _backgroundImage->SetTint(message.BackgroundColor);
  _backgroundOutlineImage->SetTint(message.AccentColor);
  // Drops the handlers left from the previous message, so a caller that wants clicks has to
  // subscribe after Open.
  OnClicked.Clear();
  NotificationView::Open(params);
}

// Heights count upwards from the middle of the canvas. A popup at height 0 whose drawn area
// reaches up to 300 gives a bottom of 308. If nothing is drawn, the bottom equals the top, and a
// room of no height leads to the compact form.
std::optional<GeneralInformationNotificationView::Room>
GeneralInformationNotificationView::FreeRoomOverAPopup() const {
  const Handle<PopupView> popup = Nav::Popup()->ActivePopupView();
  if (!popup) return std::nullopt;
  float top = ui::Canvas::Height / 2 - Gap;
  const ZuBo* game = ZuBo::Instance();
  if (game && game->UiController && game->UiController->CurrencyOverlayManager) {
    const std::optional<float> bar = game->UiController->CurrencyOverlayManager->RestingBottom();
    if (bar) top = std::min(top, *bar - Gap);
  }
  const Object* closeButton = popup->PopupCloseButton ? &popup->PopupCloseButton->Host() : nullptr;
  const std::optional<Rect> drawn = kit::DrawnArea(popup->Host(), closeButton);
  const float bottom = drawn ? popup->Host().LocalPosition().y + drawn->Max.y + Gap : top;
  return Room{top, bottom};
}

}  // namespace zubo
