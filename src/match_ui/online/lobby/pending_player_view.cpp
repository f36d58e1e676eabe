/*
 * Runs an endless wave over a row of elements: one rises and falls, then the next one starts.
 * OnEnable starts the routine, and HideView stops it before making the host inactive. The two
 * share _currentTween, which stays set while the routine waits for an element and lets it go on
 * once emptied.
 */
#include "match_ui/online/lobby/pending_player_view.h"

#include "engine/ui/box.h"
#include "foundation/coroutine_controller.h"

namespace zubo {
namespace {

// Where a hidden marker's elements are left, whatever the height of the bounce.
constexpr float HiddenLift = 20;

}  // namespace

void PendingPlayerView::OnCreate() {
  if (!_bouncingElementList.empty()) {
    // The first element's height serves as the resting height of them all.
    _anchoredPositionY = _bouncingElementList.front()->AnchoredPosition().y;
  }
}

void PendingPlayerView::OnEnable() {
  _bounce = CoroutineController::Instance().StartChildCoroutine(Bounce());
}

Routine PendingPlayerView::Bounce() {
  if (_bouncingElementList.empty()) co_return;
  for (size_t next = 0;; next = (next + 1) % _bouncingElementList.size()) {
    const Handle<ui::Box> element = _bouncingElementList[next];
    _currentTween = Tween::MoveAnchoredY(*element, _anchoredPositionY + _bounceHeight, _upTime)
                        .Ease(Ease::InOutBack)
                        .OnComplete(this, [this, element] {
                          Tween::MoveAnchoredY(*element, _anchoredPositionY, _downTime)
                              .Ease(Ease::InOutBack)
                              .OnComplete(this, [this] { _currentTween.reset(); });
                        });
    while (_currentTween) co_await NextFrame();
  }
}

void PendingPlayerView::HideView() {
  if (!Host().IsActive()) return;
  CoroutineController::Instance().StopChildCoroutine(_bounce);
  if (_currentTween) _currentTween->Cancel();
  _currentTween.reset();
  for (const Handle<ui::Box>& element : _bouncingElementList) {
    element->SetAnchoredPosition({element->AnchoredPosition().x, _anchoredPositionY + HiddenLift});
  }
  Host().SetActive(false);
}

}  // namespace zubo
