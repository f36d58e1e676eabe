#include "ui/popups/rewards/daily_reward_popup_view.h"

#include "engine/ui/button.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/menus/reward_info.h"
#include "ui/popups/rewards/daily_reward_item.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

// The first display row of a day's reward, or none, with the reason in the log, for a day that
// the calendar lacks or a reward that has nothing to show.
std::optional<RewardInfo> FirstRowOfDay(int day, const QenLog& log) {
  const std::vector<Reward>& calendar = Client::GameConfig.DailyRewards;
  if (day < 0 || static_cast<size_t>(day) >= calendar.size()) {
    log.Error(fmt::format("The calendar has {} days, and no day {}", calendar.size(), day + 1),
              "Open");
    return std::nullopt;
  }
  std::vector<RewardInfo> rows = GetInfos(calendar[static_cast<size_t>(day)]);
  if (rows.empty()) {
    log.Error(fmt::format("The reward of day {} has nothing to show", day + 1), "Open");
    return std::nullopt;
  }
  return std::move(rows.front());
}

}  // namespace

void DailyRewardPopupView::Open(const PopupParams& params) {
  const int today = Client::AccountInfo.DailyRewardDay;
  for (int day = 0; day < DayCount; ++day) {
    const std::optional<RewardInfo> row = FirstRowOfDay(day, _log);
    if (!row) continue;
    DailyRewardItem& cell = _dayCellTemplate(*_dailyRewardItemsContainer, day);
    cell.AssignRewardObject(*row, day, false);
    _dailyRewards.emplace_back(cell);
  }
  const std::optional<RewardInfo> preview = FirstRowOfDay(today, _log);
  _previewingDailyRewardItem->Host().SetActive(preview.has_value());
  if (preview) _previewingDailyRewardItem->AssignRewardObject(*preview, today, true);
  _claimButton->SetInteractable(true);
  PopupView::Open(params);
}

void DailyRewardPopupView::OnClaimButtonClicked() {
  // Listening first, since a refusal on the client's side comes within the call.
  GameClient::DailyRewardClaimed.Subscribe(this, &DailyRewardPopupView::OnDailyRewardClaimed);
  _claimButton->SetInteractable(false);
  Client::Game()->ClaimDailyReward();
}

void DailyRewardPopupView::OnDailyRewardClaimed(OpResult /*result*/, const Reward* /*reward*/) {
  GameClient::DailyRewardClaimed.Unsubscribe(this, &DailyRewardPopupView::OnDailyRewardClaimed);
  _log.Warning("Claimed daily reward", "OnDailyRewardClaimed.");
  Nav::Popup()->Close(ContentType::DailyRewardPopup);
  _log.Warning("After popup close.", "OnDailyRewardClaimed.");
}

void DailyRewardPopupView::OnDisable() {
  PopupView::OnDisable();
  for (const Handle<DailyRewardItem>& cell : _dailyRewards) {
    if (cell) cell->Host().DestroyNow();
  }
  _dailyRewards.clear();
  if (_previewingDailyRewardItem) _previewingDailyRewardItem->Clear();
}

}  // namespace zubo
