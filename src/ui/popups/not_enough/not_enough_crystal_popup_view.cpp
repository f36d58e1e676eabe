/*
 * Shows the shortfall on opening, and on a click passes the close callback to the store before
 * dismissing itself.
 */
#include "ui/popups/not_enough/not_enough_crystal_popup_view.h"

#include "foundation/formatting/format_extension.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

void NotEnoughCrystalPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  const uint32_t needed = params.As<NotEnoughCrystalParams>().NeededAmount;
  _neededText->SetText(
      FormatExtension::Grouped(Shortfall(needed, Client::AccountInfo.Resource.Currency.Hard)));
  _buyButton->SetLocked(!Nav::Popup()->Defines(ContentType::StorePopup));
  _isButtonAvailable = true;
}

void NotEnoughCrystalPopupView::OnBuyButtonClick() {
  // Later clicks do nothing until the next Open sets the flag again.
  if (!std::exchange(_isButtonAvailable, false)) return;
  StorePopupParams store(StoreTab::Crystal, LeagueId::Amateur, NavigationType::Stack);
  // Leaves this popup's callback empty, so that Dismiss cannot run it before the store has closed.
  store.CloseCallback = std::exchange(CloseCallback, {});
  Nav::Popup()->Register(std::move(store));
  Dismiss();
}

}  // namespace zubo
