// The stone of one stage on the map, with the stars that were won there.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/campaign/campaign_progress.h"

namespace engine::ui {
class Box;
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class StageItem final : public Component {
 public:
  // Its button is named after the level, as "Stage13Button".
  static StageItem& Build(Object& parent, int level);

  // A stage without progress is locked.
  void SetData(Color color, int stage, const Sprite& sprite,
               const std::optional<CampaignProgress>& progress);
  int StageNumber() const { return _stageNumber; }

  Handle<ui::Button> Button;

 private:
  void SetStarCount(int count);
  void OnButtonStateChanged();

  // First, middle and last.
  std::array<Handle<ui::Box>, 3> _starPositions;
  Handle<ui::Image> _stageButton;
  Handle<ui::Label> _stageNumberText;
  int _stageNumber = 1;
  bool _isEnlarged = false;
};

}  // namespace zubo
