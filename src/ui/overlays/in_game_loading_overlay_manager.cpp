/*
 * Grows the clock view to open it, shrinks it to close it, and turns the hands in between. Both
 * directions share `_scaling`, and `_isOpen` flips as an animation starts, so the flag tells which
 * way the view is heading while the events and callbacks wait for the end.
 */
#include "ui/overlays/in_game_loading_overlay_manager.h"

namespace zubo {
namespace {

constexpr float OpeningSeconds = 0.3f;
constexpr float ClosingSeconds = 0.2f;
constexpr float ClosedScale = 0.3f;

void TurnClockwise(Object& hand, float degrees) {
  // The wrap keeps the angle within one turn: a hand at 5 degrees turned by 8 reaches -3, which
  // becomes 357.
  hand.SetLocalRotation(Repeat(hand.LocalRotation() - degrees, 360));
}

}  // namespace

// A quick answer lets one animation overtake the other. The earlier stops, but still reports.
void InGameLoadingOverlayManager::Open(Action openAction) {
  _hourspeed = Random::Shared().Range(7.5f, 8.5f);
  _minuteSpeed = Random::Shared().Range(9.0f, 12.0f);
  // A closing still under way is ended first, because its completion switches the view off. Its
  // callback may itself open the overlay, so `_isOpen` is read again afterwards.
  if (!_isOpen) _scaling.CancelWithCompletion();
  if (_isOpen) return RunIfSet(openAction);

  _isOpen = true;
  InGameLoadingOverlayView->SetActive(true);
  InGameLoadingOverlayView->SetLocalScale(0);
  _scaling = Tween::Scale(InGameLoadingOverlayView, 1, OpeningSeconds).Ease(Ease::OutBack);
  _scaling.InRealTime().OnComplete(this, [this, openAction = std::move(openAction)] {
    Opened.Raise();
    RunIfSet(openAction);
  });
}

void InGameLoadingOverlayManager::Close(Action closeAction) {
  if (_isOpen) _scaling.CancelWithCompletion();
  if (!_isOpen) return RunIfSet(closeAction);

  _isOpen = false;
  _scaling = Tween::Scale(InGameLoadingOverlayView, ClosedScale, ClosingSeconds).Ease(Ease::InBack);
  _scaling.InRealTime().OnComplete(this, [this, closeAction = std::move(closeAction)] {
    InGameLoadingOverlayView->SetActive(false);
    Closed.Raise();
    RunIfSet(closeAction);
  });
}

void InGameLoadingOverlayManager::OnFrame() {
  if (!_isOpen) return;
  TurnClockwise(*_hourPart, _hourspeed);
  TurnClockwise(*_minutePart, _minuteSpeed);
}

}  // namespace zubo
