/*
 * Carries the race from the spell choice to the victory panel. The first snapshot ends the choice
 * and starts a coroutine that samples the racers driven here after physics steps and sends them to
 * the lobby at a reduced rate. Finishes and deaths come back from the lobby by user id and are
 * applied through Players. The match result ends racing mode and starts a chain of result popup,
 * subscription offer if due, and victory panel, where each step opens the next from its close
 * callback.
 */
#include "foundation/coroutine_controller.h"
#include "progression/offers/offer_controller.h"
#include "race/online/mp_local_character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/camera_2d_follow.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

// A choice that ends later than this after its time finds the race under way.
constexpr double LateChoiceSeconds = 2;

// Null when the slot's character is of another kind. TakeSnapshots tests for that, while the
// callers that dereference at once need a slot that InitializePlayer has already prepared.
MultiplayerCharacterController* RaceCharacterOf(const PlayerControllerBase& player) {
  return dynamic_cast<MultiplayerCharacterController*>(player.CharacterController.Get());
}

}  // namespace

void MultiplayerController::OnChooseSpellPopupClosed(DateTime endTime) {
  // DateTime::MinValue needs its own test, because the server's time minus it would look like an
  // enormous delay. Otherwise a choice due at 12:00:00 and closed at 12:00:01.5 restarts the
  // players, while one closed at 12:00:03 does not, and scatters the bots if at most one peer is
  // in the lobby.
  if (endTime == DateTime::MinValue() ||
      (Client::ServerTimeNow() - endTime).TotalSeconds() <= LateChoiceSeconds) {
    RestartPlayers();
  } else if (Client::PartyLobby && Lobby().LobbyPeers.size() <= 1) {
    ScatterBotsAfterAbsence();
  }
  SetRacingMode(true, DebugLevels::Debug, "OnChooseSpellPopupClosed");
}

// Only the match's first snapshot decides how the player enters: a later one must not bubble it.
void MultiplayerController::OnFirstSnapshotReceived() {
  MpLocalCharacterController::FirstSnapshotReceived.Unsubscribe(
      std::exchange(_firstSnapshot, Subscription::None));
  PopupManager& popups = *Nav::Popup();
  if (popups.ActiveType() == ContentType::ChooseSpellsPopup) {
    popups.Close();
  } else {
    // If it opened now, nothing would ever close it.
    popups.Remove(ContentType::ChooseSpellsPopup);
    // No choice was open, so the local player has come too late for the start and enters bubbled
    // and frozen, marked as having left.
    MultiplayerCharacterController& late = *RaceCharacterOf(*ZuBo::Instance()->Player1());
    late.LeftMatch = true;
    late.BubbleUp();
    late.Freeze();
  }
  // Stopping the old routine first keeps two loops from sending at once.
  StopSendingSnapshots();
  _snapshotRoutine = CoroutineController::Instance().StartChildCoroutine(SendSnapshots());
}

Routine MultiplayerController::SendSnapshots() {
  // The loop has no exit of its own and runs until StopSendingSnapshots. The counter belongs to
  // the coroutine, so a new routine counts from 0 again.
  for (int counter = 0;;) {
    co_await PhysicsStep();
    if (!ShouldSendSnapshots(counter)) continue;
    TakeSnapshots(_outgoingSnapshots);
    // ShouldSendSnapshots has tested the lobby in this same step, and no co_await lies between
    // that test and this use.
    Client::PartyLobby->SendSnapshot(_outgoingSnapshots);
  }
}

bool MultiplayerController::ShouldSendSnapshots(int& counter) {
  // Reconnecting is not enough to resume sending: the flag stays down until a login or a rejoin
  // raises it.
  if (Client::Game()->ConnectionStatus() == ConnectionStatus::Disconnected) {
    _isAuthenticated = false;
  }
  if (!Client::PartyLobby || _currentSnapshots.empty() || !_isAuthenticated) return false;
  // Counts up to the threshold and sends on the wrap to 0. With a threshold of 2 the counter runs
  // 1, 2, 0, so one step in three sends. Steps turned away above do not count.
  counter = counter >= SnapshotThreshold ? 0 : counter + 1;
  return counter == 0;
}

// Fills the map in place, since SendSnapshots passes the same one again each time. Opponents are
// skipped because their movement is not decided on this device.
void MultiplayerController::TakeSnapshots(PlayerSnapshotMap& snapshots) const {
  size_t taken = 0;
  for (const auto& [userId, player] : Players) {
    if (dynamic_cast<const OpponentController*>(player.Get())) continue;
    if (MultiplayerCharacterController* character = RaceCharacterOf(*player)) {
      snapshots[userId] = character->GetLocalUserSnapshot();
      ++taken;
    } else {
      _log.Error(fmt::format("{}({}) does not have a MultiplayerCharacterController attached!",
                             player->Character->Name(), userId));
    }
  }
  // Entries are overwritten but not removed above, so a larger map betrays a stale id. If it holds
  // 5, 7 and 9 but just 5 and 7 were taken, 2 differs from 3 and the map is emptied and refilled.
  // The second pass starts empty and adds one entry per racer taken, so it ends here.
  if (taken == snapshots.size()) return;
  // A racer has gone since the last: rare enough to start afresh.
  snapshots = {};
  TakeSnapshots(snapshots);
}

void MultiplayerController::StopSendingSnapshots() {
  std::exchange(_snapshotRoutine, nullptr).Stop();
}

void MultiplayerController::PlayerReachedEnd(PlayerControllerBase& player) {
  MultiplayerCharacterController& character = *RaceCharacterOf(player);
  // The racer freezes at once, but the finish is recorded in OnPlayerFinishedMatch, when the lobby
  // reports it.
  character.FreezeCharacterOnFinish();
  if (Client::PartyLobby) Client::PartyLobby->FinishMatch(character.UserId());
}

void MultiplayerController::OnPlayerFinishedMatch(int64_t userId) {
  if (!Players.Contains(userId)) {
    return _log.Error(fmt::format("Players does NOT contain userId: {}", userId));
  }
  // Must come before the test below: once the local player is removed, a list that is not empty
  // means others are still racing and can be watched.
  std::erase(PlayersStillPlaying, userId);
  Progress.MarkFinished(userId);
  RacerFinished.Raise(userId);
  if (userId == Client::PlayerProfile.UserId && !PlayersStillPlaying.empty()) {
    WatchingOthersStarted.Raise();
  }
}

void MultiplayerController::OnPlayerDied(int64_t userId, DeathReason /*reason*/) {
  if (const Slot* player = Players.Find(userId)) {
    (*player)->CharacterController->DeathOperations(DeathReason::Unknown);
  } else {
    _log.Error(fmt::format("Players does NOT contain userId: {}", userId));
  }
}

void MultiplayerController::OnMatchResultReceived(const MatchResultLobbyEvent& results) {
  // A repeated result is dropped here, so the popup is registered once.
  if (std::exchange(_hasResult, true)) return;
  SetRacingMode(false, DebugLevels::Info, "OnMatchResultReceived");
  // The callbacks below hold this client of their own, so the steps after the popup do not depend
  // on Client::PartyLobby still being set.
  const auto lobby = std::make_shared<PartyLobbyClient>(Client::PartyLobby->LobbySummary);

  const auto& rankings = results.Rankings;
  const auto place = std::ranges::find(rankings, Client::PlayerProfile.UserId);
  // Counts from 0, with -1 when the rankings lack the local player. For rankings 30, 10, 20 and
  // local id 10 the order is 1.
  const int order = place == rankings.end() ? -1 : static_cast<int>(place - rankings.begin());
  MatchResultPopupParams params(Client::PlayerProfile.CurrentLeaderboard, order, {}, false);
  // Captures the results by copy, because the reference ends with this handler and the popup
  // closes later.
  params.CloseCallback = Bind(this, [this, results, lobby](bool /*isSuccess*/) {
    OfferSubscriptionBeforeVictory(results, lobby);
  });
  Nav::Popup()->Register(std::move(params));
}

// A player who is not VIP first gets the subscription offer, when it is due.
void MultiplayerController::OfferSubscriptionBeforeVictory(
    const MatchResultLobbyEvent& results, const std::shared_ptr<PartyLobbyClient>& lobby) {
  const ZuBo& root = *ZuBo::Instance();
  const bool isOfferDue = root.OfferController &&
                          root.OfferController->IsSubscriptionOfferPopupAvailableToShow &&
                          !Client::PlayerProfile.IsVip;
  if (!isOfferDue) return OpenVictoryPanel(results, lobby);
  SubscriptionOfferParams offer;
  offer.PassCallbackToOpeningPopup = true;
  // The outcome of the offer is ignored: the victory panel follows either way.
  offer.CloseCallback =
      Bind(this, [this, results, lobby](bool /*isSuccess*/) { OpenVictoryPanel(results, lobby); });
  Nav::Popup()->Register(std::move(offer));
}

void MultiplayerController::OpenVictoryPanel(const MatchResultLobbyEvent& results,
                                             const std::shared_ptr<PartyLobbyClient>& lobby) {
  MultiplayerVictoryPanelParams params(results, lobby);
  params.OpenCallback = Bind(this, &MultiplayerController::ReturnToStart);
  Nav::Panel()->ChangePanel(std::move(params));
}

void MultiplayerController::ReturnToStart() const {
  for (const Handle<CharacterController>& character : Characters()) {
    character->ActorRigidbody().SetPosition(character->GetInitialStartPosition());
  }
  const ZuBo& root = *ZuBo::Instance();
  auto& camera = root.PlayerCamera->Host().Get<Camera2DFollow>();
  camera.FollowZubo(false);
  camera.SendToXPosition(root.Player1()->CharacterController->GetInitialStartPosition().x);
  camera.ResetPosition();
}

void MultiplayerController::OnMultiplayerVictoryPanelOpened() {
  // Sending stops before the slots are disabled, so no snapshot is taken of a disabled racer.
  StopSendingSnapshots();
  for (const Slot& player : Players.Values()) player->DisablePlayer();
}

}  // namespace zubo
