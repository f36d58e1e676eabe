// The main menu's offer icons: fills its slots with the offers that the offer controller orders
// first, two for a guest and three for an account that signed in elsewhere.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/enums/account_enums.h"

namespace zubo {

class OfferIconItem;

class OfferIconManager final : public Component {
 public:
  static constexpr size_t SlotCount = 3;
  static constexpr float IconSize = 112;
  // The countdown's plate is wider than the icon, and stands out on both sides.
  static constexpr Vec2 TimerSize{140, 36};

  static uint8_t SlotCountFor(AccountType type);
  // A column of the slots, each hidden until it has an offer.
  static OfferIconManager& Build(Object& parent);

  std::vector<Handle<OfferIconItem>> _iconList;

 private:
  void OnCreate() override;
  void RequestRefresh();
  void Refresh();

  uint8_t _availableOfferItemSlotCount = 3;
  QenLog _log{"OfferIconManager", DebugLevels::Debug};
};

}  // namespace zubo
