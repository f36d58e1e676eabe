/*
 * Fixes the field order of the league and leaderboard messages.
 */
#include "models/messages/league_messages.h"

#include "models/wire/field_forms.h"

namespace zubo {

void EnterLeagueRequest::Fields(Wire& wire) { wire(As<std::int32_t>(Id)); }

void GetLeaderboardRequest::Fields(Wire& wire) { wire(LeaderboardId, ShouldUpdateUserInfo); }

// The request's two fields come back first, then the profiles with a 32-bit count.
void GetLeaderboardResponse::Fields(Wire& wire) {
  wire(LeaderboardId, ShouldUpdateUserInfo, Counted<std::int32_t>(PlayerProfiles));
}

void LeaderboardTimerUpdatedEvent::Fields(Wire& wire) { wire(LeaderboardId, Date); }

}  // namespace zubo
