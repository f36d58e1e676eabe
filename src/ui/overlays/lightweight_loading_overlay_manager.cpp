/*
 * Slides a dark band up to open and fades the whole view out to close. Whether it is open is read
 * from the view's active flag, so it counts as open from the start of the slide until the fade has
 * ended.
 */
#include "ui/overlays/lightweight_loading_overlay_manager.h"

#include "engine/ui/group.h"

namespace zubo {
namespace {

constexpr float HiddenBandY = -770;
constexpr float ShownBandY = -340;
constexpr float SlideSeconds = 0.15f;
constexpr float FadeSeconds = 0.3f;

}  // namespace

void LightweightLoadingOverlayManager::Open(Action openAction) {
  if (IsOpen()) return RunIfSet(openAction);

  LightweightLoadingOverlayView->SetActive(true);
  _halfBlacken->SetLocalPosition({_halfBlacken->LocalPosition().x, HiddenBandY});
  _sliding = Tween::MoveLocalY(_halfBlacken, ShownBandY, SlideSeconds).InRealTime();
  _sliding.OnComplete(this, [this, openAction = std::move(openAction)] {
    _caption->SetActive(true);
    Opened.Raise();
    RunIfSet(openAction);
  });
}

// A quick load lets one animation overtake another. The earlier stops, but still reports.
void LightweightLoadingOverlayManager::Close(Action closeAction) {
  // The slide ends first: its completion shows the caption and raises `Opened`, which has to come
  // before `Closed`.
  _sliding.Finish();
  // Completing an earlier fade switches the view off, so the check below then runs the new action
  // at once.
  _fading.CancelWithCompletion();
  if (!IsOpen()) return RunIfSet(closeAction);

  CallOnUpdate(1);
  _fading = Tween::Value(this, 1, 0, FadeSeconds, [this](float fade) { CallOnUpdate(fade); });
  _fading.InRealTime().OnComplete(this, [this, closeAction = std::move(closeAction)] {
    LightweightLoadingOverlayView->SetActive(false);
    // Made opaque again while hidden, since `Open` does not touch the alpha.
    CallOnUpdate(1);
    _caption->SetActive(false);
    Closed.Raise();
    RunIfSet(closeAction);
  });
}

void LightweightLoadingOverlayManager::CallOnUpdate(float fade) { _group->SetAlpha(fade); }

}  // namespace zubo
