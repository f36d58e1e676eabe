// The bar of currencies and energy above the menus.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// TODO(CurrencyOverlayManager): the bar. Once `UIController` holds one, a stage that has been paid
// for waits for EnergyAnimationFinished, so that must come also while the bar is hidden.
class CurrencyOverlayManager : public Component {
 public:
  static inline Event<> EnergyAnimationFinished;

  void InitializeUiElements() {}
};

}  // namespace zubo
