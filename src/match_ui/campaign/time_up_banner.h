// Says on the campaign's HUD that the time is up, from the moment the limit passes until the
// racer is sent back to its start.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class TimeUpBanner final : public Component {
 public:
  static constexpr std::string_view Name = "TimeUpBanner";

  // Across the middle of the HUD, hidden until it is needed.
  static TimeUpBanner& Build(Object& parent);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetShown(bool isShown);

  Handle<Object> _content;
};

}  // namespace zubo
