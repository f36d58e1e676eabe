// Lists the rewards that the server has put aside for the player, a row for each thing that each
// gives, with a slider beside the list, and claims them all at once.
#pragma once

#include "engine/ui/list_view.h"
#include "foundation/log/qen_log.h"
#include "models/economy/reward.h"
#include "models/economy/reward_keys.h"
#include "models/enums/op_result.h"
#include "models/enums/reward_enums.h"
#include "ui/menus/reward_info.h"
#include "ui/popups/rewards/unclaimed_reward_item.h"
#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Slider;
}

namespace zubo {

class PointerEventTracker;

struct UnclaimedReward {
  zubo::RewardInfo RewardInfo;
  zubo::RewardSource RewardSource = zubo::RewardSource::None;
  int32_t SubIdentifyer = -1;
};

class UnclaimedRewardPopupView : public PopupView, public ui::ListSource {
 public:
  // From this many rows on, the slider shows.
  static constexpr int SliderRowCount = 5;

  static UnclaimedRewardPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void OnClaimAllClicked();

  int GetNumberOfCells() override { return static_cast<int>(_unclaimedRewards.size()); }
  float GetCellViewSize(int /*dataIndex*/) override { return _cellTemplate.Size; }
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  // The rewards that a successful claim applies to the cached account.
  const std::vector<Reward>& CollectedRewards() const { return _collectedRewards; }

 private:
  void OnStart() override;

  void FillRows(const OrderedMap<UnclaimedRewardKey, Reward>& rewards);
  void OnAllUnclaimedRewardsClaimed(OpResult result, const Reward* reward);
  void OnContentAreaMouseDowned();
  void OnSliderAreaMouseDowned();
  void OnSliderScrollerValueChanged(float value);
  void OnScrolledContent(Vec2 position);
  void FindLayouter();

  Handle<ui::ListView> _list;
  ui::CellTemplate<UnclaimedRewardItem> _cellTemplate;
  Handle<ui::Slider> _sliderScroller;
  Handle<PointerEventTracker> _contentArea;
  Handle<PointerEventTracker> _sliderArea;
  int32_t _defaultRightPadding = 0;
  // The list keeps its rows' right padding, which leaves room for the slider.
  Handle<ui::ListView> _contentLayouter;
  std::vector<UnclaimedReward> _unclaimedRewards;
  std::vector<Reward> _collectedRewards;
  // A second press before the answer sends nothing more, so the rewards are applied once.
  bool _isClaiming = false;
  bool _isSliderLinked = false;
  bool _isListLinked = false;
  QenLog _log{"UnclaimedRewardPopupView", DebugLevels::Debug};
};

}  // namespace zubo
