/*
 * Seats the members of a party in a fixed set of player slots and keeps the panel's text, the
 * emoji board and the bot chatter in step with them. `CreateNewLobby` resets the slots to the
 * local player alone; `InstantiateTheLobby` builds on it, subscribing to the lobby's events and
 * seating the members. `_lobbyInfo` holds a value from then until `Dispose`, and marks that those
 * subscriptions exist. Joins, departures, invitation answers and disconnections then change single
 * slots or rebuild the whole lobby through the same two methods.
 */
#include "match_ui/online/lobby/lobby_manager.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/text/localization.h"
#include "foundation/coroutine_controller.h"
#include "match_ui/online/emoji/bot_emoji_controller.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "match_ui/online/lobby/pvp_lobby_player_holder_manager.h"
#include "progression/party_lobby_controller.h"
#include "progression/social_controller.h"
#include "progression/ui_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr std::string_view FireAnimation = "Fire";

PartyLobbyController& Parties() { return *ZuBo::Instance()->PartyLobbyController; }

// Either may be missing at the end of a run.
EmojiManager* EmojiBoard() {
  const ZuBo* root = ZuBo::Instance();
  return root && root->UiController ? root->UiController->EmojiManager.Get() : nullptr;
}

BotEmojiController* BotChatter() {
  const ZuBo* root = ZuBo::Instance();
  return root ? root->BotEmojiController.Get() : nullptr;
}

bool IsBot(const PartyLobbySummary& lobby, int64_t userId) {
  return std::ranges::any_of(lobby.LobbyBots, [userId](const LobbyPeerSummary& bot) {
    return bot.PlayerProfile.UserId == userId;
  });
}

// Pending invitees are not counted here; `GetPendingPlayerCount` has those.
size_t MemberCount(const PartyLobbySummary& lobby) {
  return lobby.LobbyPeers.size() + lobby.LobbyBots.size();
}

// The peers, then the bots.
const LobbyPeerSummary& MemberAt(const PartyLobbySummary& lobby, size_t index) {
  // With 2 peers and 1 bot, index 2 gives bot 0. The index must be below `MemberCount`.
  return index < lobby.LobbyPeers.size() ? lobby.LobbyPeers[index]
                                         : lobby.LobbyBots[index - lobby.LobbyPeers.size()];
}

}  // namespace

// The party lobby's controller speaks to the lobby shown, whether or not it is on screen.
void LobbyManager::OnAttach() {
  PartyLobbyController::LobbyJoined.Subscribe(
      this, [this](const PartyLobbySummary& lobby) { InstantiateTheLobby(false, lobby); });
  PartyLobbyController::LobbyReset.Subscribe(this, [this] { CreateNewLobby(false); });
  PartyLobbyController::FeesDue.Subscribe(this, [this](const Action& startMatch) {
    OnAllPlayersReadyToPlay(startMatch);
    // `StopCountdown` clears the panel's text when a countdown is set, so it has to come before
    // the new text.
    StopCountdown();
    _panel->SetTextField(true, "Starting", "GiveYourTributes");
  });
  // The lobby on screen lets go of its party as the race's level replaces it.
  MultiplayerLevelController::LevelShowing.Subscribe(this, [this] {
    const Handle<PanelView> active = Nav::Panel()->ActivePanelView();
    if (active && active->ContentType == ContentType::PvpLobbyPanel) Dispose();
  });
}

void LobbyManager::OnCreate() {
  // `Dispose` puts the fee pile back here, so the position is taken once, before anything has
  // moved it.
  if (_feeCollection) _initialBananaCollectionPosition = _feeCollection->AnchoredPosition();
}

void LobbyManager::OnEnable() {
  GameClient::PartyInviteSent.Subscribe(WhileEnabled(this), &LobbyManager::OnPartyInviteSent);
  GameClient::RegisteredToMatchMaking.Subscribe(WhileEnabled(this),
                                                &LobbyManager::OnRegisteredToMatchMaking);
  GameClient::PartyInvitationRespondedByInvitedUser.Subscribe(WhileEnabled(this),
                                                              &LobbyManager::OnInvitationResponded);
  // Only an invitee who has not answered leaves a slot for a new profile; a member stays.
  GameClient::FriendProfileUpdated.Subscribe(
      WhileEnabled(this), [this](const PlayerProfile& profile) {
        const PvPLobbyPlayerHolderManager* slot = FindPlayerSlot(profile.UserId);
        if (slot && slot->IsPending()) RemovePlayerFromLobby(profile);
      });
  // Each time the screen opens it starts from the inviting state, so a `Matchmaking` state left
  // from an earlier visit does not hold back the waiting text.
  _partyLobbyState = PartyLobbyState::InvitingParty;
  AnimationTracks& fire = _campfire->Tracks();
  fire.Set(0, FireAnimation, true);
  fire.TimeScale = 1;
  _isSpendResourcesInProgress = false;
}

void LobbyManager::OnDisable() {
  // The animations are cancelled as well, since the characters leave the screen together with the
  // lobby.
  if (EmojiManager* board = EmojiBoard()) board->ClearCurrentPlayers(true);
  Dispose();
  _isSpendResourcesInProgress = false;
}

void LobbyManager::CreateNewLobby(bool isAutoJoin) {
  // Every slot is emptied before the local player is loaded into the first one, so at least one
  // slot must exist. The method also runs as a step of `InstantiateTheLobby`, which seats the
  // party's members afterwards.
  for (const Handle<PvPLobbyPlayerHolderManager>& slot : _playerHolderControllers) CleanSlot(*slot);
  // Kept because `InstantiateTheLobby` passes it back in, so a rebuilt lobby has the same locking
  // as the one before.
  _isAutoJoin = isAutoJoin;
  isAutoJoin ? LockAllSlots() : UnLockAllSlots();
  _panel->SetReadyButtonVisibility(!isAutoJoin);
  _panel->SetCloseButtonVisibility(true);
  _playerHolderControllers.front()->LoadPlayer(Client::PlayerProfile);
  if (EmojiManager* board = EmojiBoard()) {
    // The list starts over with the local player as its only entry, which the board treats as
    // being outside a party.
    board->ClearCurrentPlayers(false);
    board->AddToCurrentPlayers(*_playerHolderControllers.front());
  }
  // With a party present the caller sets the text itself, and a running matchmaking countdown must
  // go on, so the panel is reset only without one.
  if (!Client::PartyLobby) {
    _panel->SetTextField(false);
    _panel->SetHeader();
    StopCountdown();
    if (const ZuBo* root = ZuBo::Instance(); root && root->UiController) {
      root->UiController->HideCurrencyButtons();
    }
    LobbyReCreated.Raise();
  }
}

void LobbyManager::InstantiateTheLobby(bool isHost,
                                       std::optional<PartyLobbySummary> alteredLobbySummary) {
  // `Dispose` drops the subscriptions of a lobby already shown, so that subscribing again below
  // does not handle each event twice. It looks at `_lobbyInfo` to do so and must run before that
  // is replaced.
  Dispose();
  CreateNewLobby(_isAutoJoin);
  ZuBo::Instance()->ChangeGameType(GameType::Online);
  SubscribeLobbyEvents();
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  // A summary handed in wins over the party's own. What is stored is a copy for seating the
  // members now; later joins and departures are judged by the live summary in
  // `Client::PartyLobby`.
  if (alteredLobbySummary) {
    _lobbyInfo = std::move(alteredLobbySummary);
  } else if (party) {
    _lobbyInfo = *party->LobbySummary;
  } else {
    _lobbyInfo = PartyLobbySummary();
  }
  BotEmojiController* chatter = BotChatter();
  // The chatter is started only on the host's side, so that the bots' emotions have a single
  // source.
  if (chatter && party && party->IsHost()) {
    chatter->Initialize(party);
    chatter->Activate();
  }
  _panel->SetReadyButtonVisibility(isHost);
  // During matchmaking the text shows the estimated time, which a rebuild must not overwrite.
  if (_partyLobbyState != PartyLobbyState::Matchmaking) {
    _panel->SetTextField(!isHost, "Waiting", "PartyLeaderWaiting");
  }
  const size_t members = MemberCount(*_lobbyInfo);
  // Members fill the slots from the front. With 3 members, slots 0 to 2 are taken and the later
  // ones are opened for invitations by a host or blocked for a guest. Members beyond the last slot
  // are not shown.
  for (size_t i = 0; i < _playerHolderControllers.size(); ++i) {
    PvPLobbyPlayerHolderManager& slot = *_playerHolderControllers[i];
    if (i < members) {
      slot.AssignJoinedPlayer(MemberAt(*_lobbyInfo, i));
      // The local player's slot, added by `CreateNewLobby`, stands in the list twice, so that an
      // emotion is sent even while the player is alone in the party.
      if (EmojiManager* board = EmojiBoard()) board->AddToCurrentPlayers(slot);
    } else {
      isHost ? slot.UnBlockInvitingField() : slot.BlockInvitingField();
    }
  }
}

// Each subscription here needs its counterpart in `UnsubscribeLobbyEvents`; one left behind would
// be doubled by the next `InstantiateTheLobby`.
void LobbyManager::SubscribeLobbyEvents() {
  Client::Game()->ConnectionStatusChanged.Subscribe(this, &LobbyManager::OnConnectionStatusChanged);
  LobbyClient::PlayerJoined.Subscribe(this, &LobbyManager::AddPlayerToLobby);
  LobbyClient::BotPlayerJoined.Subscribe(this, &LobbyManager::AddPlayerToLobby);
  LobbyClient::PlayerLeft.Subscribe(this, &LobbyManager::OnPlayerLeft);
  LobbyClient::LobbyStatusChanged.Subscribe(this, &LobbyManager::OnLobbyStatusChanged);
  PartyLobbyClient::EstimatedMatchmakingTimeSet.Subscribe(
      this, &LobbyManager::OnEstimatedMatchmakingTimeSet);
}

void LobbyManager::UnsubscribeLobbyEvents() {
  // At the end of a run the game client may go first.
  if (const Handle<GameClient> game = Client::Game()) {
    game->ConnectionStatusChanged.Unsubscribe(this, &LobbyManager::OnConnectionStatusChanged);
  }
  LobbyClient::PlayerJoined.Unsubscribe(this, &LobbyManager::AddPlayerToLobby);
  LobbyClient::BotPlayerJoined.Unsubscribe(this, &LobbyManager::AddPlayerToLobby);
  LobbyClient::PlayerLeft.Unsubscribe(this, &LobbyManager::OnPlayerLeft);
  LobbyClient::LobbyStatusChanged.Unsubscribe(this, &LobbyManager::OnLobbyStatusChanged);
  PartyLobbyClient::EstimatedMatchmakingTimeSet.Unsubscribe(
      this, &LobbyManager::OnEstimatedMatchmakingTimeSet);
}

void LobbyManager::Dispose() {
  // An exception while the fee pile is reset is logged and goes no further, so the subscriptions
  // below are still dropped.
  try {
    if (_feeCollection) {
      _feeCollection->SetAnchoredPosition(_initialBananaCollectionPosition);
      // Counting down keeps the remaining indices valid as children are removed.
      for (int i = _feeCollection->Host().ChildCount() - 1; i >= 0; --i) {
        _feeCollection->Host().Child(i).Destroy();
      }
    }
  } catch (const std::exception& error) {
    _log.Error(error.what(), "Dispose");
  }
  Nav::Popup()->AddToWhiteList(ContentType::PvpLobbyPanel, ContentType::InvitationReceivedPopup);
  // Makes a repeated call harmless to the event subscriptions: they are dropped once, and the
  // cleared `_lobbyInfo` skips this part until a lobby is built again.
  if (_lobbyInfo) {
    UnsubscribeLobbyEvents();
    _lobbyInfo.reset();
    if (BotEmojiController* chatter = BotChatter()) {
      chatter->UnregisterFromEvents();
      chatter->ClearTimers();
    }
  }
}

void LobbyManager::LeaveLobby() {
  _log.Info("Leave Lobby!");
  // The local copy of the pointer keeps the client alive until its `LeaveLobby` has been called,
  // whatever the steps before it release. Invitations still pending are cancelled first, while the
  // party is there.
  if (const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby) {
    ZuBo::Instance()->ChangeGameType(GameType::None);
    ClearPendingPlayers();
    Dispose();
    party->LeaveLobby();
  } else {
    // Without a party the player may still be queued alone, so leaving means giving up the place
    // in matchmaking.
    Parties().RemoveFromMatchmaking(Parties().CurrentLeague);
  }
  StopCountdown();
}

void LobbyManager::StopCountdown() {
  // With no countdown set the text is left alone, so a message from another step survives this
  // call.
  if (_countdown == RoutineHandle()) return;
  CoroutineController::Instance().StopChildCoroutine(_countdown);
  _panel->SetTextField(false);
}

void LobbyManager::LockAllSlots() {
  for (const auto& slot : _playerHolderControllers) slot->BlockInvitingField();
}

void LobbyManager::UnLockAllSlots() {
  for (const auto& slot : _playerHolderControllers) slot->UnBlockInvitingField();
}

void LobbyManager::ClearPendingPlayers() {
  for (const auto& slot : _playerHolderControllers) {
    if (slot->IsPending()) slot->CancelInvite();
  }
}

int LobbyManager::GetPendingPlayerCount() const {
  return static_cast<int>(std::ranges::count_if(
      _playerHolderControllers, [](const auto& slot) { return slot->IsPending(); }));
}

void LobbyManager::InvitePlayers() { SocialController::OpenInviteFriendsList(); }

bool LobbyManager::IsAnimationPlayingOnSlot(int slotIndex) const {
  // `at` throws `std::out_of_range` for an index without a slot.
  return _playerHolderControllers.at(slotIndex)->IsPlayingAnimation();
}

PvPLobbyPlayerHolderManager* LobbyManager::FindPlayerSlot(int64_t userId) const {
  // Pending invitees are found too, which is how a declined invitation or a join reaches the slot
  // held for that user.
  for (const auto& slot : _playerHolderControllers) {
    if (slot->GetUserId() == userId) return slot.Get();
  }
  return nullptr;
}

PvPLobbyPlayerHolderManager* LobbyManager::FindFirstAvailableSlot() const {
  // The lowest free slot is taken, so players fill up from the front; null means that the lobby is
  // full.
  for (const auto& slot : _playerHolderControllers) {
    if (slot->GetIfHolderIsAvailable()) return slot.Get();
  }
  return nullptr;
}

void LobbyManager::CleanSlot(PvPLobbyPlayerHolderManager& slot) { slot.UnloadPlayer(); }

void LobbyManager::AddPlayerToLobby(const LobbyPeerSummary& peer) {
  const int64_t userId = peer.PlayerProfile.UserId;
  // The user's own slot comes first: an invitee who accepts takes over the slot that showed the
  // invitation instead of a second one.
  PvPLobbyPlayerHolderManager* slot = FindPlayerSlot(userId);
  if (!slot) slot = FindFirstAvailableSlot();
  if (!slot) {
    const PartyLobbySummary* lobby =
        Client::PartyLobby ? Client::PartyLobby->LobbySummary.get() : nullptr;
    _log.Error("Slot is NULL!!!!!");
    _log.Error(fmt::format("Lobby bot peer count: {}", lobby ? lobby->LobbyBots.size() : 0));
    _log.Error(fmt::format("Lobby player peer count: {}", lobby ? lobby->LobbyPeers.size() : 0));
    _log.Error(fmt::format("New user ID: {}", userId));
    return;
  }
  // The board keeps a handle to the slot and reads its user id at each lookup, so the slot may be
  // listed before the player is assigned.
  if (EmojiManager* board = EmojiBoard()) board->AddToCurrentPlayers(*slot);
  slot->AssignJoinedPlayer(peer);
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  // The same handler serves joining peers and bots, so the party's summary decides whether the
  // chatter gets a new bot.
  if (party && IsBot(*party->LobbySummary, userId)) {
    if (BotEmojiController* chatter = BotChatter()) chatter->AddBot(peer.PlayerProfile);
  }
}

void LobbyManager::OnPlayerLeft(int64_t userId, bool /*hostLeft*/) {
  // While resources are being spent for the match, the slots stay as they are.
  if (_isSpendResourcesInProgress) return;
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  // One remaining peer means that the party is over, even if bots are still in it. The local
  // player leaves too, and a fresh lobby is made once that is confirmed.
  if (party && party->LobbySummary->LobbyPeers.size() == 1) {
    LeaveLobby();
    // Only the first confirmation rebuilds the lobby.
    GameClient::LeftFromLobby.Unsubscribe(_waitForLeave);
    _waitForLeave = GameClient::LeftFromLobby.Subscribe(this, [this](OpResult) {
      GameClient::LeftFromLobby.Unsubscribe(_waitForLeave);
      _waitForLeave = Subscription::None;
      CreateNewLobby(false);
    });
    return;
  }
  PvPLobbyPlayerHolderManager* slot = FindPlayerSlot(userId);
  if (!slot) return _log.Error(fmt::format("No player found at slot with id: {}", userId));
  // The board searches by the slot's user id, so the entry is removed before the slot is unloaded.
  if (EmojiManager* board = EmojiBoard()) board->RemoveFromCurrentPlayers(*slot);
  CleanSlot(*slot);
  // The first peer in the summary is the host. When that is now the local player, the lobby is
  // rebuilt with the host's controls and open slots; otherwise only the vacated slot is blocked.
  const bool isHostNow =
      party && !party->LobbySummary->LobbyPeers.empty() &&
      party->LobbySummary->LobbyPeers.front().PlayerProfile.UserId == Client::PlayerProfile.UserId;
  if (isHostNow) {
    InstantiateTheLobby(true, std::nullopt);
  } else {
    slot->BlockInvitingField();
    _panel->SetTextField(true, "Waiting", "PartyLeaderWaiting");
  }
}

void LobbyManager::OnLobbyStatusChanged(PartyLobbyState state) {
  _log.Info(fmt::format("Lobby Status Changed: {}", state));
  if (state == PartyLobbyState::ReadyForChoosingSpells) Parties().SpendResourcesAndStartMatch();
  // `InstantiateTheLobby` reads this later to decide whether the waiting text may be replaced.
  _partyLobbyState = state;
}

void LobbyManager::OnRegisteredToMatchMaking(OpResult result, uint8_t estimatedMatchmakingTime) {
  if (result != OpResult::Success) return;
  _partyLobbyState = PartyLobbyState::Matchmaking;
  OnEstimatedMatchmakingTimeSet(estimatedMatchmakingTime);
}

void LobbyManager::OnEstimatedMatchmakingTimeSet(uint8_t estimatedMatchmakingTime) {
  // A new estimate replaces the old one; two countdowns at once would overwrite each other's text
  // every second.
  StopCountdown();
  _countdown =
      CoroutineController::Instance().StartChildCoroutine(CountDown(estimatedMatchmakingTime));
}

Routine LobbyManager::CountDown(uint8_t estimatedMatchmakingTime) {
  const std::string seconds = Localization::Translate("Time/Second_Abbr");
  // The test comes after the wait. An estimate of 3 shows 3, 2 and 1 for a second each, and an
  // estimate of 0 shows 0 once and stops, before the unsigned counter could wrap to 255.
  for (uint8_t left = estimatedMatchmakingTime;; --left) {
    _panel->SetTextField(true, "Waiting", "EstimatedTimeLeft", {},
                         fmt::format("{} {}", left, seconds));
    co_await Seconds(1);
    if (left <= 1) break;
  }
  _panel->SetTextField(true, "Waiting", "EstimatedTimeLeft", {},
                       Localization::Translate("PvPLobby/EstimatedTimeSoon"));
  // Clearing the handle marks the countdown as finished, so a later `StopCountdown` returns at
  // once and leaves the last text standing.
  _countdown = {};
}

void LobbyManager::OnPartyInviteSent(OpResult result, const PlayerProfile& invited) {
  if (result != OpResult::Success) return _log.Error("Party Invitation Failed");
  _log.Info(fmt::format("{} invited successfully", invited.UserId));
  // The first invitation turns the local lobby into a hosted one. This empties every slot, so it
  // comes before the invitee is placed and is skipped for later invitations, which would lose the
  // pending ones.
  if (!_lobbyInfo) InstantiateTheLobby(true, std::nullopt);
  AddInvitationPendingPlayerToLobby(invited);
}

void LobbyManager::AddInvitationPendingPlayerToLobby(const PlayerProfile& profile) {
  PvPLobbyPlayerHolderManager* slot = FindFirstAvailableSlot();
  if (!slot) return _log.Error("No available slot for new user!");
  slot->LoadInvitationResponsePendingPlayer(profile);
}

void LobbyManager::OnInvitationResponded(const PlayerProfile& profile, bool accepted) {
  // An accepted invitation needs nothing here, because the player is seated when the lobby reports
  // the join.
  if (accepted) return;
  RemovePlayerFromLobby(profile);
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  // Counted after the slot is emptied. A host alone with one declined invitation has 1 + 0 and
  // leaves; with another invitation still open it is 1 + 1, and the party stays.
  if (party && MemberCount(*party->LobbySummary) + GetPendingPlayerCount() == 1) LeaveLobby();
}

void LobbyManager::RemovePlayerFromLobby(const PlayerProfile& profile) {
  PvPLobbyPlayerHolderManager* slot = FindPlayerSlot(profile.UserId);
  if (!slot) return _log.Error(fmt::format("No player found at slot with id: {}", profile.UserId));
  CleanSlot(*slot);
  if (BotEmojiController* chatter = BotChatter()) chatter->RemoveBot(profile.UserId);
}

void LobbyManager::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  _log.Debug("Client Disconnected!", "OnDisconnected");
  ZuBo::Instance()->ChangeGameType(GameType::None);
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  // Read before `DestroyParty` below, since the party's state tells whether there is a match to
  // return to.
  if (party && party->LobbySummary->PartyLobbyState >= PartyLobbyState::ReadyForChoosingSpells) {
    // The first successful authentication brings the player back into the race.
    auto wait = std::make_shared<Subscription>();
    *wait = GameClient::Authenticated.Subscribe(this, [wait](bool success) {
      if (!success) return;
      GameClient::Authenticated.Unsubscribe(*wait);
      Parties().TryToRejoinPartyWithLobbyId();
    });
  }
  // The lobby's events are dropped before the party is destroyed, so that its end is not handled
  // as a departure. `CreateNewLobby` comes last because it looks at `Client::PartyLobby` to decide
  // whether to reset the panel.
  Dispose();
  Client::Game()->DestroyParty();
  CreateNewLobby(false);
}

}  // namespace zubo
