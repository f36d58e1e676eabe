/*
 * Turns lobby events into delayed emotions of the bots. An event handler draws for the bots by
 * personality and hands a chosen emotion to EmojiTimer; a coroutine waits, and Send checks the
 * state once more before the lobby client sends it. Initialize must come first, since it makes the
 * timer list and takes the bots, and Activate then subscribes to the events. Deactivate ends the
 * subscriptions and the waits; Dispose also forgets the bots and the lobby.
 */
#include "match_ui/online/emoji/bot_emoji_controller.h"

#include <cmath>

#include "engine/animation/skeleton_graphic.h"
#include "foundation/coroutine_controller.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/lobby/player_holder_manager.h"
#include "match_ui/online/result/multiplayer_victory_panel_view.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

// Null when the scene is going.
LoadingOverlay* LightOverlay() {
  const ZuBo* root = ZuBo::Instance();
  return root && root->UiController ? root->UiController->LightweightLoadingOverlayManager.Get()
                                    : nullptr;
}

float Draw() { return Random::Shared().Value(); }

}  // namespace

void BotEmojiController::Initialize(std::shared_ptr<PartyLobbyClient> lobbyClient) {
  // Dispose drops the subscriptions too, so Activate must follow. The timer list is made even
  // without a client; a client that is given must already have its summary.
  Dispose();
  _lobbyClient = std::move(lobbyClient);
  _emojiTimers.emplace();
  if (!_lobbyClient) return;
  for (const LobbyPeerSummary& bot : _lobbyClient->LobbySummary->LobbyBots) {
    AddBot(bot.PlayerProfile);
  }
}

void BotEmojiController::AddBot(const PlayerProfile& profile) {
  if (!_bots.Contains(profile.UserId)) {
    _bots.Add(profile.UserId, {.Personality = GetRandomBotPersonality(),
                               .LastEmojiUsedOn = Clock::UtcNow(),
                               .Profile = profile});
    _log.Debug(fmt::format("Bot added. Bot count {}", _bots.size()));
  }
  // Checked apart from `_bots`, because Dispose clears the bots but leaves the flags: a bot that
  // comes back may have one already.
  if (!_isBotPlayingAnimation.Contains(profile.UserId)) {
    _isBotPlayingAnimation.Add(profile.UserId, false);
  }
}

// Waits that run for this bot are not stopped; Send finds the bot gone and drops the emotion.
void BotEmojiController::RemoveBot(int64_t userId) {
  if (!_bots.Remove(userId)) return;
  _isBotPlayingAnimation.Remove(userId);
  _log.Debug(fmt::format("Bot removed. Bot count {}", _bots.size()));
}

void BotEmojiController::Activate() {
  RegisterToEvents();
  // An overlay that closed while the events were off went unheard, so its block is lifted here.
  _blockEmojis = false;
}

// The bots, the flags and the client stay, so Activate alone can start the reactions again.
void BotEmojiController::Deactivate() {
  UnregisterFromEvents();
  ClearTimers();
}

// Also ends the podium's wait, which would otherwise silence the next lobby's bots. The flags
// stay, but none is left up: an emotion cut short when its podium or lobby went never completes,
// and would keep the same bot silent in every later lobby.
void BotEmojiController::Dispose() {
  ClearBots();
  for (auto& [userId, isPlaying] : _isBotPlayingAnimation) isPlaying = false;
  UnregisterFromEvents();
  ClearTimers();
  _podiumDeactivation.Stop();
  _podiumDeactivation = {};
  _lobbyClient.reset();
}

// Never twice: a lobby that is built again registers again.
void BotEmojiController::RegisterToEvents() {
  UnregisterFromEvents();
  LobbyClient::PlayerJoined.Subscribe(this, &BotEmojiController::OnPlayerJoined);
  LobbyClient::BotPlayerJoined.Subscribe(this, &BotEmojiController::OnPlayerJoined);
  LobbyClient::PlayerLeft.Subscribe(this, &BotEmojiController::OnPlayerLeft);
  LobbyClient::LobbyStatusChanged.Subscribe(this, &BotEmojiController::OnLobbyStatusChanged);
  PartyLobbyClient::EmotionReceived.Subscribe(this, &BotEmojiController::OnEmotionReceived);
  MultiplayerVictoryPanelView::MultiplayerVictoryPanelOpened.Subscribe(
      this, &BotEmojiController::OnVictoryPanelOpened);
  EmojiManager::EmojiAnimationStarted.Subscribe(this, &BotEmojiController::OnEmojiAnimationStarted);
  if (LoadingOverlay* overlay = LightOverlay()) {
    overlay->Opened.Subscribe(this, &BotEmojiController::OnLoadingOverlayOpened);
    overlay->Closed.Subscribe(this, &BotEmojiController::OnLoadingOverlayClosed);
  }
}

void BotEmojiController::UnregisterFromEvents() {
  LobbyClient::PlayerJoined.Unsubscribe(this, &BotEmojiController::OnPlayerJoined);
  LobbyClient::BotPlayerJoined.Unsubscribe(this, &BotEmojiController::OnPlayerJoined);
  LobbyClient::PlayerLeft.Unsubscribe(this, &BotEmojiController::OnPlayerLeft);
  LobbyClient::LobbyStatusChanged.Unsubscribe(this, &BotEmojiController::OnLobbyStatusChanged);
  PartyLobbyClient::EmotionReceived.Unsubscribe(this, &BotEmojiController::OnEmotionReceived);
  MultiplayerVictoryPanelView::MultiplayerVictoryPanelOpened.Unsubscribe(
      this, &BotEmojiController::OnVictoryPanelOpened);
  EmojiManager::EmojiAnimationStarted.Unsubscribe(this,
                                                  &BotEmojiController::OnEmojiAnimationStarted);
  if (LoadingOverlay* overlay = LightOverlay()) {
    overlay->Opened.Unsubscribe(this, &BotEmojiController::OnLoadingOverlayOpened);
    overlay->Closed.Unsubscribe(this, &BotEmojiController::OnLoadingOverlayClosed);
  }
}

void BotEmojiController::ClearTimers() {
  if (!_emojiTimers) return;
  for (const RoutineHandle& timer : *_emojiTimers) timer.Stop();
  _emojiTimers->clear();
}

void BotEmojiController::ClearBots() { _bots.clear(); }

size_t BotEmojiController::PendingTimerCount() const {
  if (!_emojiTimers) return 0;
  return std::ranges::count_if(*_emojiTimers, &RoutineHandle::IsRunning);
}

// The upper bound is exclusive, so the index stays inside; `set` must not be empty.
EmotionType BotEmojiController::GetRandomEmotion(std::span<const EmotionType> set) const {
  return set[Random::Shared().Range(0, static_cast<int>(set.size()))];
}

// Mute has one share of the draw, Toxic two, Spammer and Talkative three each.
BotPersonality BotEmojiController::GetRandomBotPersonality() {
  int sum = 0;
  for (const BotPersonality personality : ValuesOf<BotPersonality>()) {
    sum += static_cast<int>(personality);
  }
  // The upper bound is exclusive, so with weights 1 + 2 + 3 + 4 = 10 the draw is 1 to 9, which
  // leaves Talkative 7, 8 and 9. A draw of 5 passes Mute at 1 and Toxic at 3, and stops at
  // Spammer, where the reach is 6. None adds 0 and cannot be drawn.
  const int draw = Random::Shared().Range(1, sum);
  int reach = 0;
  for (const BotPersonality personality : ValuesOf<BotPersonality>()) {
    reach += static_cast<int>(personality);
    if (reach >= draw) return personality;
  }
  return BotPersonality::Talkative;
}

// Does nothing before Initialize has made the list. A delay of 1 with a spread of 1.5 and a draw
// of 0.4 waits 1 + 0.4 * 1.5 = 1.6 seconds.
void BotEmojiController::EmojiTimer(float delay, float spread, int64_t userId,
                                    EmotionType emotion) {
  if (!_emojiTimers) return;
  float wait = delay + Draw() * spread;
  // A wait that is not a number would never come to an end.
  if (!std::isfinite(wait) || wait < 0) wait = 0;
  _log.Debug(fmt::format("{} is timed for {} by {}", emotion, wait, userId));
  _emojiTimers->push_back(CoroutineController::Instance().StartChildCoroutine(
      RunEmojiTimer(Handle<BotEmojiController>(this), wait, spread, userId, emotion)));
}

// Static, with a handle in place of `this`, so a controller that goes during the wait is noticed
// at the end. Time is taken from the clock and not by counting frames; a wait of 0 sends without
// pausing for a frame.
Routine BotEmojiController::RunEmojiTimer(Handle<BotEmojiController> self, float wait, float spread,
                                          int64_t userId, EmotionType emotion) {
  const DateTime start = Clock::UtcNow();
  while ((Clock::UtcNow() - start).TotalSeconds() < wait) co_await NextFrame();
  if (self) self->Send(spread, userId, emotion);
}

// The checks stand here and not in EmojiTimer, because the overlay, the bot or the lobby may
// change during the wait. What is refused is dropped, not sent later.
void BotEmojiController::Send(float spread, int64_t userId, EmotionType emotion) {
  if (_blockEmojis) {
    return _log.Debug(fmt::format("Blocked emoji from {} due to loading overlay.", userId));
  }
  if (!_lobbyClient || !_bots.Contains(userId)) return;
  // A bot without a flag counts as playing, and so stays silent.
  if (_isBotPlayingAnimation.ValueOr(userId, true)) return;
  _log.Debug(fmt::format("{} sent {} after {} seconds!", userId, emotion, spread));
  _lobbyClient->SendEmotion(emotion, userId);
}

// Each bot but `except` reacts in turn: the two personalities named always, the others when their
// draw beats `chance`. A bot that has reacted ends the round when its draw, or a new one, is high.
void BotEmojiController::React(const Reaction& reaction, std::optional<int64_t> except) {
  // When a player joins, with a `Chance` of 0.2, a Toxic bot that draws 0.1 stays silent, one that
  // draws 0.5 reacts and lets the round go on, and one that draws 0.8 reacts and ends it. Bots
  // further on in the map thus react less often.
  for (const auto& [userId, bot] : _bots) {
    if (userId == except) continue;
    const float chance = Draw();
    const bool reacts =
        std::ranges::count(reaction.Always, bot.Personality) != 0 || chance > reaction.Chance;
    if (!reacts) continue;
    EmojiTimer(reaction.Delay, reaction.Spread, userId, GetRandomEmotion(reaction.Emotions));
    if ((reaction.DrawsAgainToStop ? Draw() : chance) > 0.75f) break;
  }
}

void BotEmojiController::OnPlayerJoined(const LobbyPeerSummary& peer) {
  React({.Always = {BotPersonality::Spammer, BotPersonality::Talkative},
         .Chance = 0.2f,
         .Emotions = _greeting,
         .Delay = 1,
         .Spread = 1},
        peer.PlayerProfile.UserId);
}

void BotEmojiController::OnPlayerLeft(int64_t userId, bool /*hostLeft*/) {
  React({.Always = {BotPersonality::Toxic, BotPersonality::Spammer},
         .Chance = 0.2f,
         .Emotions = _lost,
         .Delay = 1,
         .Spread = 1,
         .DrawsAgainToStop = true},
        userId);
}

void BotEmojiController::OnLobbyStatusChanged(PartyLobbyState state) {
  if (state != PartyLobbyState::ReadyForChoosingSpells) return;
  React({.Always = {BotPersonality::Toxic, BotPersonality::Talkative},
         .Chance = 0.3f,
         .Emotions = _ready,
         .Delay = 0.5f,
         .Spread = 1.5f},
        std::nullopt);
}

void BotEmojiController::OnEmotionReceived(int64_t senderId, EmotionType emotion) {
  if (emotion == EmotionType::None || !IsDefined(emotion)) {
    return _log.Error(
        fmt::format("Unknown emotion {} from {}", static_cast<int>(emotion), senderId));
  }
  for (const auto& [userId, bot] : _bots) {
    const BotPersonality kind = bot.Personality;
    if (userId == senderId || kind == BotPersonality::Mute) continue;
    const float chance = Draw();
    std::optional<EmotionType> answer;
    // Spammers take this branch too and leave it without an answer. With a draw of 0.5, Talkative
    // answers Hello with Hello and Toxic with TongueOut; for another emotion a Spammer needs more
    // than 0.75 to repeat it, and the others more than 0.35 for one of `_ready`.
    if (emotion == EmotionType::Hello) {
      if (kind == BotPersonality::Talkative && chance > 0.35f) answer = EmotionType::Hello;
      if (kind == BotPersonality::Toxic && chance > 0.35f) answer = EmotionType::TongueOut;
    } else if (kind == BotPersonality::Spammer) {
      if (chance > 0.75f) answer = emotion;
    } else if (chance > 0.35f) {
      answer = GetRandomEmotion(_ready);
    }
    if (!answer) continue;
    EmojiTimer(1, 1.5f, userId, *answer);
    if (Draw() > 0.75f) break;
  }
}

// Starts the countdown to Deactivate before looking at the result, so the bots fall silent after
// 15 seconds even when the rankings are too short. An earlier countdown is stopped first, so one
// runs at a time.
void BotEmojiController::OnVictoryPanelOpened(const MatchResultLobbyEvent& result) {
  _podiumDeactivation.Stop();
  _podiumDeactivation = CoroutineController::Instance().StartChildCoroutine(
      CoroutineController::Wait(PodiumSeconds, Bind(this, &BotEmojiController::Deactivate)));
  const std::vector<int64_t>& rankings = result.Rankings;
  if (rankings.size() < 2) return;
  // The server's list of durations may be short; a clear win is then not told.
  const std::vector<int64_t>& durations = result.Durations;
  if (durations.size() < 2) _log.Error("The result holds no durations of the first two.");
  const bool isClearWin = durations.size() >= 2 && durations[0] - durations[1] > 5000;
  for (const auto& [userId, bot] : _bots) {
    if (bot.Personality == BotPersonality::Mute || Draw() <= 0.35f) continue;
    const auto found = std::ranges::find(rankings, userId);
    if (found == rankings.end()) {
      _log.Error(fmt::format("Could not find {} in rankings list.", userId));
      continue;
    }
    // Places count from 0: in rankings 7, 12, 9 the bot 9 has place 2 and draws from `_lost`, as
    // does place 3. From place 4 on, bots send nothing.
    const auto place = found - rankings.begin();
    if (place == 0) {
      EmojiTimer(1, 1.5f, userId,
                 isClearWin ? GetRandomEmotion(_clearWinEmojis) : GetRandomEmotion(_winEmojis));
    } else if (place == 1) {
      EmojiTimer(1, 1.5f, userId, GetRandomEmotion(_secondPlace));
    } else if (place <= 3) {
      EmojiTimer(1, 1.5f, userId, GetRandomEmotion(_lost));
    }
  }
}

void BotEmojiController::OnEmojiAnimationStarted(PlayerHolderManager& holder,
                                                 EmotionType /*emotion*/) {
  const int64_t userId = holder.GetUserId();
  bool* isPlaying = _isBotPlayingAnimation.Find(userId);
  if (!isPlaying || !holder.PlayerSkeletonAnimation) return;
  *isPlaying = true;
  const Handle<ui::SkeletonGraphic> skeleton = holder.PlayerSkeletonAnimation;
  // The listener must remove itself, but its subscription exists only once Subscribe has returned;
  // the shared slot lets the closure read it later.
  auto listener = std::make_shared<Subscription>();
  *listener = skeleton->Tracks().Completed.Subscribe(this, [this, userId, skeleton, listener] {
    // Looked up anew, because the bot may have been removed while it played.
    if (bool* flag = _isBotPlayingAnimation.Find(userId)) *flag = false;
    if (skeleton) skeleton->Tracks().Completed.Unsubscribe(*listener);
  });
}

// Waits run on under the overlay: one that ends meanwhile is dropped in Send, and one that ends
// after the closing can still send.
void BotEmojiController::OnLoadingOverlayOpened() {
  _blockEmojis = true;
  _log.Error("Loading overlay. Blocking emojis.");
}

void BotEmojiController::OnLoadingOverlayClosed() {
  _blockEmojis = false;
  _log.Error("Loading overlay closed. Allowing emojis.");
}

}  // namespace zubo
