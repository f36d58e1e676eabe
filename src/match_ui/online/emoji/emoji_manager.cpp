/*
 * Plays emotions on the character holders listed in `CurrentPlayers` and feeds the grid they are
 * picked from. A tap reaches `OnEmojiClicked` through the handler bound in `GetCellView`; it
 * raises the pointer blocker, plays the emotion on the local holder and, with more than one entry
 * listed, sends it to the party. `OnAnimationComplete` lowers the blocker again. Emotions from the
 * lobby arrive in `OnEmotionReceived`, which is subscribed as soon as a party exists, is joined or
 * is made by an invitation.
 */
#include "match_ui/online/emoji/emoji_manager.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "match_ui/online/emoji/emoji_item.h"
#include "match_ui/online/emoji/emoji_row_cell_view.h"
#include "match_ui/online/lobby/player_holder_manager.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

// An emotion that the lobby names is played only if it is one of ours.
bool IsShowable(EmotionType emotion) {
  return emotion != EmotionType::None && engine::IsDefined(emotion);
}

}  // namespace

void EmojiManager::OnCreate() {
  // The keys are read once, and their order is the order of the grid. They must be in place before
  // `ReloadData`, because the list asks this object for its rows.
  _scrollEmojiData = ZuBo::Instance()->PartyLobbyController->EmotionSpriteDictionary.Keys();
  _emojiScroller->SetSource(*this);
  _emojiScroller->ReloadData();
}

void EmojiManager::OnEnable() {
  HideTalkPanel();
  GameClient::PartyInviteSent.Subscribe(WhileEnabled(this), &EmojiManager::OnPartyInviteSent);
  _contentArea->MouseDown.Subscribe(WhileEnabled(this), &EmojiManager::OnContentPointerDown);
  _sliderArea->MouseDown.Subscribe(WhileEnabled(this), &EmojiManager::OnSliderPointerDown);
  if (Client::PartyLobby) {
    ListenToEmotions();
  } else {
    // Without a party there is no lobby to report emotions yet, so listening starts with the join
    // or with the first successful invitation.
    GameClient::JoinedToParty.Subscribe(WhileEnabled(this), &EmojiManager::OnJoinedToParty);
  }
  // A board that was disabled while an emotion played starts again with its taps let through.
  _pointerBlocker->SetActive(false);
}

// The emotion subscription lasts only while the board is enabled, so the flag falls with it and
// the next `OnEnable` can subscribe again.
void EmojiManager::OnDisable() { _isListeningToEmotions = false; }

void EmojiManager::ListenToEmotions() {
  // `std::exchange` sets the flag and returns its old value, so a second caller stops here. A
  // double subscription would play each received emotion twice.
  if (std::exchange(_isListeningToEmotions, true)) return;
  PartyLobbyClient::EmotionReceived.Subscribe(WhileEnabled(this), &EmojiManager::OnEmotionReceived);
}

void EmojiManager::OnJoinedToParty(const std::shared_ptr<PartyLobbySummary>& lobby) {
  if (!lobby) return _log.Debug("Couldn't join to party");
  ListenToEmotions();
}

// The invitation has made the party lobby client.
void EmojiManager::OnPartyInviteSent(OpResult result, const PlayerProfile& /*invited*/) {
  if (result == OpResult::Success) ListenToEmotions();
}

void EmojiManager::AddToCurrentPlayers(PlayerHolderManager& player) {
  CurrentPlayers.emplace_back(player);
}

void EmojiManager::RemoveFromCurrentPlayers(const PlayerHolderManager& slot) {
  const int64_t userId = slot.GetUserId();
  // Empty handles are passed over. Only one entry goes, so a holder listed twice is still listed
  // once afterwards.
  const auto found = std::ranges::find_if(CurrentPlayers, [userId](const auto& holder) {
    return holder && holder->GetUserId() == userId;
  });
  if (found == CurrentPlayers.end()) return _log.Error("Problem at removing player from ");
  CurrentPlayers.erase(found);
}

void EmojiManager::ClearCurrentPlayers(bool stopAnimations) {
  if (CurrentPlayers.empty()) return _log.Debug("No need to clean", "ClearCurrentPlayers");
  if (stopAnimations) {
    for (const auto& holder : CurrentPlayers) {
      // A holder may be gone while its handle is still listed.
      if (holder) holder->CancelCurrentAnimation();
    }
  }
  CurrentPlayers.clear();
}

void EmojiManager::PopulateCurrentPlayers(std::vector<Handle<PlayerHolderManager>> players) {
  CurrentPlayers = std::move(players);
}

PlayerHolderManager* EmojiManager::FindEmotionSenderUser(int64_t userId) const {
  for (const auto& holder : CurrentPlayers) {
    if (holder && holder->GetUserId() == userId) return holder.Get();
  }
  return nullptr;
}

PlayerHolderManager* EmojiManager::LocalSender() const {
  // A lone holder is taken as the local player without comparing user ids. With more entries, as
  // in a party, the id decides, and the result is null when no entry has it.
  if (CurrentPlayers.size() == 1) return CurrentPlayers.front().Get();
  return FindEmotionSenderUser(Client::PlayerProfile.UserId);
}

// A tap during a running emotion is dropped before anything changes, so neither the panel nor the
// blocker is touched.
void EmojiManager::OnEmojiClicked(EmotionType emotionType) {
  PlayerHolderManager* sender = LocalSender();
  if (!sender) return _log.Error("Current player was not found in party.");
  if (sender->IsPlayingAnimation()) return;
  _pointerBlocker->SetActive(true);
  HideTalkPanel();
  if (CurrentPlayers.size() == 1) {
    _log.Info("Player is the only one on the CurrentPlayers.");
    // Listening comes before playing, so that even a completion raised at once would lower the
    // blocker. No lobby answers here, so the start event is raised directly.
    ListenToAnimationComplete(*sender);
    sender->PlayAnimationOnceNow(emotionType, false);
    EmojiAnimationStarted.Raise(*sender, emotionType);
    return;
  }
  ListenToAnimationComplete(*sender);
  sender->PlayAnimationOnceNow(emotionType, false);
  // The lobby's echo raises `EmojiAnimationStarted`.
  if (const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby) {
    party->SendEmotion(emotionType, sender->GetUserId());
  } else {
    _log.Info("Party Lobby is null.");
  }
}

void EmojiManager::ListenToAnimationComplete(PlayerHolderManager& holder) {
  // One skeleton is listened to at a time. Dropping the former one first keeps its completion from
  // lowering the blocker for the new emotion.
  if (_playingSkeleton) {
    _playingSkeleton->Tracks().Completed.Unsubscribe(this, &EmojiManager::OnAnimationComplete);
  }
  _playingSkeleton = holder.PlayerSkeletonAnimation;
  _playingSkeleton->Tracks().Completed.Subscribe(this, &EmojiManager::OnAnimationComplete);
}

// The skeleton listened to is the sender's, also when the holder list has changed since.
void EmojiManager::OnAnimationComplete(const TrackEvent& /*entry*/) {
  if (_playingSkeleton) {
    _playingSkeleton->Tracks().Completed.Unsubscribe(this, &EmojiManager::OnAnimationComplete);
  }
  _playingSkeleton = nullptr;
  _pointerBlocker->SetActive(false);
}

// Received emotions neither raise the blocker nor replace `_playingSkeleton`, so other players'
// emotions leave the local board usable. An unknown emotion or sender is logged and dropped.
void EmojiManager::OnEmotionReceived(int64_t userId, EmotionType emotionType) {
  if (!IsShowable(emotionType)) {
    return _log.Error(
        fmt::format("Unknown emotion {} from {}", static_cast<int>(emotionType), userId));
  }
  PlayerHolderManager* sender = FindEmotionSenderUser(userId);
  if (!sender) return _log.Error("Emotion sender was not found in party members.");
  sender->PlayAnimationOnceNow(emotionType, false);
  EmojiAnimationStarted.Raise(*sender, emotionType);
}

void EmojiManager::OnTalkBubbleClicked() { ShowTalkPanel(); }

void EmojiManager::OnEmotionBoardClosed() {
  // Raised before the panel is hidden, so a subscriber that asks `IsTalkPanelShown` during the
  // event still sees it open.
  EmotionBoardClosed.Raise();
  HideTalkPanel();
}

bool EmojiManager::IsTalkPanelShown() const { return _talkPanel->Host().IsActiveSelf(); }

void EmojiManager::ShowTalkPanel() {
  _talkBubble->Host().SetActive(false);
  _talkPanel->Host().SetActive(true);
}

void EmojiManager::HideTalkPanel() {
  _talkBubble->Host().SetActive(true);
  _talkPanel->Host().SetActive(false);
}

void EmojiManager::OnScrollerValueChanged() {
  _scrollRect->SetNormalizedPosition(ui::Axis::Y, _slider->Value());
}

int EmojiManager::GetNumberOfCells() {
  const auto emotions = static_cast<int>(_scrollEmojiData.size());
  // Rounds up so that a partly filled last row counts: with 4 per row, 9 emotions give 12 / 4 = 3
  // rows, 8 give 11 / 4 = 2, and none give 3 / 4 = 0.
  return (emotions + _numberOfCellsPerRow - 1) / _numberOfCellsPerRow;
}

float EmojiManager::GetCellViewSize(int /*dataIndex*/) { return RowHeight; }

ui::ListCell& EmojiManager::GetCellView(ui::ListView& list, int dataIndex) {
  EmojiRowCellView& row = list.TakeCell(_rowTemplate);
  if (row.IsActiveAndEnabled()) {
    for (const Handle<EmojiItem>& item : row.EmojiRow) {
      // Assigning replaces the handler, so a row that is taken again does not call the board twice
      // for one tap.
      item->OnEmojiClickedAction = Bind(this, &EmojiManager::OnEmojiClicked);
    }
  }
  // The row's first emotion: with 4 per row, row 2 starts at index 8.
  row.SetData(_scrollEmojiData, dataIndex * _numberOfCellsPerRow);
  return row;
}

// The grid and the slider move each other one way at a time: the way of the last press.
void EmojiManager::OnContentPointerDown() {
  // With both directions live, each move would be answered by the other side, so both are dropped
  // before one is made.
  Unlink();
  _gridToSlider = _scrollRect->Scrolled.Subscribe(this, &EmojiManager::OnGridScrolled);
}

void EmojiManager::OnSliderPointerDown() {
  // A grid still gliding from a swipe would otherwise work against the slider.
  _scrollRect->SetVelocity({0, 0});
  Unlink();
  _sliderToGrid = _slider->Changed.Subscribe(this, &EmojiManager::OnSliderChanged);
}

void EmojiManager::Unlink() {
  _scrollRect->Scrolled.Unsubscribe(std::exchange(_gridToSlider, Subscription::None));
  _slider->Changed.Unsubscribe(std::exchange(_sliderToGrid, Subscription::None));
}

void EmojiManager::OnGridScrolled(Vec2 position) {
  // The two scales run opposite ways, since the grid's top is the slider's least value: a grid
  // position of 0.75 puts the slider at 0.25, and `OnSliderChanged` turns 0.25 back into 0.75.
  if (position.y > 0) _slider->SetValue(1 - position.y);
}

void EmojiManager::OnSliderChanged(float value) {
  _scrollRect->SetNormalizedPosition(ui::Axis::Y, 1 - value);
}

}  // namespace zubo
