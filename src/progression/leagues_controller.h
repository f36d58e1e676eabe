// Knows which leagues the player's level has opened, and announces each one that opens.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/league_enums.h"

namespace zubo {

enum class ContentType : uint8_t;
struct ContentParams;

class LeaguesController : public Component {
 public:
  static inline Event<LeagueId> NewLeagueUnlocked;
  // A league that opened has not been looked at yet: its badge shows until the league select
  // panel opens.
  static inline bool IsNewLeagueNotificationsInShow = false;

  // None when no league is open.
  LeagueId HighestUnlockedLeagueId{};
  // The highest open league when none is locked.
  LeagueId ClosestLockedLeagueId{};
  // 0 or less when every league is open.
  int32_t RequiredLevelToClosestLeague = 0;

 private:
  void OnStart() override;

  void Compute(int32_t level);
  void OnExperienceGained(uint8_t levels);
  void OnLevelChanged(int32_t level);
  void OnNewLeagueUnlocked(LeagueId league);
  void OnActiveViewChanged(ContentType contentType, const ContentParams& params);

  int32_t _level = 0;
};

}  // namespace zubo
