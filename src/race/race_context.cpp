/*
 * Supplies what a race falls back on when no session or match is installed, and for members that
 * an installed one does not override. Two static objects hold the stand-alone configuration and
 * the events, so callers get a valid reference in either case. Current picks the installed object
 * if there is one, and Install keeps a plain pointer without owning it.
 */
#include "race/race_context.h"

#include "race/scenery/player_controller.h"

namespace zubo {
namespace {

// A race alone keeps its own configuration, and hears nothing from a lobby.
struct AloneSession final : RaceSession {
  GameConfig Config;
  Event<int64_t, const Spell&, const std::vector<int64_t>&> SpellUsed;
  Event<int64_t, uint8_t, const Spell&> SpellCollected;
  Event<uint8_t> BoxIndexReceived;
  Event<const PlayerSnapshotMap&> PlayerSnapshotsReceived;
  Event<PartyLobbyState> LobbyStatusChanged;
};

struct NoMatch final : RaceMatch {
  Event<zubo::GameType> GameTypeChanged;
  Event<bool, float> GameFocusChanged;
  Event<PowerUpType> PowerUpUsed;
  Event<EpisodeType, int> CampaignLevelStarted;
  Event<EpisodeType, int> RaceLevelStarted;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
AloneSession& Alone() {
  static AloneSession session;
  return session;
}

NoMatch& None() {
  static NoMatch match;
  return match;
}

// Assigns in place, so references to the configuration stay valid. The events and their
// subscribers are left as they are.
const StaticReset reset([] { Alone().Config = {}; });

RaceSession* installedSession = nullptr;
RaceMatch* installedMatch = nullptr;

}  // namespace

RaceSession& RaceSession::Current() { return installedSession ? *installedSession : Alone(); }

// A later call replaces the earlier session, but references already taken from Current do not
// follow.
void RaceSession::Install(RaceSession& session) { installedSession = &session; }

int64_t RaceSession::SyncedTimestamp() const {
  return Clock::UtcNow().Ticks() / TimeSpan::TicksPerMillisecond;
}

// Goes to Alone() and not to Current(): an installed session without an override would otherwise
// call itself without end. The events below follow the same rule.
GameConfig& RaceSession::Config() { return Alone().Config; }

Event<int64_t, const Spell&, const std::vector<int64_t>&>& RaceSession::SpellUsed() {
  return Alone().SpellUsed;
}

Event<int64_t, uint8_t, const Spell&>& RaceSession::SpellCollected() {
  return Alone().SpellCollected;
}

Event<uint8_t>& RaceSession::BoxIndexReceived() { return Alone().BoxIndexReceived; }

Event<const PlayerSnapshotMap&>& RaceSession::PlayerSnapshotsReceived() {
  return Alone().PlayerSnapshotsReceived;
}

Event<PartyLobbyState>& RaceSession::LobbyStatusChanged() { return Alone().LobbyStatusChanged; }

RaceMatch& RaceMatch::Current() { return installedMatch ? *installedMatch : None(); }

void RaceMatch::Install(RaceMatch& match) { installedMatch = &match; }

Handle<PlayerControllerBase> RaceMatch::FindStillPlaying(int64_t /*userId*/) const {
  return nullptr;
}

// Subscribing needs no test for a match: the event exists even when none is installed.
Event<zubo::GameType>& RaceMatch::GameTypeChanged() { return None().GameTypeChanged; }

Event<bool, float>& RaceMatch::GameFocusChanged() { return None().GameFocusChanged; }

Event<EpisodeType, int>& RaceMatch::CampaignLevelStarted() { return None().CampaignLevelStarted; }

Event<EpisodeType, int>& RaceMatch::RaceLevelStarted() { return None().RaceLevelStarted; }

Event<PowerUpType>& RaceMatch::PowerUpUsed() { return None().PowerUpUsed; }

}  // namespace zubo
