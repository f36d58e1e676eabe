// One day of the daily reward calendar: what it gives, and whether it is claimed, today or to come.
#pragma once

#include "foundation/prelude.h"
#include "ui/menus/reward_info.h"

namespace engine::ui {
class Button;
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class DailyRewardItem : public Component {
 public:
  static constexpr float ClaimedAlpha = 0.26f;
  static constexpr Color ClaimedAmountColor{0.22352941f, 0.27058825f, 0.29803923f, 1};
  static constexpr float PreviewObjectScale = 1.35f;
  static constexpr float DayObjectScale = 0.8f;
  static constexpr float ReenableSeconds = 0.5f;

  // With the cell's object and the cell, whenever any cell is tapped.
  static inline Event<Object&, DailyRewardItem&> EquipmentRewardItemSelected;

  void AssignRewardObject(const zubo::RewardInfo& row, int day, bool isPreview);
  void OnClicked();
  void Clear();

  const zubo::RewardInfo& RewardInfo() const { return _rewardInfo; }

  Handle<ui::Image> _roundedBorderImage;
  Handle<ui::Image> _rewardImageSlot;
  Handle<Object> _rewardObject;
  Handle<Object> _collectedCheckMark;
  Handle<ui::Label> _claimStatusText;
  Handle<ui::Label> _claimAmountText;

 private:
  void OnStart() override;

  void ShowStatus(int day);

  zubo::RewardInfo _rewardInfo;
  // The cell's reward graphics while it is filled.
  std::vector<Handle<ui::Graphic>> _rewardImage;
  Handle<ui::Button> _button;
};

}  // namespace zubo
