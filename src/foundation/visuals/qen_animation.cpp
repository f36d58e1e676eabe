/*
 * Keeps one scale tween in a slot that the caller owns, so successive calls for an object must
 * pass the same slot to replace each other.
 */
#include "foundation/visuals/qen_animation.h"

namespace zubo {

void QenAnimation::Scale(Object& object, std::optional<Tween>& descr, Vec2 from, Vec2 to,
                         float scaleTime, Ease easing, float delay, AnimationTypes animationType,
                         Action actionToInvokeAfterScale) {
  if (animationType == AnimationTypes::Open) {
    // Scaled before it is activated, so the object does not show at its old size, even during the
    // delay.
    object.SetLocalScale(from);
    object.SetActive(true);
  }
  if (descr) descr->Cancel();
  descr = Tween::Value(object, from, to, scaleTime,
                       [&object](Vec2 scale) { object.SetLocalScale(scale); })
              .Ease(easing)
              .Delay(delay)
              .OnComplete(&object,
                          [&object, animationType, after = std::move(actionToInvokeAfterScale)] {
                            // Closed before the action runs, so the action finds the object
                            // inactive.
                            if (animationType == AnimationTypes::Close) object.SetActive(false);
                            if (after) after();
                          });
}

void QenAnimation::CancelTween(const std::optional<Tween>& descr) {
  if (descr) {
    descr->Cancel();
  } else {
    QenLog("QenAnimation", DebugLevels::Debug).Error("The tween handle must not be null");
  }
}

}  // namespace zubo
