// Something that covers the screen while the game waits.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class LoadingOverlay : public Component {
 public:
  // The action runs when the animation has ended, or at once if there is nothing to do.
  virtual void Open(Action openAction = {}) = 0;
  virtual void Close(Action closeAction = {}) = 0;
  virtual bool IsOpen() const = 0;

  Event<> Opened;
  Event<> Closed;

 protected:
  static void RunIfSet(const Action& action) {
    if (action) action();
  }
};

}  // namespace zubo
