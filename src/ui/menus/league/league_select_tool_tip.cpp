/*
 * Moves one bubble to whichever league card had its info button pressed, and fills the reward
 * table there from the catalogue.
 */
#include "ui/menus/league/league_select_tool_tip.h"

#include "server_client/client.h"
#include "ui/kit/push_button.h"
#include "ui/kit/tooltip.h"
#include "ui/menus/league/league_cell_item.h"

namespace zubo {

LeagueSelectToolTip& LeagueSelectToolTip::Build(Object& parent, int rewardRows) {
  auto& view = kit::AddTooltip<LeagueSelectToolTip>(parent, "LeagueSelectToolTip", 560);
  view._table = LeagueRewardTable::Add(view, rewardRows);
  return view;
}

void LeagueSelectToolTip::OnCreate() {
  TooltipView::OnCreate();
  LeagueCellItem::InfoClicked.Subscribe(this, &LeagueSelectToolTip::OnLeagueInfoClicked);
}

void LeagueSelectToolTip::OnDisable() {
  if (_infoButton) _infoButton->SetInteractable(true);
  TooltipView::OnDisable();
}

void LeagueSelectToolTip::OnLeagueInfoClicked(LeagueCellItem& card) {
  // When the player goes straight from one card to another, the former button is released here,
  // because OnDisable only releases the one held last.
  if (_infoButton && _infoButton.Get() != &card.InfoButton()) _infoButton->SetInteractable(true);
  _infoButton = card.InfoButton();
  _lastLeagueCellItem = card;
  const Handle<LeagueCellItem> shown = card;
  Show(card.InfoButtonTransform(),
       Bind(this,
            [this, shown] {
              // The callback holds a handle and not the reference, so a card destroyed in the
              // meantime leaves nothing to do.
              if (!shown) return;
              SetParent(&shown->ToolTipContainer());
              ShowLeagueInfo(*shown);
            }),
       _shifting);
}

void LeagueSelectToolTip::ShowLeagueInfo(const LeagueCellItem& card) {
  const League* league = Client::GameConfig.Leagues.Find(card.LeagueType);
  if (!league) {
    return _log.Error(fmt::format("The league {} is not in the catalogue.", card.LeagueType));
  }
  _table.Show(*league);
}

}  // namespace zubo
