/*
 * Enabling either queues the list at once or first plays the clearing animation hidden, whose
 * completion leads to Appear. Disabling hides the skeleton and empties its tracks.
 */
#include "foundation/visuals/popup_avatar_view.h"

namespace zubo {

void PopupAvatarView::OnEnable() {
  auto& skeleton = Host().Get<SkeletonPlayer>();
  if (ClearAnimationName.empty()) {
    skeleton.Tracks().ClearAll();
    return Appear();
  }
  skeleton.IsVisible = false;
  // Subscribed before the animation is set, so that its completion cannot be missed.
  skeleton.Tracks().Completed.Subscribe(WhileEnabled(this), &PopupAvatarView::OnCompleted);
  skeleton.Tracks().Set(0, ClearAnimationName, false);
}

void PopupAvatarView::OnDisable() {
  auto* skeleton = Host().Find<SkeletonPlayer>();
  if (!skeleton) return;
  skeleton->IsVisible = false;
  skeleton->Tracks().ClearAll();
}

void PopupAvatarView::OnCompleted(const TrackEvent& entry) {
  if (entry.Name == ClearAnimationName) Appear();
}

void PopupAvatarView::Appear() {
  auto& skeleton = Host().Get<SkeletonPlayer>();
  // Without this, an animation in the list with the clearing animation's name would call Appear
  // again on completing, and queue the list twice.
  skeleton.Tracks().Completed.Unsubscribe(WhileEnabled(this), &PopupAvatarView::OnCompleted);
  skeleton.IsVisible = true;
  SetAgain(skeleton, Animations);
}

void PopupAvatarView::SetAgain(SkeletonPlayer& skeleton,
                               const std::vector<AnimationProperties>& list) {
  for (const AnimationProperties& entry : list) {
    skeleton.Tracks().Queue(0, entry.AnimationName, entry.IsLoops, entry.DelayTime);
  }
}

}  // namespace zubo
