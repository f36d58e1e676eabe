/*
 * Matches the lobby's members to the scene's slots and gives each slot the character that suits
 * whoever drives it: the local player, a bot run on this device, or a racer synced from elsewhere.
 * SeatRacers builds the whole map before a race, while AdmitToRunningRace adds one racer to a race
 * under way and AnnounceNewControllers then tells the rest of the game. Players records which
 * slots are taken, and the searches for a free slot read it, so a slot has to be entered there
 * before the next search.
 */
#include "bots/campaign_bot_character_controller.h"
#include "bots/mp_bot_character_controller.h"
#include "models/account/account_ledger.h"
#include "progression/avatar_controller.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/character/racer_builder.h"
#include "race/online/mp_local_character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/sync/synced_character_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/multiplayer_spell_controller.h"

namespace zubo {
namespace {

// An index past the end gives null, which Seat reports and skips.
template <class T>
Handle<PlayerControllerBase> SlotAt(const std::vector<Handle<T>>& slots, size_t index) {
  return index < slots.size() ? slots[index].Get() : nullptr;
}

}  // namespace

// Rivals count on through both lists of slots, which leaves room for the bots to change hands.
GameController::PlayerMap MultiplayerController::SeatRacers() {
  const ZuBo& root = *ZuBo::Instance();
  PlayerMap players;
  size_t rival = 0;
  for (const LobbyPeerSummary& peer : Lobby().LobbyPeers) {
    if (peer.PlayerProfile == Client::PlayerProfile) {
      Seat(players, root.Player1(), Client::PlayerProfile);
    } else {
      Seat(players, SlotAt(root.Opponents, rival++), peer.PlayerProfile);
    }
  }

  // Unlike a later take-over, a lobby without peers leaves the bots to nobody here.
  const std::vector<LobbyPeerSummary>& peers = Lobby().LobbyPeers;
  _isHostingBots = !peers.empty() && peers.front().PlayerProfile == Client::PlayerProfile;
  for (const LobbyPeerSummary& bot : Lobby().LobbyBots) {
    // Checked before a slot is chosen, so a bot whose id is already seated does not use up an
    // index.
    if (players.Contains(bot.PlayerProfile.UserId)) {
      LogDuplicateRacer(bot.PlayerProfile.UserId);
      continue;
    }
    // The index is the same in either list. With the local player, one rival and one bot, the
    // rival takes Opponents[0] and the bot takes index 1: Bots[1] on the host, Opponents[1] on the
    // other client.
    Seat(players, _isHostingBots ? SlotAt(root.Bots, rival) : SlotAt(root.Opponents, rival),
         bot.PlayerProfile);
    ++rival;
  }
  return players;
}

void MultiplayerController::Seat(PlayerMap& players, Slot slot, const PlayerProfile& profile) {
  if (!slot) return _log.Error(fmt::format("No slot is left for player: {}", profile.UserId));
  // Add refuses an id that is already present. Returning here leaves the slot without a profile,
  // so the first entry for that id stands.
  if (!players.Add(profile.UserId, slot)) return LogDuplicateRacer(profile.UserId);
  ZuBo::Instance()->AvatarController->CacheAvatar(profile);
  // Until its level starts, a racer must hear nothing of the race.
  slot->DisablePlayer();
  slot->Initialize(profile);
}

void MultiplayerController::LogDuplicateRacer(int64_t userId) const {
  std::string message = fmt::format("players list already contains player: {}. Party size: {}\n",
                                    userId, Lobby().LobbyBots.size() + Lobby().LobbyPeers.size());
  for (const auto* members : {&Lobby().LobbyPeers, &Lobby().LobbyBots}) {
    for (const LobbyPeerSummary& member : *members) {
      message +=
          fmt::format("{} ({})\n", member.PlayerProfile.UserName, member.PlayerProfile.UserId);
    }
  }
  _log.Error(message);
}

void MultiplayerController::UpdateLatestPlayersList() const {
  std::vector<PlayerProfile> rivals;
  for (const LobbyPeerSummary& peer : Lobby().LobbyPeers) rivals.push_back(peer.PlayerProfile);
  // Bound by non-const reference, so the time is written into the lobby's own entry as well as
  // into the copy stored below.
  for (LobbyPeerSummary& bot : Lobby().LobbyBots) {
    bot.PlayerProfile.LastSeenAt = Client::ServerTimeNow();
    rivals.push_back(bot.PlayerProfile);
  }
  // Leaves the list empty when the local player raced alone, and then nothing is stored.
  std::erase(rivals, Client::PlayerProfile);
  if (rivals.empty()) return;
  _log.Info(fmt::format("Adding PlayersFromLatestMatches. Count: {}", rivals.size()));
  Client::Ledger().AddToPlayersFromLatestMatches(rivals);
}

// Picks the character by the slot's type, so a bot that changes hands has to move to a slot of the
// other type. A slot that is neither local, bot nor opponent makes the reference cast below throw
// std::bad_cast.
void MultiplayerController::InitializePlayer(PlayerControllerBase& player) {
  if (auto* local = dynamic_cast<PlayerController*>(&player)) {
    AttachLocalCharacter(*local);
  } else if (auto* bot = dynamic_cast<BotController*>(&player)) {
    AttachBotCharacter(*bot);
  } else {
    auto& synced = player.Character->Get<SyncedCharacterController>();
    dynamic_cast<OpponentController&>(player).MultiplayerCharacterController = synced;
    player.CharacterController = synced;
    synced.PlayerController = player;
  }
  // Comes last, so that the base class finds the slot with its character already attached.
  GameController::InitializePlayer(player);
}

void MultiplayerController::AttachLocalCharacter(PlayerController& player) {
  // The campaign's controllers are destroyed at once, not at the end of the frame, so they are
  // gone before the online one is attached.
  if (player.CampaignCharacterController) player.CampaignCharacterController->DestroyNow();
  if (const BotController* rival = ZuBo::Instance()->Bot2()) {
    if (auto* character = rival->Character->Find<CampaignBotCharacterController>()) {
      character->DestroyNow();
    }
  }
  player.MultiplayerCharacterController = AttachCharacter<MpLocalCharacterController>(player);
}

// The seed is the same on every client that may come to drive the bot.
void MultiplayerController::AttachBotCharacter(BotController& bot) const {
  // A slot that has already driven a bot keeps its controller, and the lines below set it up again
  // for the new one.
  auto& character = bot.Character->GetOrAdd<MpBotCharacterController>();
  bot.MultiplayerCharacterController = character;
  bot.CharacterController = character;
  character.PlayerController = bot;
  character.SetStateMachineController(DefaultBotControllerPath);
  // The cast keeps the low 32 bits, so ids 7 and 4294967303 both give the seed 7.
  character.SetRandomSeed(static_cast<int32_t>(character.UserId()));
  for (const LobbyPeerSummary& member : Lobby().LobbyBots) {
    if (member.PlayerProfile == bot.PlayerProfile) character.SetPvPStrength(member.PvPStrength);
  }
}

// The order matters: Initialize gives the slot its profile, Players.Add claims it,
// InitializePlayer attaches the character, and EnterRunningLevel needs that character. Call
// AnnounceNewControllers afterwards; one call serves several admissions.
void MultiplayerController::AdmitToRunningRace(PlayerControllerBase& slot,
                                               const PlayerProfile& profile) {
  slot.Initialize(profile);
  Players.Add(profile.UserId, slot);
  InitializePlayer(slot);
  slot.EnablePlayer();
  dynamic_cast<MultiplayerCharacterController&>(*slot.CharacterController).EnterRunningLevel();
}

// The event comes last, so its listeners find the spells and the progress already renewed.
void MultiplayerController::AnnounceNewControllers() {
  dynamic_cast<MultiplayerSpellController&>(*SpellController).InitializeMultiplayer(Players);
  AssignProgress();
  PlayerControllersChanged.Raise();
}

void MultiplayerController::BlockCollisions() const {
  const std::vector<Handle<CharacterController>> characters = Characters();
  for (const Handle<CharacterController>& character : characters) {
    // Visits each pair from both sides: three characters make six calls. Characters attached later
    // are not covered until this runs again.
    for (const Handle<CharacterController>& other : characters) {
      if (other != character) character->ActorCollider()->IgnoreCollision(*other->ActorCollider());
    }
  }
}

void MultiplayerController::AssignProgress() {
  // Before a level is loaded there is no start or length to measure by. A later call does the
  // work.
  if (!MultiplayerLevelController || !MultiplayerLevelController->CurrentLevelData) return;
  const ZuBo& root = *ZuBo::Instance();
  std::vector<Slot> racers;
  const auto addSeated = [&](const auto& slots) {
    for (const auto& slot : slots) {
      if (!IsFree(*slot)) racers.emplace_back(*slot);
    }
  };
  // The local player's list has to come first, because RaceProgress takes its first racer as the
  // local one when it works out the place.
  addSeated(root.Players);
  addSeated(root.Opponents);
  addSeated(root.Bots);
  Progress.Assign(racers, *MultiplayerLevelController->CurrentLevelData);
  // Assign starts with nobody finished, so the finishes known so far are marked again.
  for (const int64_t userId : Players.Keys()) {
    if (HasFinished(userId)) Progress.MarkFinished(userId);
  }
}

// Being inactive is not enough, since the racers' slots are so until the level starts.
bool MultiplayerController::IsFree(const PlayerControllerBase& slot) const {
  return std::ranges::none_of(Players, [&](const auto& racer) { return racer.second == &slot; });
}

// Takes the first free slot in list order, and gives null when none is left, so callers must test
// the result.
MultiplayerController::Slot MultiplayerController::FreeOpponentSlot() const {
  for (const Handle<OpponentController>& slot : ZuBo::Instance()->Opponents) {
    if (IsFree(*slot)) return *slot;
  }
  return nullptr;
}

MultiplayerController::Slot MultiplayerController::FreeBotSlot() const {
  for (const Handle<BotController>& slot : ZuBo::Instance()->Bots) {
    if (IsFree(*slot)) return *slot;
  }
  return nullptr;
}

}  // namespace zubo
