/*
 * Fills one calendar cell from a reward row and a day index, and styles it by comparing that index
 * with the account's current day. AssignRewardObject rebuilds the picture and gathers its
 * graphics, then ShowStatus uses that list to fade the days gone by. A tap raises a static event
 * that carries the cell, and listeners read the row back from it.
 */
#include "ui/popups/rewards/daily_reward_item.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "progression/rewards/daily_reward_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"

namespace zubo {
namespace {

constexpr Color White{1, 1, 1, 1};

struct CalendarColors {
  Color Claimed = DailyRewardController::DefaultClaimedColor;
  Color NextClaims = DailyRewardController::DefaultNextClaimsColor;
};

// Those of the controller that keeps them, or their defaults when the scene has none.
CalendarColors Calendar() {
  const DailyRewardController* controller = Object::FindInScene<DailyRewardController>();
  if (!controller) return {};
  return {controller->ClaimedColor(), controller->NextClaimsColor()};
}

}  // namespace

void DailyRewardItem::OnStart() { _button = Host().Find<ui::Button>(); }

void DailyRewardItem::AssignRewardObject(const zubo::RewardInfo& row, int day, bool isPreview) {
  _rewardInfo = row;
  _claimAmountText->Host().SetActive(true);
  _claimAmountText->SetText(std::to_string(row.Amount));

  // The loop ends only at a count of 0, so it relies on DestroyNow removing the child at once.
  while (_rewardObject->ChildCount() > 0) {
    _rewardObject->Child(_rewardObject->ChildCount() - 1).DestroyNow();
  }
  if (!row.IconSprite) {
    _rewardObject->SetActive(true);
    _rewardImageSlot->Host().SetActive(false);
    if (row.IconObject) {
      Object& icon = row.IconObject(*_rewardObject);
      const float scale = isPreview ? PreviewObjectScale : DayObjectScale;
      // The callback holds a handle and tests it, because refilling the cell can destroy the icon
      // before it runs.
      CoroutineController::DoAfterFixedUpdate(Forever, [icon = Handle<Object>(icon), scale] {
        if (!icon) return;
        icon->SetLocalPosition({0, 0});
        icon->SetLocalScale(scale);
      });
    }
    // Gathered after the icon is made, so that its images are in the list that ShowStatus fades.
    for (ui::Image* image : _rewardObject->FindAllInChildren<ui::Image>()) {
      _rewardImage.emplace_back(*image);
    }
  } else {
    _rewardObject->SetActive(false);
    _rewardImageSlot->Host().SetActive(true);
    _rewardImageSlot->SetSprite(row.IconSprite);
    _rewardImageSlot->KeepsAspect = true;
    const bool isTicket = row.IconSprite == AssetsContainer::TicketIcon();
    // Only the ticket icon takes the row's tint; any other sprite goes back to white, whatever the
    // cell showed before.
    _rewardImageSlot->SetTint(isTicket ? row.IconTint : White);
    _rewardImage.emplace_back(*_rewardImageSlot);
  }

  _collectedCheckMark->SetActive(false);
  _claimAmountText->SetTint(White);
  // Must follow the two resets above, since a past day turns the check mark on and tints the
  // amount again, and must precede the clearing of the list that it fades.
  ShowStatus(day);
  _rewardImage.clear();
}

void DailyRewardItem::ShowStatus(int day) {
  // Both numbers count from 0. With today at 4, day 3 reads as claimed, 4 as today, 5 as tomorrow,
  // and 6 as a numbered day with the parameter 7. Today returns early and keeps the border tint
  // that the cell was built with.
  const int today = Client::AccountInfo.DailyRewardDay;
  if (day == today)
    return _claimStatusText->SetText(Localization::Translate("DailyReward/DailyRewardToday"));

  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  parameters.Set("Day", day + 1);
  _claimStatusText->SetText(Localization::Translate("DailyReward/DailyRewardDay", parameters));
  const CalendarColors calendar = Calendar();
  if (day < today) {
    for (const Handle<ui::Graphic>& graphic : _rewardImage) {
      if (graphic) graphic->SetAlpha(ClaimedAlpha);
    }
    _claimStatusText->SetText(Localization::Translate("DailyReward/Claimed"));
    _claimAmountText->SetTint(ClaimedAmountColor);
    _roundedBorderImage->SetTint(calendar.Claimed);
    _claimStatusText->SetTint(calendar.Claimed);
    _collectedCheckMark->SetActive(true);
    return;
  }
  _roundedBorderImage->SetTint(calendar.NextClaims);
  _claimStatusText->SetTint(calendar.NextClaims);
  if (day == today + 1) {
    _claimStatusText->SetText(Localization::Translate("DailyReward/DailyRewardTomorrow"));
  }
}

void DailyRewardItem::OnClicked() {
  // Blocks further taps for half a second; the handle is tested because OnStart may find no
  // button.
  if (_button) _button->SetInteractable(false);
  EquipmentRewardItemSelected.Raise(Host(), *this);
  CoroutineController::DoAfterGivenTime(ReenableSeconds, this, [this] {
    if (_button) _button->SetInteractable(true);
  });
}

// Resets the amount only; the picture and status stay until the next AssignRewardObject.
void DailyRewardItem::Clear() { _claimAmountText->SetText("1"); }

}  // namespace zubo
