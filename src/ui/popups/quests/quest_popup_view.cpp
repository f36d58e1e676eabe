/*
 * Passes the quests of the opening parameters to the daily panel, keeps the daily reward heading
 * in the current language, and fills one tooltip from two click events. The heading and the
 * tooltip subscribe as they are created, and from then on events alone drive them.
 */
#include "ui/popups/quests/quest_popup_view.h"

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "models/enums/reward_enums.h"
#include "ui/popups/quests/daily_quest_panel_view.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {

void QuestPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  if (const auto* daily = params.TryAs<DailyQuestPopupParams>()) {
    // Parameters of another type skip both steps, so the panel keeps the quests that it had.
    DailyQuestPanelView->CurrentDailyQuest = daily->QuestProgresses;
    TabControl->SelectTab(0);
  }
}

void QuestPopupView::Close() {
  PopupView::Close();
  TabControl->CloseAll();
}

void LocalizeDailyReward::OnCreate() {
  Localize();
  Localization::LanguageChanged.Subscribe(this, &LocalizeDailyReward::Localize);
}

void LocalizeDailyReward::Localize() {
  // Runs at creation and again at each language change; a host with no label is left alone.
  if (ui::Label* text = Host().Find<ui::Label>()) {
    text->SetText(fmt::format("{} {}", Localization::Translate("Quest/Daily"),
                              Localization::Translate("Quest/Reward")));
  }
}

void QuestToolTip::OnCreate() {
  TooltipView::OnCreate();
  QuestItem::RewardIconClicked.Subscribe(this, &QuestToolTip::OnRewardIconClicked);
  DailyQuestPanelView::DailyQuestRewardClicked.Subscribe(this, &QuestToolTip::OnRewardIconClicked);
}

void QuestToolTip::OnRewardIconClicked(Object& target, const RewardInfo& info) {
  // The callback holds its own copy of the info, so it does not depend on the event's reference.
  Show(target,
       Bind(this,
            [this, info] {
              Title->SetText(info.LocalizedTitle);
              ObjectType->SetText(info.LocalizedObjectInfo);
              // A card pack shows its title and kind but no description.
              SetToolTipText(*Description, info.RewardType == RewardType::CardPack
                                               ? std::string_view()
                                               : std::string_view(info.LocalizedDescription));
              ForceUpdateLayout();
            }),
       Shifting, Gap);
}

}  // namespace zubo
