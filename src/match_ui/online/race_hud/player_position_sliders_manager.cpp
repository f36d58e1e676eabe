/*
 * Shares out a fixed set of slider handles among the racers, moves them with the race's progress
 * and shows the local player's place. AssignSliders rebuilds the static map from user id to handle
 * when the bar is enabled, when the racers change or when a player without a handle joins; the
 * finish, leave and join events then find their handle through that map. TrackOrder polls the
 * place each frame and raises PlayerOrderChanged on a change, which the text follows once
 * WaitForStart has seen the race start. OnCreate has to come first, since it fills the sprite
 * names and the saved layout that the rest reads.
 */
#include "match_ui/online/race_hud/player_position_sliders_manager.h"

#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"

namespace zubo {
namespace {

// Null while there is no game root or no match controller, so callers check it on each use.
const RaceProgress* Progress() {
  const ZuBo* const root = ZuBo::Instance();
  return root && root->MultiplayerController ? &root->MultiplayerController->Progress : nullptr;
}

int64_t UserIdOf(const PlayerControllerBase& player) {
  return player.PlayerProfile ? player.PlayerProfile->UserId : 0;
}

// Bots are listed apart from the peers, so both lists are searched; without a lobby nobody counts
// as a member.
bool IsLobbyMember(int64_t userId) {
  if (!Client::PartyLobby) return false;
  const PartyLobbySummary& lobby = *Client::PartyLobby->LobbySummary;
  for (const auto* members : {&lobby.LobbyPeers, &lobby.LobbyBots}) {
    for (const LobbyPeerSummary& member : *members) {
      if (member.PlayerProfile.UserId == userId) return true;
    }
  }
  return false;
}

}  // namespace

void PositionHandleViewItem::AssignPlayer(PlayerControllerBase& player) {
  Host().SetActive(true);
  PlayerController = player;
  const int64_t userId = UserIdOf(player);
  // The local player's handle keeps the look it was built with, as it is neither dotted nor
  // crossed here.
  if (userId == Client::PlayerProfile.UserId) return;
  MakeDot();
  // A racer who is still in the race but no longer in the lobby gets the cross again, so a
  // reassignment does not lose the mark set by OnPlayerLeft.
  if (!IsLobbyMember(userId)) MakeCross();
}

// The match controller follows the racers, so that the bots have their progress without a HUD.
void PositionHandleViewItem::OnFrame() {
  const RaceProgress* const progress = Progress();
  if (!progress || !PlayerController) return;
  if (const RaceProgress::Racer* racer = progress->Racers().Find(UserIdOf(*PlayerController))) {
    // A finished racer's slider stays at its last value.
    if (!racer->HasFinished) _slider->SetValue(racer->Value);
  }
}

void PositionHandleViewItem::OnDisable() {
  // A handle switches itself off when it is disabled along with its parent, so it stays hidden
  // until AssignPlayer turns it on again.
  Host().SetActive(false);
  _slider->SetValue(0);
}

void PositionHandleViewItem::MakeDot() {
  _handleImage->SetSprite(PlayerPositionSlidersManager::HandleSpriteSet()[0]);
  _handleBorder->Host().SetActive(true);
}

void PositionHandleViewItem::MakeCross() {
  _handleImage->SetSprite(PlayerPositionSlidersManager::HandleSpriteSet()[1]);
  _handleBorder->Host().SetActive(false);
}

// The border doubles as the record of the mark: MakeDot shows it and MakeCross hides it, so both
// must keep setting it.
bool PositionHandleViewItem::ShowsCross() const { return !_handleBorder->Host().IsActiveSelf(); }

float PositionHandleViewItem::Value() const { return _slider->Value(); }

Color PositionHandleViewItem::SliderColor() const { return _handleImage->Tint(); }

PositionHandleViewItem* PlayerPositionSlidersManager::FindHandle(int64_t userId) {
  const Handle<PositionHandleViewItem>* handle = _playerSliders.Find(userId);
  // A mapped handle counts only while both it and its player exist; otherwise the result is null,
  // as for an unknown id.
  return handle && *handle && (*handle)->PlayerController ? handle->Get() : nullptr;
}

void PlayerPositionSlidersManager::OnCreate() {
  // Bound to the component and not to its being enabled, unlike the lobby events in OnEnable.
  MultiplayerController::PlayerControllersChanged.Subscribe(this, [this] {
    _log.Info("Assign sliders OnPlayerControllersChanged");
    AssignSliders();
  });
  const ui::Box& bar = ui::BoxOf(*this);
  // Saved before SetHandOrientation first moves the bar, since both orientations are worked out
  // from these values.
  _anchorMin = bar.AnchorMin();
  _anchorMax = bar.AnchorMax();
  _anchoredPosition = bar.AnchoredPosition();
  _handleSpriteSet = {"ui/handle_dot", "ui/handle_cross"};
}

void PlayerPositionSlidersManager::OnEnable() {
  SetHandOrientation(Client::AccountInfo.IsLeftHanded);
  const LeagueId league =
      Client::PartyLobby ? Client::PartyLobby->LobbySummary->LeagueId : LeagueId{};
  // White stands in when the league's episode has no colour of its own.
  const Color color = ColorTemplates::DictionarizedColors::EpisodePositionBarColors.ValueOr(
      GetEpisodeTypeByLeagueId(league), {1, 1, 1, 1});
  for (const Handle<ui::Image>& part : ColorizedParts) part->SetTint(color);
  _log.Debug("Handles are assigned");
  AssignSliders();
  // Runs on the shared controller and not on this component, so OnDisable has to stop it by its
  // handle.
  _trackRoutine = CoroutineController::Instance().StartChildCoroutine(TrackOrder());
  // It ends with the bar, so that a bar that is gone subscribes nothing.
  StartRoutine(WaitForStart());
  MultiplayerController::RacerFinished.Subscribe(
      &_finishEvent, [this](int64_t userId) { OnRacerFinished(userId); });
  LobbyClient::PlayerLeft.Subscribe(
      WhileEnabled(this), [this](int64_t userId, bool /*wasHost*/) { OnPlayerLeft(userId); });
  LobbyClient::PlayerJoined.Subscribe(
      WhileEnabled(this), [this](const LobbyPeerSummary& peer) { OnPlayerJoined(peer); });
}

void PlayerPositionSlidersManager::OnDisable() {
  _orderText.Renew();
  _finishEvent.Renew();
  std::exchange(_trackRoutine, nullptr).Stop();
}

void PlayerPositionSlidersManager::AssignSliders() {
  _playerSliders.clear();
  const RaceProgress* const progress = Progress();
  if (!progress) return;
  // Counts the handles given out, not the racers: with four handles and three racers, the second
  // lacking a controller, the first and third racers take handles 0 and 1, and handles 2 and 3 are
  // hidden at the end.
  size_t next = 0;
  for (const auto& [userId, racer] : progress->Racers()) {
    if (next >= PlayerHandles.size()) {
      _log.Error(fmt::format("No handle is left for racer {}", userId));
      break;
    }
    if (!racer.PlayerController) continue;
    const Handle<PositionHandleViewItem>& handle = PlayerHandles[next++];
    _playerSliders.Add(userId, handle);
    handle->AssignPlayer(*racer.PlayerController);
    // The finished racer keeps the handle and the map entry; only the display is hidden.
    if (racer.HasFinished) handle->Host().SetActive(false);
  }
  for (; next < PlayerHandles.size(); ++next) PlayerHandles[next]->Host().SetActive(false);
}

int PlayerPositionSlidersManager::GetPlayerOrder() const {
  const RaceProgress* const progress = Progress();
  if (!progress) return RaceProgress::LastPlace;
  // Static, so that the calls TrackOrder makes every frame build no new list.
  static const std::vector<int64_t> None;
  return progress->GetPlayerOrder(
      Client::PartyLobby ? Client::PartyLobby->LobbySummary->FinishedPlayers : None);
}

bool PlayerPositionSlidersManager::CheckPlayersStarted() const {
  const RaceProgress* const progress = Progress();
  return progress && progress->CheckPlayersStarted();
}

Routine PlayerPositionSlidersManager::TrackOrder() {
  for (;;) {
    co_await NextFrame();
    const int order = GetPlayerOrder();
    // Listeners hear of changes only, not of every frame.
    if (order == _lastPlayerOrder) continue;
    _lastPlayerOrder = order;
    PlayerOrderChanged.Raise(order);
  }
}

Routine PlayerPositionSlidersManager::WaitForStart() {
  co_await Until([this] { return CheckPlayersStarted(); });
  _lastPlayerOrder = GetPlayerOrder();
  // Written directly, because the event tells only of later changes and the text would otherwise
  // stay as it was until the first overtaking.
  ShowOrder(_lastPlayerOrder);
  PlayerOrderChanged.Subscribe(&_orderText, [this](int order) { ShowOrder(order); });
}

void PlayerPositionSlidersManager::ShowOrder(int order) {
  PlayerOrderNumberText->SetText(std::to_string(order));
}

// The scene's layout is the left-handed one; mirroring keeps the width.
void PlayerPositionSlidersManager::SetHandOrientation(bool leftHanded) {
  ui::Box& bar = ui::BoxOf(*this);
  if (leftHanded) {
    bar.SetAnchors(_anchorMin, _anchorMax);
    bar.SetAnchoredPosition(_anchoredPosition);
  } else {
    // Each x becomes 1 - x, and the two ends swap so that the minimum stays the smaller: 0.1 to
    // 0.3 becomes 0.7 to 0.9. Starting from the saved values, repeated calls do not add up.
    bar.SetAnchors({1 - _anchorMax.x, _anchorMin.y}, {1 - _anchorMin.x, _anchorMax.y});
    bar.SetAnchoredPosition({-_anchoredPosition.x, _anchoredPosition.y});
  }
}

void PlayerPositionSlidersManager::OnRacerFinished(int64_t userId) {
  // With the local player in and the finishers' list full, no place can change any more, so the
  // tracking and both subscriptions end and the text keeps its last number.
  if (userId == Client::PlayerProfile.UserId && Client::PartyLobby &&
      Client::PartyLobby->LobbySummary->FinishedPlayers.size() >= RaceProgress::LastPlace) {
    std::exchange(_trackRoutine, nullptr).Stop();
    _finishEvent.Renew();
    _orderText.Renew();
    return;
  }
  if (const Handle<PositionHandleViewItem>* handle = _playerSliders.Find(userId)) {
    (*handle)->Host().SetActive(false);
  } else {
    _log.Error(fmt::format(
        "Player Sliders doesn't contain userId: {}! Probably because reconnect issues.", userId));
  }
}

void PlayerPositionSlidersManager::OnPlayerLeft(int64_t userId) {
  _log.Debug(fmt::format("Player left with id: {}", userId));
  if (userId == Client::PlayerProfile.UserId) return;
  if (const Handle<PositionHandleViewItem>* handle = _playerSliders.Find(userId)) {
    (*handle)->MakeCross();
  }
}

void PlayerPositionSlidersManager::OnPlayerJoined(const LobbyPeerSummary& peer) {
  const int64_t userId = peer.PlayerProfile.UserId;
  _log.Debug(fmt::format("Player rejoined with id: {}", userId));
  if (userId == Client::PlayerProfile.UserId) return;
  // A player who already has a handle only gets the dot back; without one, all handles are shared
  // out again.
  if (const Handle<PositionHandleViewItem>* handle = _playerSliders.Find(userId)) {
    return (*handle)->MakeDot();
  }
  _log.Debug("Assign sliders OnPlayerRejoined");
  AssignSliders();
}

}  // namespace zubo
