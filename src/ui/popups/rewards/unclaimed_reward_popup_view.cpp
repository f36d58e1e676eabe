/*
 * Turns the rewards handed to Open into flat rows for the list and claims them all with one
 * request. Open puts FillRows off until after a fixed update, and FillRows keeps two lists: one
 * row per thing to show, and the whole rewards to apply once the server agrees. The list then asks
 * for its cells by index. List and slider can drive one another, but one direction is linked at a
 * time, chosen by the area that was pressed last.
 */
#include "ui/popups/rewards/unclaimed_reward_popup_view.h"

#include <limits>

#include "engine/text/localization.h"
#include "engine/ui/slider.h"
#include "foundation/coroutine_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {

void UnclaimedRewardPopupView::OnStart() { FindLayouter(); }

void UnclaimedRewardPopupView::FindLayouter() {
  _contentLayouter = _list;
  // Read before FillRows alters the padding. FillRows subtracts from this figure and not from the
  // current padding, so repeated openings don't narrow it further and further.
  _defaultRightPadding = static_cast<int32_t>(_contentLayouter->Padding.Right);
}

void UnclaimedRewardPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  const auto* unclaimed = params.TryAs<UnclaimedRewardsPopupParams>();
  // Parameters of another type leave the rows as they were.
  if (!unclaimed) return;
  // The map is captured by value, so the delayed call doesn't need the parameters to be alive
  // still.
  CoroutineController::DoAfterFixedUpdate(
      this, [this, rewards = unclaimed->UnclaimedRewards] { FillRows(rewards); });
}

void UnclaimedRewardPopupView::FillRows(const OrderedMap<UnclaimedRewardKey, Reward>& rewards) {
  // Covers a filling that comes before OnStart, when the layouter is still null.
  if (!_contentLayouter) FindLayouter();
  using Self = UnclaimedRewardPopupView;
  // Taking the handler off before adding it keeps a second opening from running it twice for one
  // press.
  _contentArea->MouseDown.Unsubscribe(WhileEnabled(this), &Self::OnContentAreaMouseDowned);
  _contentArea->MouseDown.Subscribe(WhileEnabled(this), &Self::OnContentAreaMouseDowned);
  _sliderArea->MouseDown.Unsubscribe(WhileEnabled(this), &Self::OnSliderAreaMouseDowned);
  _sliderArea->MouseDown.Subscribe(WhileEnabled(this), &Self::OnSliderAreaMouseDowned);

  // Both lists start again, so that rewards shown at an earlier opening are applied no second time.
  _unclaimedRewards.clear();
  _collectedRewards.clear();
  _isClaiming = false;
  for (const auto& [key, reward] : rewards) {
    // Leaderboard keys are asked for their sub-identifier; for other sources -1 stands for none.
    const int32_t sub =
        key.RewardSource == RewardSource::Leaderboard ? key.GetSourceSubIdentifier<int32_t>() : -1;
    // One reward can give several rows. Two rewards with three and two things make five rows,
    // which is enough for the slider, but two entries in _collectedRewards.
    for (RewardInfo& line : GetInfos(reward)) {
      _unclaimedRewards.push_back({std::move(line), key.RewardSource, sub});
    }
    _collectedRewards.push_back(reward);
  }

  const bool showsSlider = static_cast<int>(_unclaimedRewards.size()) >= SliderRowCount;
  _sliderScroller->Host().SetActive(showsSlider);
  const float thickness = ui::BoxOf(_sliderScroller->Host()).Size().x;
  // Without the slider the rows take over its width and 10 more. With a default of 60 and a
  // thickness of 40.7, the cast drops the fraction and the padding becomes 60 - 40 - 10 = 10.
  _contentLayouter->Padding.Right =
      static_cast<float>(showsSlider ? _defaultRightPadding
                                     : _defaultRightPadding - static_cast<int32_t>(thickness) - 10);
  _list->ReloadData();
}

ui::ListCell& UnclaimedRewardPopupView::GetCellView(ui::ListView& list, int dataIndex) {
  UnclaimedRewardItem& cell = list.TakeCell(_cellTemplate);
  const UnclaimedReward& row = _unclaimedRewards.at(static_cast<size_t>(dataIndex));
  cell.SetData(row.RewardInfo, row.RewardSource, row.SubIdentifyer);
  return cell;
}

void UnclaimedRewardPopupView::OnClaimAllClicked() {
  if (_isClaiming) return _log.Debug("The claim is under way", "OnClaimAllClicked");
  _isClaiming = true;
  // Subscribed before the request goes out, so the answer can't arrive unheard. The handler
  // removes itself, which makes one subscription serve one claim.
  GameClient::AllUnclaimedRewardsClaimed.Subscribe(
      this, &UnclaimedRewardPopupView::OnAllUnclaimedRewardsClaimed);
  Client::Game()->ClaimAllUnclaimedRewards();
}

void UnclaimedRewardPopupView::OnAllUnclaimedRewardsClaimed(OpResult result,
                                                            const Reward* /*reward*/) {
  GameClient::AllUnclaimedRewardsClaimed.Unsubscribe(
      this, &UnclaimedRewardPopupView::OnAllUnclaimedRewardsClaimed);
  _isClaiming = false;
  // On failure the popup stays open with its rows, and since the flag is already down the player
  // can press again.
  if (result != OpResult::Success) {
    _log.Warning(fmt::format("Claim failed: {}", result), "OnAllUnclaimedRewardsClaimed");
    Nav::Notification()->Register(GeneralInformationNotificationParams(
        {}, Localization::Translate("GeneralInformations/UnclaimedReward/Title"),
        Localization::Translate("GeneralInformations/UnclaimedReward/Description"),
        NavigationType::Queue));
    return;
  }
  // The rewards are applied from _collectedRewards as part of the closing; the reward that comes
  // with the answer is not used.
  Nav::Popup()->CloseAndDo(Bind(this, [this] {
    for (const Reward& reward : _collectedRewards) Client::Game()->ClaimReward(reward);
    _collectedRewards.clear();
    _unclaimedRewards.clear();
  }));
}

void UnclaimedRewardPopupView::OnContentAreaMouseDowned() {
  // The slider's link is cut before the list's is made. With both in place, each would answer the
  // other's movement. exchange gives the old flag and sets the new one, so a repeated press here
  // changes nothing.
  if (std::exchange(_isSliderLinked, false)) {
    _sliderScroller->Changed.Unsubscribe(this,
                                         &UnclaimedRewardPopupView::OnSliderScrollerValueChanged);
  }
  if (std::exchange(_isListLinked, true)) return;
  _list->View().Scrolled.Subscribe(this, &UnclaimedRewardPopupView::OnScrolledContent);
}

void UnclaimedRewardPopupView::OnSliderAreaMouseDowned() {
  // Stops what is left of a flick, which would otherwise carry the list away from the place the
  // slider sets.
  _list->View().SetVelocity({0, 0});
  if (std::exchange(_isListLinked, false)) {
    _list->View().Scrolled.Unsubscribe(this, &UnclaimedRewardPopupView::OnScrolledContent);
  }
  if (std::exchange(_isSliderLinked, true)) return;
  _sliderScroller->Changed.Subscribe(this, &UnclaimedRewardPopupView::OnSliderScrollerValueChanged);
}

void UnclaimedRewardPopupView::OnSliderScrollerValueChanged(float value) {
  // The two scales run in opposite directions: a slider value of 0.25 puts the list at 0.75, where
  // 1 is the top.
  _list->View().SetNormalizedPosition(ui::Axis::Y, 1 - value);
}

// For floats, min() is the smallest positive normal number, not the most negative one, so the test
// catches zero and next to nothing else.
void UnclaimedRewardPopupView::OnScrolledContent(Vec2 position) {
  // The very bottom, position 0, is left alone.
  if (std::abs(position.y) <= std::numeric_limits<float>::min()) return;
  _sliderScroller->SetValue(1 - position.y);
}

}  // namespace zubo
