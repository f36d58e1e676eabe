/*
 * Runs an online match from its start to its disposal. StartMatch drops what an earlier start
 * left, seats the racers and loads the episode; the scene's arrival then subscribes to the lobby's
 * in-game events. Handlers belong to one of three spans, being enabled, the match or the
 * connection, and renewing the owner of one of the last two drops its handlers together. Dispose,
 * which disabling calls, ends both and releases the slots.
 */
#include "race/online/multiplayer_controller.h"

#include "engine/device/input.h"
#include "engine/render/screen.h"
#include "models/catalogue/league.h"
#include "progression/party_lobby_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/level/level_data.h"
#include "race/online/match_screen_events.h"
#include "race/online/mp_local_character_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/multiplayer_spell_controller.h"
#include "ui_framework/nav.h"

namespace zubo {

PartyLobbySummary& MultiplayerController::Lobby() { return *Client::PartyLobby->LobbySummary; }

bool MultiplayerController::HasFinished(int64_t userId) {
  return Client::PartyLobby && std::ranges::count(Lobby().FinishedPlayers, userId) != 0;
}

// Relies on the order of PartyLobbyState: values below Finished count as unfinished. Without a
// lobby the answer is false, so a caller may use the lobby after a true.
bool MultiplayerController::IsRaceUnfinished() {
  return Client::PartyLobby && Lobby().PartyLobbyState < PartyLobbyState::Finished;
}

bool MultiplayerController::IsStillPlaying(int64_t userId) const {
  return std::ranges::count(PlayersStillPlaying, userId) != 0;
}

void MultiplayerController::OnEnable() {
  SpellController = Host().Add<MultiplayerSpellController>();
  MatchScreenEvents::ChooseSpellsPopupClosed.Subscribe(
      WhileEnabled(this), [this](DateTime endTime) { OnChooseSpellPopupClosed(endTime); });
  MatchScreenEvents::MultiplayerVictoryPanelOpened.Subscribe(
      WhileEnabled(this), [this] { OnMultiplayerVictoryPanelOpened(); });
  if (const auto lobbies = ZuBo::Instance()->PartyLobbyController) {
    lobbies->LocalPlayerRejoinedToMatch.Subscribe(WhileEnabled(this),
                                                  [this] { OnLocalPlayerRejoinedToMatch(); });
  }
}

void MultiplayerController::OnStart() {
  GameController::OnStart();
  OfferPause(false);
}

void MultiplayerController::StartMatch() {
  if (!Client::PartyLobby) return;
  // A player who comes back before the spells are chosen starts the same match a second time.
  StopSendingSnapshots();
  ReleaseSlots();
  // Drops the handlers of an earlier start, so that those subscribed next run once. They are in
  // place before LoadEpisode is called, so neither outcome of the load is missed.
  _match.Renew();
  _episodeLoaded =
      EpisodeController::EpisodeSceneLoaded.Subscribe(&_match, [this] { OnEpisodeSceneLoaded(); });
  EpisodeController::EpisodeLoadFailed.Subscribe(&_match, [this] { OnEpisodeLoadFailed(); });
  _firstSnapshot = MpLocalCharacterController::FirstSnapshotReceived.Subscribe(
      &_match, [this] { OnFirstSnapshotReceived(); });

  _isAuthenticated = true;
  _hasResult = false;
  PlayerMap players = SeatRacers();
  // Taken before the map is moved into Initialize, after which its contents can no longer be
  // relied on.
  PlayersStillPlaying = players.Keys();
  UpdateLatestPlayersList();
  Initialize(std::move(players), true);
  BlockCollisions();

  _log.Debug(fmt::format("Target LEVEL: {}", Lobby().MapIndex));
  CurrentLevel = Lobby().MapIndex;
  EpisodeController& episodes = *ZuBo::Instance()->EpisodeController;
  episodes.LoadEpisode(
      GetEpisodeTypeByLeagueId(ZuBo::Instance()->PartyLobbyController->CurrentLeague));
  episodes.EnableCurrentEpisode();
}

// From here on the match listens to the lobby; a rejoin registers again by itself.
void MultiplayerController::OnEpisodeSceneLoaded() {
  // Makes this handler run once per match, so that a later scene load does not register the
  // in-game events again.
  EpisodeController::EpisodeSceneLoaded.Unsubscribe(
      std::exchange(_episodeLoaded, Subscription::None));
  RegisterIngameEvents();
}

void MultiplayerController::OnEpisodeLoadFailed() const {
  if (Client::PartyLobby) Client::PartyLobby->LeaveLobby();
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
}

void MultiplayerController::RestartPlayers() {
  for (const Slot& player : Players.Values()) {
    player->EnablePlayer();
    player->CharacterController->RestartPlayer(true);
  }
}

void MultiplayerController::PreparePlayersForLevel() {
  for (const Handle<CharacterController>& character : Characters()) character->PrepareForLevel();
  AssignProgress();
  CatchUpWithLobby();
}

// A race needs one finger for the rope and one for the spells, and a spectator touches nothing.
void MultiplayerController::SetRacingMode(bool isRacing, DebugLevels level,
                                          std::string_view caller) const {
  Input::SetMultiTouch(isRacing);
  Screen::SetMaySleep(!isRacing);
  const char* const message =
      isRacing ? "Sleep timeout set to NeverSleep -1" : "Sleep timeout set to SystemSetting -2";
  // Levels other than Debug are logged as Info.
  level == DebugLevels::Debug ? _log.Debug(message, caller) : _log.Info(message, caller);
}

const BaseLevelData* MultiplayerController::CurrentLevelData() const {
  return MultiplayerLevelController ? MultiplayerLevelController->CurrentLevelData.Get() : nullptr;
}

void MultiplayerController::Dispose() {
  // Sending stops first, since the characters that it reads are about to be released.
  StopSendingSnapshots();
  if (const auto spells = std::exchange(SpellController, nullptr)) spells->DestroyNow();
  _match.Renew();
  UnregisterIngameEvents();

  const ZuBo* const root = ZuBo::Instance();
  // With the root gone or inactive, the slots and the episode are left alone; the steps above do
  // not depend on it.
  if (!root || !root->Host().IsActive()) return;
  ReleaseSlots();
  root->EpisodeController->DisableCurrentEpisode();
}

// Only the local player's character is destroyed; the others are restarted and disabled in their
// slots. Players keeps its entries, so a slot that is empty or has no character must be passed
// over.
void MultiplayerController::ReleaseSlots() {
  for (const Slot& player : Players.Values()) {
    const Handle<CharacterController> character = player ? player->CharacterController : nullptr;
    if (!character) continue;
    const bool isLocal = player == ZuBo::Instance()->Player1();
    // Raised while the character still exists, so that listeners can let go of it before
    // DestroyNow.
    if (isLocal) PlayerBeingDestroyed.Raise(*character);
    if (player->Host().IsActive()) {
      character->RestartPlayer(true);
      player->DisablePlayer();
    }
    if (isLocal) character->DestroyNow();
  }
}

}  // namespace zubo
