/*
 * Drives the popup in which spells are chosen before an online race, from its opening animation to
 * its countdown and its recovery after a lost connection. Open picks the events to listen to and
 * hides the parts, OnOpened fades the background and starts the count if the lobby is already
 * choosing, and OnOpeningFaded then brings in the title and timer. The choosing manager is
 * activated once the timer has grown in, or at once by RestartCountdown. A disconnect or lost
 * focus stops the count, and a timely rejoin or regained focus works it out again from the
 * server's clock.
 */
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"

#include <cmath>

#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/overlays/spell_overlay_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.1f;
constexpr float GrowSeconds = 0.7f;
constexpr float TickSeconds = 0.3f;

DateTime SpellChoosingEndDate() {
  return Client::PartyLobby ? Client::PartyLobby->LobbySummary->SpellChoosingEndDate
                            : DateTime::MinValue();
}

std::optional<PartyLobbyState> LobbyState() {
  if (!Client::PartyLobby) return std::nullopt;
  return Client::PartyLobby->LobbySummary->PartyLobbyState;
}

// Shrinks an element away, then springs it in.
Tween PopIn(Object& element, Ease ease, Action onShown = {}) {
  const Handle<Object> object = element;
  // The returned tween covers the shrink alone; the grow is started from its completion, and
  // onShown runs after the grow. Activating in between makes an element hidden by Open first
  // appear at scale zero.
  return Tween::Scale(object, 0, ShrinkSeconds)
      .OnComplete(object.Get(), [object, ease, onShown = std::move(onShown)] {
        object->SetActive(true);
        Tween grow = Tween::Scale(object, 1, GrowSeconds).Ease(ease);
        if (onShown) grow.OnComplete(object.Get(), onShown);
      });
}

}  // namespace

// Taken once at creation, because the arrow's entrance moves it to 0 and Open needs the original
// height to put it back.
void ChooseSpellsPopupView::OnCreate() { _arrowRestingY = _arrowImage->AnchoredPosition().y; }

void ChooseSpellsPopupView::OnEnable() {
  ZuBo::GameFocusChanged.Subscribe(WhileEnabled(this), [this](bool hasFocus, float /*away*/) {
    if (hasFocus) {
      _log.Debug("***Focus gained");
      RestartCountdown();
    } else {
      _log.Debug("***Focus lost");
      StopCountdown();
    }
  });
}

void ChooseSpellsPopupView::Open(const PopupParams& params) {
  if (Client::Game() && !Client::Game()->HasConnectionError()) {
    ListenToLobbyState();
    Client::Game()->ConnectionStatusChanged.Subscribe(
        &_connectionEvent, [this](ConnectionStatus status) { OnConnectionStatusChanged(status); });
  } else {
    ListenForRejoin();
  }
  for (Object* element : {&*_title, &_timer->Host(), &_background->Host(), &_noCardsTitle->Host(),
                          &_arrowImage->Host()}) {
    element->SetActive(false);
  }
  _arrowImage->SetAlpha(0);
  _zuvu->IsVisible = false;
  const auto* debug = dynamic_cast<const ChooseSpellsPopupParams*>(&params);
  _isDebug = debug && debug->Debug;
  PopupView::Open(params);
  _arrowImage->SetAnchoredPosition({_arrowImage->AnchoredPosition().x, _arrowRestingY});
  _zuvu->Tracks().Clear(0);
}

void ChooseSpellsPopupView::ListenForRejoin() {
  _rejoinEvent.Renew();
  const ZuBo* const root = ZuBo::Instance();
  if (!root || !root->PartyLobbyController) return;
  root->PartyLobbyController->LocalPlayerRejoinedToMatch.Subscribe(
      &_rejoinEvent, [this] { OnLocalPlayerRejoinedToMatch(); });
}

void ChooseSpellsPopupView::ListenToLobbyState() {
  _lobbyStateEvent.Renew();
  LobbyClient::LobbyStatusChanged.Subscribe(
      &_lobbyStateEvent, [this](PartyLobbyState state) { OnLobbyStatusChanged(state); });
}

void ChooseSpellsPopupView::OnOpened() {
  PopupView::OnOpened();
  _timerText->SetText(std::to_string(Client::GameConfig.SpellChoosingDuration));
  _background->SetTint({0, 0, 0, 0});
  _background->Host().SetActive(true);
  Screen::SetMaySleep(false);
  _log.Info("Sleep timeout set to NeverSleep -1", "OnOpened");
  const auto fade = [this](float alpha) { _background->SetTint({0, 0, 0, alpha}); };
  _backgroundTween = Tween::Value(this, 0, _backgroundAlpha, FadeSeconds, fade)
                         .Ease(Ease::OutCirc)
                         .OnComplete(this, &ChooseSpellsPopupView::OnOpeningFaded);
  if (_isDebug) return;

  StopCountdown();
  // Without a lobby the state is empty and equals neither value, so no count starts here. When the
  // lobby is only ready, the count waits for OnLobbyStatusChanged to report ChoosingSpells.
  const std::optional<PartyLobbyState> state = LobbyState();
  if (state == PartyLobbyState::ChoosingSpells) {
    RestartCountdown();
  } else if (state == PartyLobbyState::ReadyForChoosingSpells) {
    Client::PartyLobby->ReadyForSpellChoosing();
  }
}

void ChooseSpellsPopupView::OnOpeningFaded() {
  if (Client::AccountInfo.SpellDeck.empty()) {
    _noCardsTitleTween = PopIn(_noCardsTitle->Host(), Ease::OutBack);
    _zuvu->IsVisible = true;
    _zuvu->Tracks().Set(0, "ZuvuEntry", false);
    _zuvu->Tracks().Queue(0, "ZuvuIdle", true);
    ShowTimer(*_noCardsTimerTransform);
  } else {
    _titleTextTween = PopIn(*_title, Ease::OutBack);
    _arrowImage->Host().SetActive(true);
    // The arrow is active but still transparent after Open. It waits a second, then fades in over
    // 0.75 seconds while its one-second move to 0 is still under way.
    _arrowTween = Tween::DelayedCall(this, 1, [this] {
      Tween::MoveAnchoredY(_arrowImage, 0, 1).Ease(Ease::OutBack);
      Tween::Alpha(_arrowImage, 1, 0.75f).Ease(Ease::InOutCirc);
    });
    _arrowTween.InRealTime();
    ShowTimer(*_defaultTimerTransform);
  }
}

void ChooseSpellsPopupView::ShowTimer(const ui::Box& place) {
  ui::Box& timer = *_timer;
  timer.SetAnchors(place.AnchorMin(), place.AnchorMax());
  timer.SetAnchoredPosition(place.AnchoredPosition());
  timer.Host().SetLocalRotation(place.Host().LocalRotation());
  _timerTextTween = PopIn(timer.Host(), Ease::InCubic,
                          Bind(this, [this] { ChooseSpellsManager->Host().SetActive(true); }));
}

void ChooseSpellsPopupView::ArrowFadeOut() { Tween::Alpha(_arrowImage, 0, FadeSeconds); }

void ChooseSpellsPopupView::SetSpellOverlay(SpellOverlayManager& overlay) {
  ChooseSpellsManager->_spellOverlay = overlay.SpellOverlay;
  ChooseSpellsManager->_spellOverlayManager = overlay;
}

// An opening that is still under way ends at once: cut short, it would leave the timer hidden for
// good.
void ChooseSpellsPopupView::RestartCountdown() {
  StopCountdown();
  // The braces copy the four handles before the first Finish, so a tween that a completion stores
  // in one of these fields during the loop is not finished here.
  for (const Tween& tween :
       {_backgroundTween, _noCardsTitleTween, _titleTextTween, _timerTextTween}) {
    tween.Finish();
  }
  ChooseSpellsManager->Host().SetActive(true);
  StartCountdown();
}

void ChooseSpellsPopupView::StartCountdown() {
  _countdown = CoroutineController::Instance().StartChildCoroutine(Countdown());
  // With a second or less left it has already ended, and must not count as running.
  if (!_countdown.IsRunning()) _countdown = nullptr;
}

void ChooseSpellsPopupView::StopCountdown() { std::exchange(_countdown, nullptr).Stop(); }

void ChooseSpellsPopupView::SetSecondsLeft(int32_t seconds) {
  _secondsLeft = seconds;
  _timerText->SetText(std::to_string(seconds));
}

// Starts the ticks, while Tick lowers the number 0.3 seconds after each start. From 3, ticks start
// at 1, 2 and 3 seconds, and the number becomes 2, 1 and 0 at 1.3, 2.3 and 3.3; the test after the
// third tick still sees 1 and ends the loop.
Routine ChooseSpellsPopupView::Countdown() {
  const DateTime now = Client::ServerTimeNow();
  const DateTime endDate = SpellChoosingEndDate();
  // Only a resumed count starts on a part of a second; a fresh one starts on a whole second.
  float remainder = 0;
  // A count begun without a usable end resumes towards its own finish time instead of starting at
  // the full duration again. A lobby end that has arrived since then takes precedence.
  if (_fallbackFinishTime && endDate == DateTime::MinValue()) {
    _log.Debug("Recalculated");
    // The clamp keeps the value within int32_t, as casting a double outside that range is
    // undefined behaviour.
    const double gap =
        std::clamp((*_fallbackFinishTime - now).TotalSeconds(), -1.0, double{INT32_MAX});
    _secondsLeft = static_cast<int32_t>(std::trunc(gap));
    // With 7.4 seconds to go the label shows 7 and the first wait is 0.4 seconds, after which
    // ticks fall on whole seconds of the remaining time.
    remainder = static_cast<float>(gap - _secondsLeft);
    _timerText->SetText(std::to_string(std::max(_secondsLeft, 0)));
  } else {
    // An end that is unknown lies two thousand years back, beyond any count of seconds.
    const double gap = std::clamp((endDate - now).TotalSeconds(), -1.0, double{INT32_MAX});
    _secondsLeft = static_cast<int32_t>(std::trunc(gap));
    if (_secondsLeft <= 0) {
      _secondsLeft = Client::GameConfig.SpellChoosingDuration;
      // Kept so that a restart after lost focus or a reconnection can go on from here; OnClosed
      // clears it, which gives the next opening a fresh count.
      _fallbackFinishTime = now + TimeSpan::FromSeconds(_secondsLeft);
    } else {
      _timerText->SetText(std::to_string(_secondsLeft));
    }
  }
  // The test runs before the tick's decrement lands, so N shows N, N-1, ..., 0.
  while (_secondsLeft > 1) {
    if (remainder != 0) {
      co_await RealSeconds(std::exchange(remainder, 0.f));
    } else {
      co_await RealSeconds(1);
    }
    Tick();
  }
  _countdown = nullptr;
}

void ChooseSpellsPopupView::Tick() {
  const Handle<Object> timer = _timerText->Host();
  // The number changes at the peak of the swell. Each half takes 0.3 seconds, so the pulse is over
  // before the next one-second wait ends.
  Tween::Scale(timer, 2, TickSeconds)
      .Ease(Ease::InBack)
      .InRealTime()
      .OnComplete(this, [this, timer] {
        Tween::Scale(timer, 1, TickSeconds).Ease(Ease::OutExpo).InRealTime();
        SetSecondsLeft(_secondsLeft - 1);
        Audio::Play(_secondsLeft == 0 ? "PvP_CountdownLast" : "PvP_Countdown");
      });
}

void ChooseSpellsPopupView::OnLobbyStatusChanged(PartyLobbyState state) {
  _log.Debug(fmt::format("OnLobbyStatusChanged {}", NameOf(state)));
  // A repeated report must not start a second routine beside the running one, as both would lower
  // the same number.
  if (state == PartyLobbyState::ChoosingSpells && !_countdown) StartCountdown();
}

// The connection subscription is kept, so a later disconnect is handled the same way. Lobby
// changes are ignored until the rejoin, which subscribes to them again.
void ChooseSpellsPopupView::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  ListenForRejoin();
  _lobbyStateEvent.Renew();
  StopCountdown();
}

void ChooseSpellsPopupView::OnLocalPlayerRejoinedToMatch() {
  _rejoinEvent.Renew();
  // An optional without a value compares less than any state, so an unknown lobby keeps the popup
  // open and restarts the count.
  if (LobbyState() > PartyLobbyState::ChoosingSpells) {
    StopCountdown();
    Nav::Popup()->Close();
    return;
  }
  ListenToLobbyState();
  RestartCountdown();
}

void ChooseSpellsPopupView::OnClosed() {
  PopupView::OnClosed();
  _lobbyStateEvent.Renew();
  _connectionEvent.Renew();
  ChooseSpellsManager->Host().SetActive(false);
  ChooseSpellsPopupClosed.Raise(SpellChoosingEndDate());
  _fallbackFinishTime.reset();
}

}  // namespace zubo
