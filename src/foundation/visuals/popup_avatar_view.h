// Beside a skeleton: plays the mascot's list of animations each time its popup shows.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_player.h"
#include "foundation/prelude.h"

namespace zubo {

class PopupAvatarView final : public Component {
 public:
  struct AnimationProperties {
    std::string AnimationName;
    bool IsLoops = false;
    float DelayTime = 0;
  };

  // If named, it is played unseen first, to undo what the last showing left behind.
  std::string ClearAnimationName;
  std::vector<AnimationProperties> Animations;

  void Enable() { Host().SetActive(true); }
  void Disable() { Host().SetActive(false); }
  // Queues the list on track 0.
  static void SetAgain(SkeletonPlayer& skeleton, const std::vector<AnimationProperties>& list);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnCompleted(const TrackEvent& entry);
  void Appear();
};

}  // namespace zubo
