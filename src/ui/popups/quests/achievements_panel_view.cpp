/*
 * Turns the account's achievement data into a sorted grid of cards and sends claims to the server.
 * Ordered builds one flat list of ids, Refresh stores it and has the scroller reload, and the
 * scroller then pulls rows through GetNumberOfCells and GetCellView, which give each card its id.
 * A card reads its progress from Client::AccountInfo again whenever it is filled or clicked. A
 * claim is only sent from here: the grid is rebuilt when the controller raises AchievementClaimed.
 */
#include "ui/popups/quests/achievements_panel_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app_services/bundles/assets_in_disk.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/coroutine_controller.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_icons.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/push_button.h"
#include "ui/menus/reward_info.h"

namespace zubo::quests {
namespace {

constexpr int HighestShown = 99;
constexpr int ClaimableFirst = 0;
// The gap must stay wider than the rest of the key: a claimable entry at 0 percent reaches 100,000
// plus its id, still far below 1,000,000.
constexpr int InProgressAfter = 1'000'000;
// Same as the width of 0 percent, (100 - 0) * 1000, so progress without a finite percentage sorts
// with achievements not yet begun.
constexpr int UnknownWidth = 100'000;

// The localization parameters are shared, so the target has to be set right before the translation
// that reads it.
std::string Describe(AchievementId id, std::uint32_t target) {
  ZuBo* root = ZuBo::Instance();
  const std::string term = fmt::format("Achievement/{}_Desc", id);
  if (!root || !root->LocalizationParameters) return Localization::Translate(term);
  root->LocalizationParameters->Set("ProgressTarget", static_cast<std::int64_t>(target));
  return Localization::Translate(term, *root->LocalizationParameters);
}

int OrderKey(const AchievementProgress& progress) {
  const int group = progress.ReadyForClaim() ? ClaimableFirst : InProgressAfter;
  const float percent = progress.GetProgressPercentageInDecimal() * 100.0f;
  const int rest =
      std::isfinite(percent) ? (100 - static_cast<int>(std::trunc(percent))) * 1000 : UnknownWidth;
  return group + static_cast<int>(progress.Id) + rest;
}

}  // namespace

void AchievementItem::SetData(AchievementId id) {
  _id = id;
  Container->SetActive(id != AchievementId::None);
  const AchievementDefinition* definition = Client::GameConfig.Achievements.Find(id);
  if (id == AchievementId::None || !definition) return;
  Title->SetText(Localization::Translate(fmt::format("Achievement/{}", id)));
  Icon->SetTint(Color{0, 0, 0, 1});
  if (AssetsInDisk::Instance) {
    AssetsInDisk::Instance->LoadTexture(QuestIcons::AchievementIconName(NameOf(id)), *Icon);
  }
  const auto& completed = Client::AccountInfo.CompletedAchievements;
  // Looked up before the progress entry, because a fully claimed card is drawn from its definition
  // alone. SetStars(5, 5) then fills all five stars.
  if (std::ranges::count(completed, id) != 0) {
    SetState(AchievementState::Claimed);
    Description->SetText(Describe(id, definition->Task->TargetValue));
    SetStars(StarCount, StarCount);
    return;
  }
  const auto achievement = Client::AccountInfo.AchievementProgressses.ValueOr(id, nullptr);
  if (!achievement || !achievement->HasDefinition()) {
    Container->SetActive(false);
    return;
  }
  // A cumulative achievement counts from the very start, so an interval of 50 that begins at 100
  // is described as 150; otherwise the text says 50.
  const std::uint32_t target =
      achievement->UnclaimedInterval() +
      (definition->IsCumulative ? achievement->UnclaimedIntervalStart() : 0);
  Description->SetText(Describe(id, target));
  SetState(achievement->ReadyForClaim() ? AchievementState::Completed
                                        : AchievementState::InProgress);
  GoalText->SetText(std::to_string(achievement->DisplayTarget()));
  ProgressText->SetText(std::to_string(achievement->DisplayProgress()));
  SetStars(achievement->PreviousTargetIndex(), achievement->NextClaimIndex());
  const auto infos = GetInfos(achievement->NextReward());
  if (!infos.empty()) {
    const RewardInfo& info = infos.front();
    for (ui::Image* image : {RewardImage.Get(), RewardImageButton.Get()}) {
      image->SetSprite(info.IconSprite);
      image->SetTint(info.IconTint);
    }
    RewardAmount->SetText(std::to_string(info.Amount));
    RewardAmountButton->SetText(std::to_string(info.Amount));
  }
  // Must follow SetState, which drops the card's claim handlers. The button is enabled again here
  // because OnClaimClicked turns it off.
  if (_state == AchievementState::Completed) {
    ClaimButton->SetInteractable(true);
    ClaimButton->Clicked.Subscribe(this, &AchievementItem::OnClaimClicked);
  }
}

// The tint shows tiers reached and the sprite tiers claimed. With completed 2 and nextClaimed 1,
// stars 0 to 2 get the active tint, but only star 0 gets the complete sprite.
void AchievementItem::SetStars(int completed, int nextClaimed) {
  for (int i = 0; i < static_cast<int>(Stars.size()); ++i) {
    ui::Image& star = *Stars[static_cast<std::size_t>(i)];
    star.SetTint(i <= completed ? ActiveStar : InactiveStar);
    const bool isWon = i <= completed && i < nextClaimed;
    star.SetSprite(isWon ? CompleteStar : IncompleteStar);
  }
}

void AchievementItem::SetState(AchievementState state) {
  _state = state;
  ProgressTextParent->SetActive(state == AchievementState::InProgress);
  ClaimedTextParent->SetActive(state == AchievementState::Claimed);
  RewardParent->SetActive(state == AchievementState::InProgress);
  ButtonParent->SetActive(state == AchievementState::Completed);
  const bool reached = state != AchievementState::InProgress;
  Background->SetTint(reached ? CompletedAccent : InProgressAccent);
  IconBorder->SetTint(reached ? ActiveBorder : InactiveBorder);
  RewardText->SetTint(reached ? ActiveStar : InactiveStar);
  RewardAmount->SetTint(reached ? ButtonText : InactiveStar);
  // Leaves the button without a handler in each state, so a card that is filled again never sends
  // two claims for one click.
  ClaimButton->Clicked.UnsubscribeAll(this);
}

void AchievementItem::OnDisable() {
  if (Icon) {
    Icon->SetTint(Color{0, 0, 0, 1});
    AssetsInDisk::UnloadTexture(*Icon);
  }
}

void AchievementItem::OnClaimClicked() {
  // The progress is fetched at the click, so the key belongs to the tier that is claimable now.
  const auto achievement = Client::AccountInfo.AchievementProgressses.ValueOr(_id, nullptr);
  if (!achievement) return;
  Client::Game()->ClaimAchievementReward(achievement->NextClaimKey());
  ClaimButton->SetInteractable(false);
}

void AchievementRowItem::SetData(const std::vector<AchievementId>& list, int start) {
  for (std::size_t i = 0; i < AchievementItems.size(); ++i) {
    // With three cards a row and seven ids, row 2 starts at 6: its first card gets the last id and
    // the other two get None.
    const std::size_t index = static_cast<std::size_t>(start) + i;
    AchievementItems[i]->SetData(index < list.size() ? list[index] : AchievementId::None);
  }
}

std::vector<AchievementId> AchievementsPanelView::Ordered() {
  std::vector<std::pair<int, AchievementId>> keyed;
  for (const auto& [id, progress] : Client::AccountInfo.AchievementProgressses) {
    if (!progress->HasDefinition() || !Client::GameConfig.Achievements.Find(id)) continue;
    keyed.emplace_back(OrderKey(*progress), id);
  }
  std::ranges::sort(keyed);
  std::vector<AchievementId> ids;
  for (const auto& [key, id] : keyed) ids.push_back(id);
  // A copy, so that filtering and sorting leave the account's own list as it was.
  std::vector<AchievementId> completed = Client::AccountInfo.CompletedAchievements;
  std::erase_if(completed,
                [](AchievementId id) { return !Client::GameConfig.Achievements.Find(id); });
  std::ranges::sort(completed);
  ids.insert(ids.end(), completed.begin(), completed.end());
  return ids;
}

void AchievementsPanelView::Refresh() {
  Achievements = Ordered();
  // The reload is put off until after the fixed update; the list reads Achievements only then.
  CoroutineController::DoAfterFixedUpdate(this, [this] { Scroller->ReloadData(0); });
}

int AchievementsPanelView::GetNumberOfCells() {
  // Divided as floats and rounded up, so that a partly filled last row counts: 7 ids at 3 a row
  // give 3 rows, and an empty list gives 0. NumberOfCellsPerRow must not be zero.
  const float rows =
      static_cast<float>(Achievements.size()) / static_cast<float>(NumberOfCellsPerRow);
  return static_cast<int>(std::ceil(rows));
}

float AchievementsPanelView::GetCellViewSize(int /*dataIndex*/) { return CellHeight; }

ui::ListCell& AchievementsPanelView::GetCellView(ui::ListView& list, int dataIndex) {
  AchievementRowItem& row = list.TakeCell(RowTemplate);
  row.SetData(Achievements, dataIndex * NumberOfCellsPerRow);
  return row;
}

void AchievementsPanelView::OnEnable() {
  // Comes before the controller check, so the grid is filled even when there is no controller to
  // listen to.
  Refresh();
  ZuBo* root = ZuBo::Instance();
  if (!root || !root->AchievementController) return;
  root->AchievementController->AchievementClaimed.Subscribe(
      WhileEnabled(this), [this](AchievementProgress&) { Refresh(); });
  root->AchievementController->UnclaimedRewardCountChanged.Subscribe(
      WhileEnabled(this), &AchievementsPanelView::OnUnclaimedRewardCountChanged);
}

void AchievementsPanelView::OnUnclaimedRewardCountChanged(int count, int /*oldCount*/) {
  Badge->SetActive(count > 0);
  if (count > 0) {
    // 99 shows as "99" and 100 as "99+". At zero the badge is hidden and its old text stays.
    BadgeText->SetText(fmt::format("{}{}", std::min(count, HighestShown), count >= 100 ? "+" : ""));
  }
}

}  // namespace zubo::quests
