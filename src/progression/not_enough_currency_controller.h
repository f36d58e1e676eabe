// Opens the popup that offers whichever currency a price is short of.
#pragma once

#include "foundation/prelude.h"
#include "models/economy/currency.h"

namespace zubo {

// TODO(NotEnoughCurrencyController): choosing and queueing the popup.
class NotEnoughCurrencyController : public Component {
 public:
  void ShowNotEnoughPopup(const Currency& /*price*/,
                          const std::function<void(bool)>& /*popupCloseCallback*/,
                          bool /*closeCurrentPopup*/, bool /*passCallbackToOpeningPopup*/) {}
};

}  // namespace zubo
