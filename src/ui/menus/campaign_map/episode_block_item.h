// The clouds that shut the way from one episode into the next.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace engine::ui {
class Box;
class Group;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class EpisodeBlockItem final : public Component {
 public:
  static EpisodeBlockItem& Build(Object& parent);

  // The episode that the clouds stand at the end of.
  void SetEpisode(EpisodeType episode);
  void SetAlreadyUnlocked(bool isUnlocked) { Host().SetActive(!isUnlocked); }
  // Parts the clouds, and hides the block.
  void Unlock(Action afterUnlock);
  void Lock();

 private:
  void OnEnable() override { Lock(); }

  // From top to bottom.
  std::array<Handle<ui::Box>, 4> _clouds;
  Handle<ui::Group> _group;
  Handle<ui::Image> _sign;
  Handle<ui::Label> _signText;
};

}  // namespace zubo
