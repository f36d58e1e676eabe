// The entrance scene's notice that the helper server cannot be reached.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class DisconnectPopupView : public Component {
 public:
  static DisconnectPopupView& Build(Object& parent);

  // Does nothing while it is shown.
  void Show() { Host().SetActive(true); }
  void Hide() { Host().SetActive(false); }
};

}  // namespace zubo
