/*
 * Shows the title, kind and description of whichever calendar cell was tapped. The tap event is
 * static and shared by all cells, so one tooltip serves the small days and the large preview
 * alike, and takes the row from the cell that the event carries.
 */
#include "ui/popups/rewards/daily_reward_tool_tip.h"

#include "engine/ui/label.h"
#include "ui/menus/reward_info.h"
#include "ui/popups/rewards/daily_reward_item.h"

namespace zubo {

void DailyRewardToolTip::OnCreate() {
  TooltipView::OnCreate();
  DailyRewardItem::EquipmentRewardItemSelected.Subscribe(this, &DailyRewardToolTip::OnItemSelected);
}

void DailyRewardToolTip::OnItemSelected(Object& cell, DailyRewardItem& item) {
  Show(cell, item.RewardInfo());
}

void DailyRewardToolTip::Show(Object& cell, const RewardInfo& row) {
  // A pack's contents are drawn when it opens, so it is not described here.
  const bool isPack = row.RewardType == RewardType::CardPack;
  // The callback captures its own texts instead of the row, because refilling the cell overwrites
  // the row that it refers to.
  TooltipView::Show(cell,
                    Bind(this,
                         [this, title = row.LocalizedTitle, kind = row.LocalizedObjectInfo,
                          description = isPack ? std::string() : row.LocalizedDescription] {
                           SetToolTipText(*_titleText, title);
                           SetToolTipText(*_objectTypeText, kind);
                           SetToolTipText(*_descriptionText, description);
                           ForceUpdateLayout(true);
                         }),
                    _shifting, _gap);
}

}  // namespace zubo
