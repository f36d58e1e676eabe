// Gives the player a few seconds before an online race to take two spells along.
#pragma once

#include "race/online/match_screen_events.h"
#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Box;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace engine::ui

namespace zubo {

class ChooseSpellsManager;
class SpellOverlayManager;
enum class ConnectionStatus : int32_t;
enum class PartyLobbyState : uint8_t;

class ChooseSpellsPopupView final : public PopupView {
 public:
  // With the end of the choosing time; the least date when that is not known.
  static inline Event<DateTime>& ChooseSpellsPopupClosed =
      MatchScreenEvents::ChooseSpellsPopupClosed;

  static ChooseSpellsPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void OnOpened() override;
  void OnClosed() override;
  // Once the last card has left the fan.
  void ArrowFadeOut();
  // The overlay that takes the chosen spells to the race HUD.
  void SetSpellOverlay(SpellOverlayManager& overlay);

  Handle<zubo::ChooseSpellsManager> ChooseSpellsManager;
  bool IsCountingDown() const { return static_cast<bool>(_countdown); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override { StopCountdown(); }
  void OnOpeningFaded();
  void ShowTimer(const ui::Box& place);
  void RestartCountdown();
  void StopCountdown();
  void StartCountdown();
  Routine Countdown();
  void Tick();
  void OnLobbyStatusChanged(PartyLobbyState state);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnLocalPlayerRejoinedToMatch();
  void ListenToLobbyState();
  void ListenForRejoin();
  void SetSecondsLeft(int32_t seconds);

  Handle<ui::Image> _background;
  float _backgroundAlpha = 0.8f;
  // The title's ribbon pops in with the title on it.
  Handle<Object> _title;
  Handle<ui::Label> _titleText;
  // The clock plate that the count stands on, placed and popped in as one with it.
  Handle<ui::Box> _timer;
  Handle<ui::Label> _timerText;
  Handle<ui::Label> _noCardsTitle;
  Handle<ui::SkeletonGraphic> _zuvu;
  Handle<ui::Image> _arrowImage;
  Handle<ui::Box> _noCardsTimerTransform;
  Handle<ui::Box> _defaultTimerTransform;
  float _arrowRestingY = 0;
  RoutineHandle _countdown;
  Tween _backgroundTween;
  Tween _noCardsTitleTween;
  Tween _titleTextTween;
  Tween _timerTextTween;
  Tween _arrowTween;
  std::optional<DateTime> _fallbackFinishTime;
  int32_t _secondsLeft = 0;
  friend class ChooseSpellsPopupBuilder;
  bool _isDebug = false;
  // Each owns the subscriptions of its name.
  Trackable _lobbyStateEvent;
  Trackable _connectionEvent;
  Trackable _rejoinEvent;
  const QenLog _log{"ChooseSpellsPopupView", DebugLevels::Info};
};

}  // namespace zubo
