// Opens the popup that offers whichever currency a price is short of.
#pragma once

#include "foundation/prelude.h"
#include "models/economy/currency.h"

namespace zubo {

class NotEnoughCurrencyController : public Component {
 public:
  // Crystals go before bananas, and bananas before badges. The price is the whole price.
  void ShowNotEnoughPopup(const Currency& price,
                          const std::function<void(bool)>& popupCloseCallback,
                          bool closeCurrentPopup, bool passCallbackToOpeningPopup);
};

}  // namespace zubo
