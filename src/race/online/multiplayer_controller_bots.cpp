/*
 * Moves the lobby's bots between being driven by this client and being followed from snapshots,
 * and spreads them along the level after an absence. Being the lobby's host decides who drives
 * them, and _isHostingBots keeps a takeover from being repeated. Both directions go through
 * SwapPlayerControllers, which reads the motion out of one slot and restores it in another.
 * Scattering needs the level controller and is postponed until there is one.
 */
#include "bots/mp_bot_character_controller.h"
#include "engine/physics/physics.h"
#include "race/level/level_data.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/scenery/player_controller.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"

namespace zubo {
namespace {

constexpr float ShortAbsenceSeconds = 2;
constexpr int ScatterCrashReport = 34;

// With the start at x 0 and the end at x 100, x is drawn between 3 and 95, so the level has to be
// longer than 8. After 100 occupied places the result is empty, and the bot stays where it is.
std::optional<Vec2> FindFreePlace(const MultiplayerLevelData& level, Vec2 size, LayerMask mask) {
  constexpr int Tries = 100;
  constexpr float StartMargin = 3;
  constexpr float EndMargin = 5;
  constexpr int LowestY = -2;
  constexpr int HighestY = 3;

  Random& random = Random::Shared();
  // One hit is enough to reject a place, so there is room for just one.
  std::array<Collider*, 1> found{};
  for (int i = 0; i < Tries; ++i) {
    const float x = random.Range(level.StartPointPosition().x + StartMargin,
                                 level.EndPointPosition().x - EndMargin);
    Vec2 place{x, random.Range(LowestY, HighestY + 1)};
    const Rect body = Rect::FromCenter(place, size);
    if (Physics::OverlapBox(body, mask, found, Triggers::Include).empty()) return place;
  }
  return std::nullopt;
}

}  // namespace

void MultiplayerController::TakeOverIfHost() {
  // IsRaceUnfinished is true only with a lobby, so it has to be tested before IsHost is called
  // through the pointer.
  if (_isHostingBots || !IsRaceUnfinished() || !Client::PartyLobby->IsHost()) return;
  GetControlOfBots();
  _isHostingBots = true;
}

void MultiplayerController::ArrangeBotsUponRejoin() {
  if (!IsRaceUnfinished()) return;
  // A lone peer has nobody else to drive the bots, so it takes them if it is the host, and spreads
  // them out. Among several peers, a client that drove the bots but is no longer the host gives
  // them up.
  if (Lobby().LobbyPeers.size() < 2) {
    TakeOverIfHost();
    ScatterBotsAfterAbsence();
  } else if (_isHostingBots && !Client::PartyLobby->IsHost()) {
    ReplaceBotControllers();
    _isHostingBots = false;
  }
}

void MultiplayerController::GetControlOfBots() {
  if (!Client::PartyLobby) return;
  for (const LobbyPeerSummary& member : Lobby().LobbyBots) {
    const Slot current = Players.ValueOr(member.PlayerProfile.UserId, nullptr);
    if (!current) {
      _log.Error(fmt::format("Player {} does not exist in Players dictionary. Dict count: {}",
                             member.PlayerProfile.UserId, Players.size()));
      continue;
    }
    const Slot free = FreeBotSlot();
    if (!free) return _log.Info("Target player is already a bot.");

    auto& bot = SwapPlayerControllers(*current, *free).Character->Get<MpBotCharacterController>();
    bot.SelectSpells();
    bot.BubbleDown();
    bot.SetPvPStrength(member.PvPStrength);
    // In a race already under way the bot must not wait for the start.
    if (Lobby().PartyLobbyState == PartyLobbyState::Playing) bot.BypassIdleState();
  }
  AnnounceNewControllers();
}

void MultiplayerController::ReplaceBotControllers() {
  for (const LobbyPeerSummary& member : Lobby().LobbyBots) {
    const Slot current = Players.ValueOr(member.PlayerProfile.UserId, nullptr);
    if (!current || HasFinished(member.PlayerProfile.UserId)) continue;
    const Slot free = FreeOpponentSlot();
    if (!free) return _log.Info("Target player is already an opponent.");
    SwapPlayerControllers(*current, *free);
  }
  AnnounceNewControllers();
}

PlayerControllerBase& MultiplayerController::SwapPlayerControllers(
    PlayerControllerBase& source, PlayerControllerBase& destination) {
  const PlayerProfile profile = source.PlayerProfile.value();
  _log.Error(fmt::format("Source id: {}", profile.UserId));

  auto& before = dynamic_cast<MultiplayerCharacterController&>(*source.CharacterController);
  const Vec2 position = before.Host().Position();
  const Vec2 velocity = before.ActorRigidbody().Velocity;
  const CharacterState state = before.CurrentCharacterState;
  // A copy, because disabling the character resets its own snapshot.
  const std::optional<PlayerSnapshot> snapshot = before.CurrentPlayerSnapshot;
  ReleaseCharacter(before);
  // A rope's anchor is no part of the slot, and would stay in the level.
  before.RemoveRope(false);
  source.DisablePlayer();
  // The id has to be free before the same profile is admitted under the other slot.
  Players.Remove(profile.UserId);

  AdmitToRunningRace(destination, profile);
  auto& after = dynamic_cast<MultiplayerCharacterController&>(*destination.CharacterController);
  // Sets the body type for the new kind of control. It comes before the position and velocity are
  // restored, so that the restart cannot undo them.
  after.RestartPlayer(false);
  after.Host().SetPosition(position);
  after.ActorRigidbody().Velocity = velocity;
  // A state on the rope counts as having one, so the rope has to come first.
  if (snapshot) {
    after.ApplyRopeAndAnimation(*snapshot);
  } else if (!CharacterController::IsStateOnRope(state)) {
    // Without a snapshot there is no rope position to hang from, so a state on the rope is not
    // carried over.
    after.SetCurrentState(state);
  }
  return destination;
}

void MultiplayerController::ScatterBotsAfterAbsence() {
  ScatterBots(_botAvoidLayerMask, std::numeric_limits<float>::max());
}

void MultiplayerController::ScatterAfterMultiplayerLevelControllerStarts() {
  // Each postponed request runs once, and the race is tested again because it may have finished
  // during the wait.
  MultiplayerLevelController::LevelStarted.UnsubscribeAll(this);
  if (IsRaceUnfinished()) ScatterBotsAfterAbsence();
}

void MultiplayerController::ScatterBots(LayerMask layerMask, float duration) {
  if (!MultiplayerLevelController) {
    // The mask and duration given here are not kept: the postponed call uses _botAvoidLayerMask
    // and the longest duration.
    MultiplayerLevelController::LevelStarted.Subscribe(
        this, &MultiplayerController::ScatterAfterMultiplayerLevelControllerStarts);
    return;
  }
  const Handle<MultiplayerLevelData> level = MultiplayerLevelController->CurrentLevelData;
  if (duration <= ShortAbsenceSeconds || !level || !Client::PartyLobby) return;
  try {
    for (const Handle<CharacterController>& character : Characters()) {
      auto* const bot = dynamic_cast<MpBotCharacterController*>(character.Get());
      if (!bot || HasFinished(bot->UserId())) continue;
      // The shape that the bot senses the level with, so that it lands where it can think.
      const Vec2 size = bot->CloneCollider().Bounds().Size();
      if (const std::optional<Vec2> place = FindFreePlace(*level, size, layerMask)) {
        // Removed before the move, or the bot would still be tied to a rope at its old place.
        bot->RemoveRope(true);
        bot->ActorRigidbody().SetPosition(*place);
      }
    }
  } catch (const std::exception& error) {
    _log.Crashlytics(ScatterCrashReport, fmt::format("Message: {}\ne", error.what()));
  }
}

}  // namespace zubo
