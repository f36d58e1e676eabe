// The match controller of an online race. It seats the lobby's racers in the scene's slots, sends
// the snapshots of those that this client drives, and restores the race after a lost connection.
#pragma once

#include "models/enums/league_enums.h"
#include "models/lobby/player_snapshot.h"
#include "race/layers.h"
#include "race/match/game_controller.h"
#include "race/online/race_progress.h"

namespace zubo {

class BotController;
class MultiplayerLevelController;
class PartyLobbyClient;
class PlayerController;
enum class ConnectionStatus : int32_t;
struct LobbyPeerSummary;
struct MatchResultLobbyEvent;
struct PartyLobbySummary;
struct PlayerProfile;

class MultiplayerController final : public GameController {
 public:
  // With the local player's character, just before it is removed.
  static inline Event<CharacterController&> PlayerBeingDestroyed;
  // The bots have changed hands, or a racer has come in.
  static inline Event<> PlayerControllersChanged;
  // Once the racer has left `PlayersStillPlaying`, also for a finish missed while offline.
  static inline Event<int64_t> RacerFinished;
  // The local player has finished while others race on, and may watch them.
  static inline Event<> WatchingOthersStarted;

  // Seats the racers and loads the episode, whose level controller then starts the race.
  void StartMatch();
  void RestartPlayers();
  void PreparePlayersForLevel();
  bool IsStillPlaying(int64_t userId) const;

  // An online race cannot be paused.
  void PauseGame() override {}
  void ResumeGame() override {}

  // One client drives the bots: the lobby's first peer.
  bool IsHostingBots() const { return _isHostingBots; }
  void GetControlOfBots();
  void ReplaceBotControllers();
  // The racer goes on from where it is, under the other kind of control.
  PlayerControllerBase& SwapPlayerControllers(PlayerControllerBase& source,
                                              PlayerControllerBase& destination);
  void ArrangeBotsUponRejoin();
  // Spreads this client's bots along the level, if the race went on for `duration` without them.
  void ScatterBots(LayerMask layerMask, float duration);

  Handle<zubo::MultiplayerLevelController> MultiplayerLevelController;
  // Among the episode's race levels.
  uint8_t CurrentLevel = 0;
  // The racers that have not finished, in start order.
  std::vector<int64_t> PlayersStillPlaying;
  RaceProgress Progress;
  // The physics steps that pass between two that send snapshots.
  int SnapshotThreshold = 5;
  // The state machine that the bots that this client drives think with.
  std::string DefaultBotControllerPath = "StateMachines/TestStateMachine";

 private:
  using Slot = Handle<PlayerControllerBase>;

  // Needs a party lobby.
  static PartyLobbySummary& Lobby();
  static bool HasFinished(int64_t userId);
  static bool IsRaceUnfinished();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { Dispose(); }
  void Dispose();
  void ReleaseSlots();
  void SetRacingMode(bool isRacing, DebugLevels level, std::string_view caller) const;

  // Seating
  PlayerMap SeatRacers();
  void Seat(PlayerMap& players, Slot slot, const PlayerProfile& profile);
  void LogDuplicateRacer(int64_t userId) const;
  void UpdateLatestPlayersList() const;
  void InitializePlayer(PlayerControllerBase& player) override;
  static void AttachLocalCharacter(PlayerController& player);
  void AttachBotCharacter(BotController& bot) const;
  void AdmitToRunningRace(PlayerControllerBase& slot, const PlayerProfile& profile);
  void AnnounceNewControllers();
  void BlockCollisions() const;
  void AssignProgress();
  Slot FreeOpponentSlot() const;
  Slot FreeBotSlot() const;
  bool IsFree(const PlayerControllerBase& slot) const;

  // The course of the race
  void OnEpisodeSceneLoaded();
  void OnEpisodeLoadFailed() const;
  void OnChooseSpellPopupClosed(DateTime endTime);
  void OnFirstSnapshotReceived();
  Routine SendSnapshots();
  bool ShouldSendSnapshots(int& counter);
  // Into the map that the last took, whose entries stay while the same racers do.
  void TakeSnapshots(PlayerSnapshotMap& snapshots) const;
  void StopSendingSnapshots();
  void PlayerReachedEnd(PlayerControllerBase& player) override;
  const BaseLevelData* CurrentLevelData() const override;
  void OnPlayerFinishedMatch(int64_t userId);
  void OnPlayerDied(int64_t userId, DeathReason reason);
  void OnPlayerSnapshotsReceived(const PlayerSnapshotMap& map) { _currentSnapshots = map; }
  void OnMatchResultReceived(const MatchResultLobbyEvent& results);
  void OfferSubscriptionBeforeVictory(const MatchResultLobbyEvent& results,
                                      const std::shared_ptr<PartyLobbyClient>& lobby);
  void OpenVictoryPanel(const MatchResultLobbyEvent& results,
                        const std::shared_ptr<PartyLobbyClient>& lobby);
  void ReturnToStart() const;
  void OnMultiplayerVictoryPanelOpened();

  // Coming and going
  void RegisterIngameEvents();
  void UnregisterIngameEvents() { _inGame.Renew(); }
  void CatchUpWithLobby();
  void OnPlayerJoined(const LobbyPeerSummary& peer);
  void OnPlayerLeft(int64_t userId, bool hostLeft);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnAuthenticated(bool isSuccess);
  void OnJoinedToParty(const std::shared_ptr<PartyLobbySummary>& summary);
  void OnLocalPlayerRejoinedToMatch();
  void OnGameFocusChanged(bool hasFocus, float duration);
  void TakeOverIfHost();
  void ScatterBotsAfterAbsence();
  void ScatterAfterMultiplayerLevelControllerStarts();

  const QenLog _log{"MultiplayerController", DebugLevels::Info};
  // These own subscriptions: from enabling, from the start of a match, and while connected to one.
  Trackable _match;
  Trackable _inGame;
  Subscription _episodeLoaded = Subscription::None;
  Subscription _firstSnapshot = Subscription::None;
  RoutineHandle _snapshotRoutine;
  PlayerSnapshotMap _currentSnapshots;
  PlayerSnapshotMap _outgoingSnapshots;
  bool _isAuthenticated = false;
  bool _isHostingBots = false;
  // Where a scattered bot may not land. Set from the first, since a rejoin may scatter at once.
  const LayerMask _botAvoidLayerMask{Layers::Default, Layers::Obstacle, Layers::BatsLayer};
  bool _hasResult = false;
};

}  // namespace zubo
