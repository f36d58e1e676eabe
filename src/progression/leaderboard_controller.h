// Fetches the leaderboards for the screens, with each player's change of rank, keeps the player's
// own last entry on each board, and follows the boards' resets.
#pragma once

#include <optional>
#include <vector>

#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/catalogue/league.h"

namespace zubo {

enum class ContentType : uint8_t;

struct LeaderboardItemData {
  zubo::PlayerProfile PlayerProfile;
  // Places gained since the board was fetched before; negative when places were lost.
  int32_t RankDifference = 0;
};

class LeaderboardController : public Component {
 public:
  using Rows = std::vector<LeaderboardItemData>;

  // A board was reset, and is being fetched again.
  static inline Event<LeaderboardId> LeaderboardResetted;
  // With the board, its rows and the player's row, if the board holds the player. A screen acts
  // only on the board that it shows.
  Event<LeaderboardId, const Rows&, const LeaderboardItemData*> LeaderboardResponseReceived;

  // The player's own entry as last seen, by the board that was the player's then.
  OrderedMap<LeaderboardId, zubo::PlayerProfile> LastLeaderboardData;

  // With `shouldUpdateUserInfo`, the board becomes the player's, with its rank and score.
  void RequestData(LeaderboardId id, bool shouldUpdateUserInfo);
  // The prize of a rank, the first being 1.
  static Currency CalculatePrize(const Leaderboard& leaderboard, int32_t ranking);
  // The profiles of the last change of rank, if any.
  std::optional<std::vector<zubo::PlayerProfile>> MatchResultLeaderboard() const;

 private:
  void OnStart() override;

  void OnLeaderboardReceived(LeaderboardId id, const std::vector<zubo::PlayerProfile>& profiles);
  void UpdateLastEntry(const std::vector<zubo::PlayerProfile>& profiles);
  void SetRankDifferences();
  void OnPopupClosed(ContentType contentType);
  void ScheduleReset(LeaderboardId id, float seconds);
  void Reset(LeaderboardId id);
  void FinishReset(LeaderboardId id);

  const QenLog _log{"LeaderboardController", DebugLevels::Info};
  Rows _leaderboardList;
  Rows _fetchedLeaderboardList;
  OrderedMap<LeaderboardId, DateTime> _nextLeaderboardResetDateDict;
  OrderedMap<LeaderboardId, int32_t> _nextLeaderboardResetInMinutesDict;
  std::optional<std::vector<zubo::PlayerProfile>> _matchResultLeaderboard;
  // Boards asked for and not yet answered: each reply is handled once, for its own board.
  std::vector<LeaderboardId> _pendingRequests;
};

}  // namespace zubo
