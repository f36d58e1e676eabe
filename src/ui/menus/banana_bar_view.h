// The banana count, and the time that is left in a stage.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// TODO(BananaBarView): the bar. Until `UIController` holds one, nothing calls these.
class BananaBarView : public Component {
 public:
  void ShowBananaBar() {}
  void HideBananaBar() {}
  void SetTimeBarFillAmount(float /*fillAmount*/) {}
  void TimeDangerStart() {}
  void TimeDangerStop() {}
};

}  // namespace zubo
