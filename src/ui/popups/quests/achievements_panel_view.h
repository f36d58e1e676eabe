// The achievements page of the quests popup: every achievement of the player as a card in a grid,
// the claimable ones first, then those in progress, then those whose every tier is claimed.
#pragma once

#include "engine/ui/list_view.h"
#include "foundation/prelude.h"
#include "models/quests/achievement.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
using kit::PushButton;

// The profile popup has cards of these names of its own.
namespace quests {

enum class AchievementState : std::uint8_t { InProgress = 0, Completed = 1, Claimed = 2 };

class AchievementItem : public Component {
 public:
  static constexpr int StarCount = 5;

  void SetData(AchievementId id);
  AchievementState State() const { return _state; }
  void SetState(AchievementState state);
  void SetStars(int completed, int nextClaimed);

  Handle<Object> Container;
  std::vector<Handle<ui::Image>> Stars;
  Handle<ui::Image> Background;
  Handle<ui::Image> IconBorder;
  Handle<ui::Image> Icon;
  Handle<ui::Image> RewardImage;
  Handle<ui::Image> RewardImageButton;
  Handle<ui::Label> RewardText;
  Handle<ui::Label> RewardAmount;
  Handle<ui::Label> RewardAmountButton;
  Handle<PushButton> ClaimButton;
  Handle<Object> RewardParent;
  Handle<Object> ButtonParent;
  Handle<Object> ClaimedTextParent;
  Handle<Object> ProgressTextParent;
  Handle<ui::Label> ProgressText;
  Handle<ui::Label> GoalText;
  Handle<ui::Label> Title;
  Handle<ui::Label> Description;
  std::string CompleteStar;
  std::string IncompleteStar;
  Color ActiveBorder;
  Color InactiveBorder;
  Color ActiveStar;
  Color InactiveStar;
  Color ButtonText;
  Color CompletedAccent;
  Color InProgressAccent;

 private:
  void OnDisable() override;
  void OnClaimClicked();

  AchievementState _state = AchievementState::InProgress;
  AchievementId _id{};
};

class AchievementRowItem : public ui::ListCell {
 public:
  // Cards past the end of the list are hidden, so that none keeps an old achievement's button.
  void SetData(const std::vector<AchievementId>& list, int start);

  std::vector<Handle<AchievementItem>> AchievementItems;
};

class AchievementsPanelView : public Component, public ui::ListSource {
 public:
  static constexpr float CellHeight = 175;

  void Refresh();
  // The ids in their order on the page.
  static std::vector<AchievementId> Ordered();

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  Handle<ui::ListView> Scroller;
  ui::CellTemplate<AchievementRowItem> RowTemplate;
  Handle<Object> Badge;
  Handle<ui::Label> BadgeText;
  std::vector<AchievementId> Achievements;
  int NumberOfCellsPerRow = 4;

 private:
  void OnEnable() override;
  void OnUnclaimedRewardCountChanged(int count, int oldCount);
};

}  // namespace quests
}  // namespace zubo
