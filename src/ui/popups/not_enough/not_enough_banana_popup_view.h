// Offers the missing bananas for a video, or in exchange for crystals.
#pragma once

#include <optional>

#include "models/economy/currency.h"
#include "models/enums/op_result.h"
#include "ui/popups/not_enough/not_enough_popup_view.h"

namespace engine::ui {
class Label;
}

namespace zubo {

namespace kit {
class PushButton;
}

class NotEnoughBananaPopupView : public NotEnoughPopupView {
 public:
  static NotEnoughBananaPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void OnClosed() override;

 private:
  void CompleteUnseen(const PopupParams& params);
  void ShowOffers();
  void OnBuyWithCrystalButtonClick();
  void OnExchanged(OpResult result, uint32_t spentCrystals, uint32_t earnedBananas);
  void MirrorExchange();

  Handle<ui::Label> _message;
  Handle<ui::Label> _rewardAmountText;
  Handle<ui::Label> _buyingCrystalAmountText;
  Handle<kit::PushButton> _buyWithCrystalButton;
  uint32_t _neededAmount = 0;
  uint16_t _crystalPrize = 0;
  // An exchange that the cached account does not show yet.
  std::optional<Currency> _exchangeCurrency;
};

}  // namespace zubo
