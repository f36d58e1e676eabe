/*
 * Fills one row of the unclaimed rewards list with its source, title, picture and amount. SetData
 * can run again on the same cell: it destroys the earlier reward object, resets the tint and sets
 * which of the two picture holders is active.
 */
#include "ui/popups/rewards/unclaimed_reward_item.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "models/enums/league_enums.h"

namespace zubo {

void UnclaimedRewardItem::SetData(const RewardInfo& info, RewardSource source, int subIdentifyer) {
  // Only a leaderboard reward reads subIdentifyer, to name its league; the others build the term
  // from the source itself.
  const std::string sourceTerm =
      source == RewardSource::Leaderboard
          ? fmt::format("Leagues/{}League", static_cast<LeaderboardId>(subIdentifyer))
          : fmt::format("UnclaimedRewards/{}", source);
  _source->SetText(Localization::Translate(sourceTerm));
  _identifier->SetText(info.LocalizedTitle);

  Object& parent = *_complexRewardObjectParent;
  while (parent.ChildCount() > 0) parent.Child(parent.ChildCount() - 1).DestroyNow();
  _rewardIcon->SetTint({1, 1, 1, 1});
  if (!info.IconSprite) {
    _rewardIcon->Host().SetActive(false);
    parent.SetActive(true);
    if (info.IconObject) {
      // Fitted by its longer side.
      ui::Box& icon = ui::BoxOf(info.IconObject(parent));
      // Both sides of the icon must be above zero, as they are divisors. In a room of 84 by 84, an
      // icon of 168 by 84 gets the size 84 by 42 and so the scale 0.5.
      const Vec2 room = ui::BoxOf(parent).Size();
      const Vec2 own = icon.Size();
      const Vec2 size = own.x > own.y ? Vec2{room.x, room.x / own.x * own.y}
                                      : Vec2{room.y / own.y * own.x, room.y};
      icon.Host().SetLocalPosition({0, 0});
      icon.Host().SetLocalScale(std::min(size.x / own.x, size.y / own.y));
    }
  } else {
    _rewardIcon->Host().SetActive(true);
    parent.SetActive(false);
    _rewardIcon->SetSprite(info.IconSprite);
    _rewardIcon->KeepsAspect = true;
    if (info.IconSprite == AssetsContainer::TicketIcon()) _rewardIcon->SetTint(info.IconTint);
  }
  // An amount of 1 or less is left blank.
  _rewardAmount->SetText(info.Amount < 2 ? "" : std::to_string(info.Amount));
}

}  // namespace zubo
