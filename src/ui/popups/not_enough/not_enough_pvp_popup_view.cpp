/*
 * Works out the shortfall after the base class has opened the popup; a balance that already covers
 * the amount shows as 0 and not as a negative number.
 */
#include "ui/popups/not_enough/not_enough_pvp_popup_view.h"

#include "engine/ui/label.h"
#include "foundation/formatting/format_extension.h"
#include "server_client/client.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

void NotEnoughPvpPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  const int32_t needed = params.As<NotEnoughPvpParams>().NeededAmount;
  const int32_t held = Client::AccountInfo.Resource.Currency.Pvp;
  _neededAmountText->SetText(FormatExtension::Grouped(Shortfall(needed, held)));
}

}  // namespace zubo
