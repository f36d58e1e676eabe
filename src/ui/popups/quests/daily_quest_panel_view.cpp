/*
 * Shows the day's quests with their rewards, the reward for finishing them all, and the time left.
 * A set of quests arrives through DailyQuestRegistered, is copied into CurrentDailyQuest and is
 * spread over reusable rows, each of which knows its own reward key. Claims go out through
 * Client::Game(), and the answers come back on the shared GameClient::QuestRewardClaimed event, so
 * each listener picks out its own by key. A coroutine redraws the countdown and, once time is up,
 * keeps prompting the controller to check for a new set.
 */
#include "ui/popups/quests/daily_quest_panel_view.h"

#include <fmt/format.h>

#include "app_services/assets_container.h"
#include "app_services/bundles/assets_in_disk.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/coroutine_controller.h"
#include "models/messages/reward_messages.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_controller.h"
#include "progression/quests/quest_icons.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/push_button.h"

namespace zubo {
namespace {

constexpr int HighestShown = 99;
// Half a second, so that the shown time never lags a full second behind because of the polling.
constexpr float CountdownStep = 0.5f;

std::string BadgeText(int count) {
  if (count <= 0) return std::to_string(count);
  return fmt::format("{}{}", std::min(count, HighestShown), count > HighestShown ? "+" : "");
}

// Reads the shared parameters, so a text with a target needs SetProgressTarget called just before
// it.
std::string Translate(const std::string& term) {
  const ZuBo* root = ZuBo::Instance();
  if (root && root->LocalizationParameters) {
    return Localization::Translate(term, *root->LocalizationParameters);
  }
  return Localization::Translate(term);
}

void SetProgressTarget(std::uint32_t target) {
  const ZuBo* root = ZuBo::Instance();
  if (root && root->LocalizationParameters) {
    root->LocalizationParameters->Set("ProgressTarget", static_cast<std::int64_t>(target));
  }
}

// Gives null when the game root or its quest controller does not exist; callers have to test for
// it.
QuestController* Quests() {
  ZuBo* root = ZuBo::Instance();
  return root && root->QuestController ? root->QuestController.Get() : nullptr;
}

void ShowIcon(ui::Image& image, const RewardInfo& info) {
  image.SetSprite(info.IconSprite);
  image.SetTint(info.IconTint);
}

}  // namespace

// Whole days are dropped by the % 24: 93,909 seconds are 26 hours, 5 minutes and 9 seconds, and
// show as 2:05:09. The cast cuts off any fraction of a second.
std::string FormatQuestCountdown(TimeSpan left) {
  const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
  const std::int64_t hours = seconds / 3600 % 24;
  const std::int64_t minutes = seconds / 60 % 60;
  return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds % 60);
}

// Fills the row for one quest and can be called again on the same row, so each part that an
// earlier quest may have changed is set anew. The type is written zubo::QuestProgress because the
// label member QuestProgress hides the plain name in here.
void QuestItem::Set(const std::shared_ptr<zubo::QuestProgress>& quest, const QuestRewardKey& key) {
  _key = key;
  // The row may still be waiting for the answer to a claim of its former quest, which must not
  // touch the new one.
  _awaitingReply.Renew();
  QuestIcon->SetTint(Color{0, 0, 0, 1});
  if (AssetsInDisk::Instance) {
    AssetsInDisk::Instance->LoadTexture(QuestIcons::QuestIconName(NameOf(quest->Id)), *QuestIcon);
  }
  QuestType->SetText(Translate(fmt::format("Quest/QuestType/{}", quest->Category)));
  // Has to come before the description is translated, since that text takes its target from the
  // shared parameters.
  SetProgressTarget(quest->Task().TargetValue);
  QuestDescription->SetText(Translate(fmt::format("Quest/{}_Desc", quest->Id)));
  const bool completed = quest->IsCompleted();
  QuestProgress->SetText(completed
                             ? Translate("Quest/Completed")
                             : fmt::format("{} / {}", quest->Progress, quest->Task().TargetValue));
  QuestProgress->SetTint(completed ? AssetsContainer::QuestCompletedColor
                                   : AssetsContainer::QuestInProgressColor);
  const auto infos = GetInfos(quest->Reward);
  // Emptied when the quest has no reward, so that a tap on the icon cannot raise the reward of an
  // earlier quest.
  _rewardInfo = infos.empty() ? std::nullopt : std::optional(infos.front());
  if (_rewardInfo) {
    RewardAmount->SetText(std::to_string(_rewardInfo->Amount));
    RewardAmountButton->SetText(std::to_string(_rewardInfo->Amount));
    ShowIcon(*RewardImage, *_rewardInfo);
    ShowIcon(*RewardImageButton, *_rewardInfo);
  }
  // The claimed case hides this whole parent, so a reused row needs it back before the cases
  // below.
  ButtonParent->SetActive(true);
  if (completed) {
    QuestIconBorder->SetTint(IconCompletedColor);
    Background->SetTint(BgCompletedColor);
  } else {
    QuestIconBorder->SetTint(IconInProgressColor);
    Background->SetTint(BgInProgressColor);
  }
  // Done before the cases are told apart, so that only a completed and unclaimed quest ends up
  // with a handler, and with just one.
  ClaimButton->Clicked.UnsubscribeAll(this);
  if (completed && quest->IsClaimed) {
    ClaimButton->SetInteractable(false);
    ButtonParent->SetActive(false);
    RewardParent->SetActive(false);
    ClaimedText->SetActive(true);
  } else if (completed) {
    ClaimButton->SetInteractable(true);
    ClaimButton->Host().SetActive(true);
    RewardParent->SetActive(false);
    ClaimedText->SetActive(false);
    ClaimButton->Clicked.Subscribe(this, &QuestItem::OnClaimClicked);
  } else {
    // In progress, the button's own object is hidden while its parent stays active, and the reward
    // pill takes its place.
    ClaimButton->SetInteractable(false);
    ClaimButton->Host().SetActive(false);
    RewardParent->SetActive(true);
    ClaimedText->SetActive(false);
  }
}

void QuestItem::OnRewardIconClicked() {
  if (_rewardInfo && RewardIconClicked.SubscriberCount() > 0) {
    RewardIconClicked.Raise(RewardImage->Host(), *_rewardInfo);
  }
}

void QuestItem::OnDisable() {
  if (QuestIcon) {
    QuestIcon->SetTint(Color{0, 0, 0, 1});
    AssetsInDisk::UnloadTexture(*QuestIcon);
  }
}

// Sends the claim and locks the button until an answer comes. Renewing the trackable before
// subscribing keeps a second try after a failure from leaving two listeners.
void QuestItem::OnClaimClicked() {
  Client::Game()->ClaimQuestReward(_key);
  ClaimButton->SetInteractable(false);
  _awaitingReply.Renew();
  GameClient::QuestRewardClaimed.Subscribe(
      &_awaitingReply, [this](OpResult r, auto* response) { OnClaimReply(r, response); });
}

// A failed claim comes without a response, and gives the button back, so that the player can try
// again.
void QuestItem::OnClaimReply(OpResult result, const QuestRewardClaimResponse* response) {
  if (!response) {
    // A success without a response changes nothing: the button stays locked and the row goes on
    // listening.
    if (result != OpResult::Success) ClaimButton->SetInteractable(true);
    return;
  }
  // The event is shared by all rows and by the daily reward, so an answer with another key is
  // passed over and the wait goes on.
  if (!(response->QuestKey == _key)) return;
  _awaitingReply.Renew();
  ClaimButton->SetInteractable(false);
  ButtonParent->SetActive(false);
  ClaimedText->SetActive(true);
}

// Draws the whole page from one set. It runs for each newly registered set and again from
// OnEnable, which passes CurrentDailyQuest itself, so the copy below may be an assignment to
// itself.
void DailyQuestPanelView::SetDailyQuestItems(const DailyQuest& dailyQuest) {
  CurrentDailyQuest = dailyQuest;
  _awaitingReply.Renew();
  const auto& quests = dailyQuest.Quests;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    // Rows are built only when a set needs more than there are, and are kept for later sets.
    // Without a template nothing can be added, so the quest is skipped.
    if (i >= _rows.size()) {
      if (!QuestRowTemplate) {
        _log.Error("Quest row template does not have a QuestItem.");
        continue;
      }
      _rows.emplace_back(QuestRowTemplate(*QuestContainer));
    }
    _rows[i]->Host().SetActive(true);
    // The position in the set is the key's index. With three quests the rows use 0, 1 and 2, and
    // index 3 stands for the reward of the whole set.
    _rows[i]->Set(quests[i], QuestRewardKey(true, static_cast<std::uint8_t>(i)));
  }
  // Rows of a longer set that came before would keep their old quests and buttons.
  for (std::size_t i = quests.size(); i < _rows.size(); ++i) _rows[i]->Host().SetActive(false);

  const auto infos = GetInfos(dailyQuest.Reward);
  // Sits ahead of each early return, so that only the completed case below leaves a handler on the
  // button.
  DailyRewardClaimButton->Clicked.UnsubscribeAll(this);
  if (infos.empty()) {
    _log.Error("Daily quest does not have any rewards.");
    DailyRewardClaimButton->Host().SetActive(false);
    DailyRewardDescription->SetActive(true);
    DailyRewardContainer->SetActive(false);
    DailyRewardAmountText->Host().SetActive(false);
    DailyRewardIcon->Host().SetActive(false);
    return;
  }
  DailyRewardClaimButton->Host().SetActive(true);
  RewardClaimedMarker->SetActive(false);
  DailyRewardContainer->SetActive(true);
  _dailyReward = infos.front();
  DailyRewardAmountText->SetText(std::to_string(_dailyReward->Amount));
  ShowIcon(*DailyRewardIcon, *_dailyReward);
  // Tested before completion, because a claimed set must not offer its button again even though
  // its quests are done.
  if (dailyQuest.IsClaimed) {
    DailyRewardClaimButton->SetInteractable(false);
    DailyRewardClaimButton->Host().SetActive(false);
    DailyRewardContainer->SetActive(false);
    RewardClaimedMarker->SetActive(true);
    DailyRewardDescription->SetActive(true);
    return;
  }
  // The hint and the button take turns: the button shows only while the reward can be claimed.
  if (dailyQuest.IsCompleted()) {
    DailyRewardClaimButton->SetInteractable(true);
    DailyRewardClaimButton->Host().SetActive(true);
    DailyRewardDescription->SetActive(false);
    DailyRewardClaimButton->Clicked.Subscribe(this,
                                              &DailyQuestPanelView::OnDailyRewardClaimClicked);
    return;
  }
  DailyRewardClaimButton->Host().SetActive(false);
  DailyRewardDescription->SetActive(true);
  DailyRewardClaimButton->SetInteractable(false);
}

void DailyQuestPanelView::OnDailyQuestRewardClicked() {
  if (_dailyReward && DailyQuestRewardClicked.SubscriberCount() > 0) {
    DailyQuestRewardClicked.Raise(DailyRewardIcon->Host(), *_dailyReward);
  }
}

// The stored count never falls below zero, while the counter is shown for positive counts only. A
// count of 120 is stored as 120 and shown as "99+".
void DailyQuestPanelView::SetUnclaimedQuestRewardCount(int count) {
  _unclaimedQuestRewardCount = std::max(count, 0);
  UnclaimedQuestRewardCounter->SetActive(count > 0);
  UnclaimedQuestRewardText->SetText(BadgeText(count > 0 ? _unclaimedQuestRewardCount : count));
}

void DailyQuestPanelView::SetUnclaimedAchievementRewardCount(int count) {
  _unclaimedAchievementRewardCount = std::max(count, 0);
  UnclaimedAchievementRewardCounter->SetActive(count > 0);
  UnclaimedAchievementRewardText->SetText(
      BadgeText(count > 0 ? _unclaimedAchievementRewardCount : count));
}

void DailyQuestPanelView::OnEnable() {
  if (CurrentDailyQuest) SetDailyQuestItems(*CurrentDailyQuest);
  ZuBo* root = ZuBo::Instance();
  if (QuestController* quests = Quests()) {
    // The events report changes only, so the present count is read once by hand.
    SetUnclaimedQuestRewardCount(quests->UnclaimedRewardCount());
    quests->UnclaimedRewardCountChanged.Subscribe(
        WhileEnabled(this), [this](int count, int) { SetUnclaimedQuestRewardCount(count); });
    quests->DailyQuestExpired.Subscribe(WhileEnabled(this), [] {});
    quests->DailyQuestRegistered.Subscribe(
        WhileEnabled(this), [this](const DailyQuest& daily) { SetDailyQuestItems(daily); });
  }
  if (root && root->AchievementController) {
    // Read once, at enabling; later changes reach this counter through AchievementsPanelView,
    // which is given the same badge.
    SetUnclaimedAchievementRewardCount(root->AchievementController->UnclaimedRewardCount());
  }
  ZuBo::GameFocusChanged.Subscribe(WhileEnabled(this), &DailyQuestPanelView::OnGameFocusChanged);
  if (!_countdown.IsRunning()) StartCountdown();
}

// The loop is stopped while the game is in the background and started anew on return. The handle
// is cleared first, so two loops never write the same label.
void DailyQuestPanelView::OnGameFocusChanged(bool hasFocus, float /*secondsAway*/) {
  _countdown.Stop();
  _countdown = nullptr;
  if (hasFocus) StartCountdown();
}

void DailyQuestPanelView::OnDailyRewardClaimClicked() {
  if (!CurrentDailyQuest) return;
  // The index after the last quest means the reward of the whole set, which is 3 for three quests.
  const QuestRewardKey key(true, static_cast<std::uint8_t>(CurrentDailyQuest->Quests.size()));
  Client::Game()->ClaimQuestReward(key);
  DailyRewardClaimButton->SetInteractable(false);
  _awaitingReply.Renew();
  GameClient::QuestRewardClaimed.Subscribe(
      &_awaitingReply, [this](OpResult r, auto* response) { OnDailyRewardReply(r, response); });
}

// The claimed mark waits for the server: a refused claim gives the button back instead.
void DailyQuestPanelView::OnDailyRewardReply(OpResult result,
                                             const QuestRewardClaimResponse* response) {
  if (!CurrentDailyQuest) return;
  const std::size_t count = CurrentDailyQuest->Quests.size();
  if (!response) {
    if (result != OpResult::Success) DailyRewardClaimButton->SetInteractable(true);
    return;
  }
  // Answers for single quests arrive here too; they carry an index below count and are ignored.
  if (!response->QuestKey.IsDailyQuest() || response->QuestKey.Index() != count) return;
  _awaitingReply.Renew();
  DailyRewardClaimButton->SetInteractable(false);
  DailyRewardClaimButton->Host().SetActive(false);
  DailyRewardContainer->SetActive(false);
  RewardClaimedMarker->SetActive(true);
  DailyRewardDescription->SetActive(true);
  // Kept in the panel's own copy, because OnEnable draws from it: without this the claim button
  // would come back when the page is opened again.
  CurrentDailyQuest->IsClaimed = true;
  Client::Game()->MarkQuestClaimed(response->QuestKey);
}

// The routine is bound to the panel's enabled period, which is why OnEnable checks whether it
// still runs and starts it if not.
void DailyQuestPanelView::StartCountdown() {
  _countdown =
      RoutineHandle::Start(Countdown(), CoroutineController::Instance().Life(), EnabledPeriod());
}

// Never ends by itself; it stops through its handle or with the periods it was started for. The
// controller is looked up on each pass, as it may be absent, and then the time counts as zero.
Routine DailyQuestPanelView::Countdown() {
  while (true) {
    QuestController* quests = Quests();
    const TimeSpan left = TimeSpan::FromMilliseconds(quests ? quests->DailyQuestTimer() : 0);
    if (left.TotalSeconds() > 0) {
      CountdownText->SetText(FormatQuestCountdown(left));
      CountdownText->SetTint(Color{1, 1, 1, 1});
    } else {
      CountdownText->SetText("00:00:00");
      CountdownText->SetTint(Color{1, 0, 0, 1});
      // Asked again on each pass while the time is up, so every half second. The new quests
      // themselves come through DailyQuestRegistered.
      if (quests) quests->ForceCheckDailyQuestTimer();
    }
    co_await RealSeconds(CountdownStep);
  }
}

}  // namespace zubo
