/*
 * Works out regrown energy from the stored start of the count without changing the account.
 */
#include "models/account/energy_regrowth.h"

#include <algorithm>

#include "models/account/account_helper.h"

namespace zubo {

bool IsEnergyFull(const Resource& held, const GameConfig& config) {
  return held.Energy >= config.MaximumEnergy;
}

TimeSpan EnergyInterval(const GameConfig& config) {
  // The minimum of one also keeps the division in `EnergyRegrowthAt` from dividing by zero.
  return TimeSpan::FromMinutes(std::max<int>(config.IncreaseEnergyInterval, 1));
}

EnergyRegrowth EnergyRegrowthAt(DateTime now, const AccountInfo& account,
                                const PlayerProfile& profile, const GameConfig& config) {
  const TimeSpan interval = EnergyInterval(config);
  EnergyRegrowth regrowth{.CountedUntil = account.EnergyLastIncreasedOn};
  const std::int64_t passed = (now - account.EnergyLastIncreasedOn).Ticks();
  if (!IsEnergyFull(account.Resource, config) && passed > 0) {
    // With 10-minute intervals, 25 minutes give 2; the count moves on by 20, so the remaining 5
    // still count towards the next point.
    regrowth.Intervals = passed / interval.Ticks();
    regrowth.CountedUntil += TimeSpan::FromTicks(regrowth.Intervals * interval.Ticks());
    const bool isDoubled = AccountHelper::IsDoubleEnergyActive(now, account, profile);
    const std::int64_t room = config.MaximumEnergy - account.Resource.Energy;
    // Limited before narrowing to a byte: 2 doubled intervals with room for 3 grant 3.
    regrowth.Points =
        static_cast<std::uint8_t>(std::min(regrowth.Intervals * (isDoubled ? 2 : 1), room));
  }
  regrowth.NextPointOn = regrowth.CountedUntil + interval;
  return regrowth;
}

}  // namespace zubo
