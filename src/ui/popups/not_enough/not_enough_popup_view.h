// What the popups share that send the player elsewhere for something that is missing.
#pragma once

#include "models/economy/purchases.h"
#include "ui_framework/navigation/popup_view.h"

namespace zubo {

class NotEnoughPopupView : public PopupView {
 public:
  // Through the ads hub; the server grants the reward. The popup takes no input until it ends.
  void WatchVideo(AdReason reason);

 protected:
  // Closes this popup for another. If that ends without success, `comeBack` opens with this popup's
  // close callback; with success, a callback that was handed on hears of it.
  void TakeDetour(Request<PopupParams> detour, Request<PopupParams> comeBack);
  // Does nothing when another popup has taken this one's place.
  void Dismiss();
};

// Never negative.
inline int64_t Shortfall(int64_t needed, int64_t held) {
  return std::max<int64_t>(needed - held, 0);
}

}  // namespace zubo
