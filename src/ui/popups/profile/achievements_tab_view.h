// The achievements tab of the profile popup: the achievements that the player has reached,
// grouped by their tier from five stars down, five to a row, with a bubble that tells what one is.
#pragma once

#include <optional>
#include <variant>

#include "engine/ui/list_view.h"
#include "models/enums/quest_enums.h"
#include "ui/popups/profile/profile_popup_view.h"
#include "ui_framework/widgets/tooltip_view.h"

namespace engine::ui {
class Image;
class Label;
class Slider;
class StackLayout;
}  // namespace engine::ui

namespace zubo {

class AchievementItem;
class PointerEventTracker;

// The entries of the tab's list.
struct TitleData {
  std::string TitleText;
  bool operator==(const TitleData&) const = default;
};
struct HeaderData {
  int32_t AchievedCount = 0;
  int32_t TotalPossibleAchievementsCount = 0;
  int32_t StarCount = 0;
  bool operator==(const HeaderData&) const = default;
};
struct AchievementRowData {
  static constexpr size_t MostPerRow = 5;
  std::vector<AchievementId> Achievements;
  bool operator==(const AchievementRowData&) const = default;
};
struct AchievementPaddingData {
  float Padding = 15;
  bool operator==(const AchievementPaddingData&) const = default;
};
using AchiementPanelItemData =
    std::variant<TitleData, HeaderData, AchievementRowData, AchievementPaddingData>;

// Tells what the card last tapped stands for, above or below it.
class ProfileToolTip : public TooltipView {
 public:
  void OnAchievementClicked(AchievementItem& item, AchievementId id);
  // Puts the bubble on the other side of the card once the card has crossed the tooltip's middle.
  void UpdatePosition();

  Handle<ui::Label> AchievementName;
  Handle<ui::Label> Description;
  Handle<AchievementItem> LastAchievementItem;
  Vec2 Shifting{0, 0};
  Vec2 Gap{0, 24};

 private:
  void OnCreate() override;
  void OnStart() override;
  bool IsItemInUpperHalf() const;

  AchievementId _achievementId{};
  bool _wasItemInUpperHalf = false;
};

class AchievementsTabView : public ProfilePopupTabView, public ui::ListSource {
 public:
  // The names of the enumeration, none included.
  static int AchievementIdCount();
  // The list for `progresses`, the tiers reached by achievement, of the player named.
  static std::vector<AchiementPanelItemData> BuildScrollData(
      const OrderedMap<AchievementId, uint8_t>& progresses, const std::string& userName);

  void Initialize(const DetailedPlayerProfile& profile) override;

  int GetNumberOfCells() override { return static_cast<int>(_scrollData.size()); }
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  Handle<ui::ListView> List;
  Handle<ProfileToolTip> ToolTip;
  // The scroll bar, shown when the list is longer than its view.
  Handle<ui::Slider> Slider;
  Handle<PointerEventTracker> ContentArea;
  Handle<PointerEventTracker> SliderArea;
  float TitleCellSize = 90;
  float HeaderCellSize = 80;
  float RowCellSize = 170;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void BuildContent();
  // The list and the bar follow each other one way at a time: the one last touched leads.
  void OnContentAreaMouseDowned();
  void OnSliderAreaMouseDowned();
  void OnScrolledContent(Vec2 position);
  void OnSliderValueChanged(float value);
  void StopFollowing();

  std::vector<AchiementPanelItemData> _scrollData;
  DetailedPlayerProfile _detailedPlayerProfile;
  // The list's padding on the bar's side, which it gives up while the bar is hidden.
  std::optional<float> _defaultRightPadding;
  bool _isSliderLeading = false;
  bool _isListLeading = false;
  const QenLog _log{"AchievementsTabView", DebugLevels::Info};
};

}  // namespace zubo
