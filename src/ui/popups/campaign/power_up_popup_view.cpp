/*
 * Fills the popup for the power-up named in the parameters, showing a free trial until that has
 * been used and the price afterwards. The use button passes the click on to the power-up
 * controller.
 */
#include "ui/popups/campaign/power_up_popup_view.h"

#include "app_services/assets_container.h"
#include "engine/ui/ui.h"
#include "foundation/formatting/format_extension.h"
#include "race/zubo.h"
#include "spells/power_ups/power_up_base.h"
#include "spells/power_ups/power_up_controller.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

// The kinds' own colours are too dark to read on the ribbon.
constexpr float TitlePaleness = 0.55f;

}  // namespace

void PowerUpPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  // The parameters must be PowerUpParams, with a type the controller knows, since the result is
  // dereferenced unchecked.
  const PowerUpType type = params.As<PowerUpParams>().PowerUpType;
  const PowerUpBase& powerUp = *ZuBo::Instance()->PowerUpController->GetPowerUp(type);
  _powerUpName->SetText(powerUp.GetPowerUpTitle());
  // Moves each channel 55% of the way to white: 0.2 becomes 0.64.
  _powerUpName->SetTint(
      Lerp(AssetsContainer::PowerUpColors.At(type), Color::White(), TitlePaleness));
  _powerUpText->SetText(powerUp.GetPowerUpDescription());
  _powerUpImage->SetSprite(powerUp.GetPowerUpImage());
  // A trial has no currency, so the icon is hidden along with whatever sprite the last offer left.
  _currencyIcon->Host().SetActive(powerUp.IsTrialUsed());
  powerUp.IsTrialUsed() ? ShowPrice(powerUp) : ShowTrial();
}

void PowerUpPopupView::ShowPrice(const PowerUpBase& powerUp) {
  const Currency price = powerUp.Price();
  // Crystals win if both are set: 5 hard and 300 soft shows 5.
  const bool costsCrystals = price.Hard != 0;
  _powerUpPrice->SetText(FormatExtension::Grouped(costsCrystals ? price.Hard : price.Soft));
  _currencyIcon->SetSprite(costsCrystals ? AssetsContainer::HardCurrencyIcon()
                                         : AssetsContainer::SoftCurrencyIcon());
  _buyText->SetText(powerUp.GetPowerUpBuyText());
}

void PowerUpPopupView::ShowTrial() {
  const Handle<LocalizationParameters> parameters = ZuBo::Instance()->LocalizationParameters;
  _powerUpPrice->SetTerm("Update 1.1/Try", parameters);
  _buyText->SetTerm("Update 1.1/Free", parameters);
}

void PowerUpPopupView::OnPowerupUseButtonClick() {
  ZuBo::Instance()->PowerUpController->OnUsePowerUpClick();
}

}  // namespace zubo
