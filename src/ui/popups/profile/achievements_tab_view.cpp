/*
 * Turns the achievements a player has reached into a flat list of titles, headers, rows and gaps,
 * feeds it to a recycling list view, and keeps the list, its scroll bar and a tooltip in step.
 * Initialize just stores the profile; the entries are built after a fixed update that follows
 * OnEnable, and their summed height decides whether the bar is shown. From then on either the list
 * or the bar leads, and a change of leader first drops the subscription of the other. The tooltip
 * remembers the card last clicked, so the tab can hide the bubble when that card's row is
 * recycled.
 */
#include "ui/popups/profile/achievements_tab_view.h"

#include "engine/core/enum.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/coroutine_controller.h"
#include "models/quests/achievement.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/popups/profile/achievement_cells.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

constexpr float NoAchievementsPadding = 275;
constexpr float AfterTitlePadding = 5;
constexpr float BeforeHeaderPadding = 35;
constexpr float AfterHeaderPadding = 20;
// The list needs its bar once it is longer than its view by this much.
constexpr float SliderMargin = 50;

// One set of parameters shared through the ZuBo instance, so a value must be set before the
// Translate call that reads it.
LocalizationParameters& Parameters() { return *ZuBo::Instance()->LocalizationParameters; }

}  // namespace

int AchievementsTabView::AchievementIdCount() {
  return static_cast<int>(engine::ValuesOf<AchievementId>().size());
}

std::vector<AchiementPanelItemData> AchievementsTabView::BuildScrollData(
    const OrderedMap<AchievementId, uint8_t>& progresses, const std::string& userName) {
  // Index 0 holds the achievements at tier 1, and so on up; within a tier they keep the order of
  // `progresses`.
  std::array<std::vector<AchievementId>, AchievementDefinition::TierCount> starred;
  int total = 0;
  for (const auto& [id, tier] : progresses) {
    // A tier out of range names no list of stars, and is left out.
    if (tier < 1 || tier > AchievementDefinition::TierCount) continue;
    // Counts tiers, not achievements: two achievements at tiers 3 and 1 add 4.
    total += tier;
    starred[tier - 1].push_back(id);
  }
  std::vector<AchiementPanelItemData> data;
  // True for an empty map, and also when the loop left out every entry.
  if (total <= 0) {
    Parameters().Set("PlayerID", userName);
    data.emplace_back(AchievementPaddingData{NoAchievementsPadding});
    data.emplace_back(
        TitleData{Localization::Translate("Profile/Achievements/NoAchievements", Parameters())});
    return data;
  }
  const int count = AchievementIdCount();
  Parameters().Set("CurrentAchi", std::to_string(total));
  // The maximum is counted in tiers as well, to match the total: 5 tiers and 20 achievements give
  // 100.
  Parameters().Set("MaxAchi", std::to_string(AchievementDefinition::TierCount * count));
  data.emplace_back(
      TitleData{Localization::Translate("Profile/Achievements/Completed", Parameters())});
  data.emplace_back(AchievementPaddingData{AfterTitlePadding});
  for (int tier = AchievementDefinition::TierCount; tier >= 1; --tier) {
    const std::vector<AchievementId>& ids = starred[tier - 1];
    if (ids.empty()) continue;
    data.emplace_back(AchievementPaddingData{BeforeHeaderPadding});
    // AchievedCount holds the achievements that stand at exactly this tier; those that have gone
    // higher are counted under their own header.
    data.emplace_back(HeaderData{.AchievedCount = static_cast<int32_t>(ids.size()),
                                 .TotalPossibleAchievementsCount = count,
                                 .StarCount = tier});
    data.emplace_back(AchievementPaddingData{AfterHeaderPadding});
    // Cuts the tier into rows, the last one possibly short: 12 achievements give the ranges 0 to
    // 5, 5 to 10 and 10 to 12, each without its end.
    for (size_t first = 0; first < ids.size(); first += AchievementRowData::MostPerRow) {
      const size_t end = std::min(ids.size(), first + AchievementRowData::MostPerRow);
      data.emplace_back(AchievementRowData{{ids.begin() + static_cast<std::ptrdiff_t>(first),
                                            ids.begin() + static_cast<std::ptrdiff_t>(end)}});
    }
  }
  return data;
}

void AchievementsTabView::OnCreate() {
  List->SetSource(*this);
  // A recycled row will show other achievements, so a bubble that points at one of its cards has
  // to go first. The cast gives null for titles, headers and gaps, which hold no cards.
  List->CellWillRecycle.Subscribe(this, [this](ui::ListCell& cell) {
    const auto* row = dynamic_cast<AchievementRowItem*>(&cell);
    if (row && ToolTip->LastAchievementItem && row->Holds(*ToolTip->LastAchievementItem)) {
      ToolTip->HideImmediate();
    }
  });
}

void AchievementsTabView::Initialize(const DetailedPlayerProfile& profile) {
  _detailedPlayerProfile = profile;
}

void AchievementsTabView::OnEnable() {
  // The bar stays hidden until BuildContent has compared the heights.
  Slider->Host().SetActive(false);
  CoroutineController::DoAfterFixedUpdate(WhileEnabled(this), [this] { BuildContent(); });
}

void AchievementsTabView::OnDisable() {
  ToolTip->HideImmediate();
  // The two scroll subscriptions are made with `this` and not with WhileEnabled, so they are
  // dropped by hand. This also clears both flags, without which the next build would take the list
  // as already followed.
  StopFollowing();
}

void AchievementsTabView::BuildContent() {
  // Remembered at the first build only, because the padding may be set to 0 below and a later
  // build would take that 0 for the default.
  if (!_defaultRightPadding) _defaultRightPadding = List->Padding.Right;
  _scrollData = BuildScrollData(_detailedPlayerProfile.AchivementProgresses,
                                _detailedPlayerProfile.PlayerProfile.UserName);
  float contentHeight = List->Padding.Top + List->Padding.Bottom;
  for (int index = 0; index < GetNumberOfCells(); ++index) contentHeight += GetCellViewSize(index);
  const float viewportHeight = ui::BoxOf(List->Host()).Size().y;
  // With a view 700 high, content of 750 still goes without the bar and content of 751 gets it.
  const bool showsSlider = contentHeight > viewportHeight + SliderMargin;
  List->Padding.Right = showsSlider ? *_defaultRightPadding : 0;
  Slider->Host().SetActive(showsSlider);
  Slider->SetValueSilently(0);
  List->ReloadData(0);

  // Built once an enabled period, so these are never made twice.
  ContentArea->MouseDown.Subscribe(WhileEnabled(this),
                                   &AchievementsTabView::OnContentAreaMouseDowned);
  SliderArea->MouseDown.Subscribe(WhileEnabled(this),
                                  &AchievementsTabView::OnSliderAreaMouseDowned);
  // The card moves with the list, so the bubble may have to change sides while scrolling.
  List->Scrolled.Subscribe(WhileEnabled(this), [this](float) { ToolTip->UpdatePosition(); });
  // A press on a card goes to the card, not to the content area: the list leads until the bar is
  // touched.
  OnContentAreaMouseDowned();
}

// Makes the list lead. Each exchange reads the old flag and sets the new one, so repeated presses
// neither subscribe twice nor unsubscribe what was not subscribed.
void AchievementsTabView::OnContentAreaMouseDowned() {
  if (std::exchange(_isSliderLeading, false)) {
    Slider->Changed.Unsubscribe(this, &AchievementsTabView::OnSliderValueChanged);
  }
  if (std::exchange(_isListLeading, true)) return;
  List->View().Scrolled.Subscribe(this, &AchievementsTabView::OnScrolledContent);
}

void AchievementsTabView::OnSliderAreaMouseDowned() {
  if (std::exchange(_isListLeading, false)) {
    List->View().Scrolled.Unsubscribe(this, &AchievementsTabView::OnScrolledContent);
  }
  // Stops a list that is still gliding, which would otherwise move against the bar. It stands
  // before the return, so it also happens when the bar leads already.
  List->View().SetVelocity({0, 0});
  if (std::exchange(_isSliderLeading, true)) return;
  Slider->Changed.Subscribe(this, &AchievementsTabView::OnSliderValueChanged);
}

// The bar runs opposite to the list's normalized position: 0.75 in the list is 0.25 on the bar.
// OnSliderValueChanged applies the same formula backwards.
void AchievementsTabView::OnScrolledContent(Vec2 position) { Slider->SetValue(1 - position.y); }

void AchievementsTabView::OnSliderValueChanged(float value) {
  List->View().SetNormalizedPosition(ui::Axis::Y, 1 - value);
}

void AchievementsTabView::StopFollowing() {
  if (std::exchange(_isListLeading, false)) {
    List->View().Scrolled.Unsubscribe(this, &AchievementsTabView::OnScrolledContent);
  }
  if (std::exchange(_isSliderLeading, false)) {
    Slider->Changed.Unsubscribe(this, &AchievementsTabView::OnSliderValueChanged);
  }
}

float AchievementsTabView::GetCellViewSize(int dataIndex) {
  const AchiementPanelItemData& data = _scrollData[static_cast<size_t>(dataIndex)];
  if (std::holds_alternative<TitleData>(data)) return TitleCellSize;
  if (std::holds_alternative<HeaderData>(data)) return HeaderCellSize;
  if (std::holds_alternative<AchievementRowData>(data)) return RowCellSize;
  // The other three alternatives are ruled out above, so a gap is what is left, and it brings its
  // own height.
  return std::get<AchievementPaddingData>(data).Padding;
}

// The templates get the same sizes that GetCellViewSize reports, so the two must change together.
// SetData comes last, as a cell taken from the list may still carry its former content.
ui::ListCell& AchievementsTabView::GetCellView(ui::ListView& list, int dataIndex) {
  const AchiementPanelItemData& data = _scrollData[static_cast<size_t>(dataIndex)];
  AchievementsCellItem* cell = nullptr;
  if (std::holds_alternative<TitleData>(data)) {
    cell = &list.TakeCell(AchievementsTitleItem::Template(TitleCellSize));
  } else if (std::holds_alternative<HeaderData>(data)) {
    cell = &list.TakeCell(AchievementsHeaderItem::Template(HeaderCellSize));
  } else if (std::holds_alternative<AchievementRowData>(data)) {
    cell = &list.TakeCell(AchievementRowItem::Template(RowCellSize));
  } else {
    cell = &list.TakeCell(AchievementPaddingItem::Template());
  }
  cell->SetData(data);
  return *cell;
}

void ProfileToolTip::OnCreate() {
  TooltipView::OnCreate();
  // The event belongs to the class, not to one card, so a single subscription covers cards that
  // the list makes later.
  AchievementItem::AchievementClicked.Subscribe(this, &ProfileToolTip::OnAchievementClicked);
}

void ProfileToolTip::OnStart() { UpdatePosition(); }

// Needs LastAchievementItem to be set; UpdatePosition checks that before it calls.
bool ProfileToolTip::IsItemInUpperHalf() const {
  return LastAchievementItem->Host().Position().y > Host().Position().y;
}

void ProfileToolTip::OnAchievementClicked(AchievementItem& item, AchievementId id) {
  LastAchievementItem = Handle<AchievementItem>(&item);
  _achievementId = id;
  _wasItemInUpperHalf = IsItemInUpperHalf();
  Show(item.Host(),
       Bind(this,
            [this] {
              const DetailedPlayerProfile& profile = ProfilePopupView::CurrentPlayerProfile;
              const auto tier = profile.AchivementProgresses.Find(_achievementId);
              const AchievementDefinition* definition =
                  Client::GameConfig.Achievements.Find(_achievementId);
              LocalizationParameters& parameters = Parameters();
              if (definition && tier) {
                const bool isLast = *tier >= AchievementDefinition::TierCount;
                const size_t sub = static_cast<size_t>(*tier) - 1;
                // The next tier's target: at tier 2 it is SubTargets[1]. The last tier, or one
                // beyond the sub-targets, uses the task's own target, or 0 without a task. A tier
                // of 0 wraps `sub` to the largest size_t and so takes the task's target too.
                const uint32_t target = isLast || sub >= definition->SubTargets.size()
                                            ? (definition->Task ? definition->Task->TargetValue : 0)
                                            : definition->SubTargets[sub];
                parameters.Set("ProgressTarget", std::to_string(target));
              }
              const std::string term = fmt::format("Achievement/{}", NameOf(_achievementId));
              SetToolTipText(*AchievementName, Localization::Translate(term, parameters));
              SetToolTipText(*Description, Localization::Translate(term + "_Desc", parameters));
              // Comes after both texts, so that the bubble is laid out around the new ones.
              ForceUpdateLayout();
            }),
       Shifting, Gap);
}

void ProfileToolTip::UpdatePosition() {
  if (!LastAchievementItem) return;
  const bool isUpper = IsItemInUpperHalf();
  // The bubble is moved only when the card changes halves; _wasItemInUpperHalf holds the side last
  // used.
  if (isUpper == _wasItemInUpperHalf) return;
  _wasItemInUpperHalf = isUpper;
  SetPosition(LastAchievementItem->Host().Position() + Shifting, Gap);
}

}  // namespace zubo
