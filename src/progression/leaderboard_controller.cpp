/*
 * Requests leaderboards, works out how far each row has moved since the last list, and resets each
 * board when its period ends. `RequestData` notes the id, and `OnLeaderboardReceived` accepts only
 * replies to noted ids before it raises the rows. Every reset schedules the next one and asks for
 * the board again. The player's entry in `LastLeaderboardData` changes with a reply, but the ranks
 * of a race are held back until the match result closes.
 */
#include "progression/leaderboard_controller.h"

#include "foundation/coroutine_controller.h"
#include "models/economy/prizes.h"
#include "progression/account_conversion_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

// Points into the given vector, so it is valid only as long as that is; null when the player is
// not listed.
const PlayerProfile* FindPlayer(const std::vector<PlayerProfile>& profiles) {
  const auto found =
      std::ranges::find(profiles, Client::PlayerProfile.UserId, &PlayerProfile::UserId);
  return found == profiles.end() ? nullptr : &*found;
}

bool IsMatchResultShown() {
  const Handle<PopupManager> popups = Nav::Popup();
  const Handle<PopupView> active = popups ? popups->ActivePopupView() : Handle<PopupView>();
  return active && active->ContentType == ContentType::MatchResultPopup;
}

}  // namespace

void LeaderboardController::OnStart() {
  // The remembered entries belong to the account before the restart, which may not be the one now
  // logged in.
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(
      this, [this] { LastLeaderboardData = {}; });
  // Only kept for now: `OnPopupClosed` moves it into `LastLeaderboardData`, so the match result
  // can still compare with the entry from before the race.
  GameClient::PvPRankChanged.Subscribe(this, [this](const std::vector<PlayerProfile>& profiles) {
    _matchResultLeaderboard = profiles;
  });
  if (const Handle<PopupManager> popups = Nav::Popup()) {
    popups->Closed.Subscribe(this, &LeaderboardController::OnPopupClosed);
  }
  GameClient::LeaderboardReceived.Subscribe(this, &LeaderboardController::OnLeaderboardReceived);

  const DateTime now = Client::ServerTimeNow();
  for (const auto& [id, leaderboard] : Client::GameConfig.Leaderboards) {
    if (leaderboard.Duration <= 0) {
      _log.Warning(fmt::format("The leaderboard {} has no period, so it is never reset.", id));
      continue;
    }
    const DateTime next = leaderboard.NextReset(now);
    // `Reset` reads both entries without checking for them, so they are filled before it is
    // scheduled. The period is in minutes.
    _nextLeaderboardResetDateDict[id] = next;
    _nextLeaderboardResetInMinutesDict[id] = leaderboard.Duration;
    ScheduleReset(id, static_cast<float>((next - now).TotalSeconds()));
  }
  RequestData(Client::PlayerProfile.CurrentLeaderboard, true);
}

void LeaderboardController::RequestData(LeaderboardId id, bool shouldUpdateUserInfo) {
  // Noted before the call, so the reply always finds its request. An id asked for twice is listed
  // twice and accepts two replies.
  _pendingRequests.push_back(id);
  Client::Game()->GetLeaderboard(id, shouldUpdateUserInfo);
}

Currency LeaderboardController::CalculatePrize(const Leaderboard& leaderboard, int32_t ranking) {
  // The qualifier is needed: the member hides the free function of the same name, and without it
  // this would call itself.
  return zubo::CalculatePrize(leaderboard, ranking);
}

std::optional<std::vector<PlayerProfile>> LeaderboardController::MatchResultLeaderboard() const {
  return _matchResultLeaderboard;
}

void LeaderboardController::OnLeaderboardReceived(LeaderboardId id,
                                                  const std::vector<PlayerProfile>& profiles) {
  // A reply that nobody here asked for, or a second one for the same request, fills no rows.
  const auto request = std::ranges::find(_pendingRequests, id);
  if (request == _pendingRequests.end()) {
    _log.Warning(fmt::format("Ignored a leaderboard {} that was not asked for.", id));
    return;
  }
  _pendingRequests.erase(request);

  // A row without a place would be shown, and paid, as one.
  std::vector<PlayerProfile> ranked;
  for (const PlayerProfile& profile : profiles) {
    if (profile.PvPRank < 1) {
      _log.Warning(fmt::format("Skipped the player {} at rank {} of the leaderboard {}.",
                               profile.UserId, profile.PvPRank, id));
      continue;
    }
    ranked.push_back(profile);
  }
  UpdateLastEntry(ranked);
  // `_leaderboardList` still holds the previous list here. It may be replaced only after the
  // differences are worked out against it.
  _fetchedLeaderboardList.clear();
  for (const PlayerProfile& profile : ranked) _fetchedLeaderboardList.push_back({profile, 0});
  SetRankDifferences();
  _leaderboardList = _fetchedLeaderboardList;

  const auto player =
      std::ranges::find(_leaderboardList, Client::PlayerProfile.UserId,
                        [](const LeaderboardItemData& row) { return row.PlayerProfile.UserId; });
  // The row pointer leads into `_leaderboardList`, which the next reply replaces and a reset
  // clears, so a listener must not keep it. It is null when the player is not among the rows.
  LeaderboardResponseReceived.Raise(id, _leaderboardList,
                                    player == _leaderboardList.end() ? nullptr : &*player);
}

void LeaderboardController::UpdateLastEntry(const std::vector<PlayerProfile>& profiles) {
  // When the player is not listed, the earlier entry stays.
  if (const PlayerProfile* player = FindPlayer(profiles)) {
    LastLeaderboardData[Client::PlayerProfile.CurrentLeaderboard] = *player;
  }
}

void LeaderboardController::SetRankDifferences() {
  // With no earlier list, as at the start or after a reset, every difference stays 0.
  if (_leaderboardList.empty()) return;
  const auto userIdOf = [](const LeaderboardItemData& row) { return row.PlayerProfile.UserId; };
  for (const LeaderboardItemData& previous : _leaderboardList) {
    const auto now =
        std::ranges::find(_fetchedLeaderboardList, previous.PlayerProfile.UserId, userIdOf);
    if (now == _fetchedLeaderboardList.end()) continue;
    // A positive number is a climb: from rank 5 to rank 3 gives 2. An unchanged rank keeps the
    // difference it had, so a repeated request does not wipe the last movement.
    now->RankDifference = previous.PlayerProfile.PvPRank == now->PlayerProfile.PvPRank
                              ? previous.RankDifference
                              : previous.PlayerProfile.PvPRank - now->PlayerProfile.PvPRank;
  }
  // A newcomer is shown as having come from just below the list; the player, as having stayed.
  const auto count = static_cast<int32_t>(_fetchedLeaderboardList.size());
  for (LeaderboardItemData& row : _fetchedLeaderboardList) {
    if (std::ranges::find(_leaderboardList, row.PlayerProfile.UserId, userIdOf) !=
        _leaderboardList.end()) {
      continue;
    }
    const bool isPlayer = row.PlayerProfile.UserId == Client::PlayerProfile.UserId;
    // In a list of 10, a newcomer at rank 8 gets 10 - 8 + 1 = 3, as if coming from rank 11.
    row.RankDifference = isPlayer ? 0 : count - row.PlayerProfile.PvPRank + 1;
  }
}

void LeaderboardController::OnPopupClosed(ContentType contentType) {
  // Other popups leave the held ranks alone, and a match result without any changes nothing.
  if (contentType != ContentType::MatchResultPopup || !_matchResultLeaderboard) return;
  UpdateLastEntry(*_matchResultLeaderboard);
  _matchResultLeaderboard.reset();
}

void LeaderboardController::ScheduleReset(LeaderboardId id, float seconds) {
  CoroutineController::DoAfterGivenTime(seconds, this, [this, id] { Reset(id); });
}

void LeaderboardController::Reset(LeaderboardId id) {
  DateTime& next = _nextLeaderboardResetDateDict.At(id);
  // Counted from the planned date, not from now, so late timers do not add up. With a period of 60
  // minutes, a reset due at 12:00 that runs at 12:00:02 sets the next for 13:00 and waits 3598
  // seconds.
  next += TimeSpan::FromMinutes(_nextLeaderboardResetInMinutesDict.At(id));
  const auto remaining = static_cast<float>((next - Client::ServerTimeNow()).TotalSeconds());
  // Ranks of the old period must not be compared with those of the new one.
  _leaderboardList.clear();
  _fetchedLeaderboardList.clear();

  if (IsMatchResultShown() && id == Client::PlayerProfile.CurrentLeaderboard) {
    // The result of a race on this board is still shown: the reset waits until it closes.
    auto waiting = std::make_shared<Subscription>();
    *waiting = Nav::Popup()->Closed.Subscribe(this, [this, id, waiting](ContentType closed) {
      // Another popup closing leaves the reset waiting.
      if (closed != ContentType::MatchResultPopup) return;
      // The subscription is shared with the handler because it exists only after the handler is
      // made. Removing it keeps the next match result from finishing this reset again.
      Nav::Popup()->Closed.Unsubscribe(*waiting);
      FinishReset(id);
    });
  } else {
    FinishReset(id);
  }
  // The next period is scheduled even while this reset is still waiting for the popup.
  ScheduleReset(id, remaining);
}

void LeaderboardController::FinishReset(LeaderboardId id) {
  // The old entry goes before the request, so it cannot remove what the reply brings.
  LastLeaderboardData.Remove(id);
  RequestData(id, id == Client::PlayerProfile.CurrentLeaderboard);
  LeaderboardResetted.Raise(id);
}

}  // namespace zubo
