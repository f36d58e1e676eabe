#include "ui/menus/league/league_tool_tip.h"

#include "app_services/assets_container.h"
#include "models/catalogue/league.h"
#include "ui/kit/tooltip.h"

namespace zubo {

using namespace kit;

LeagueToolTip& LeagueToolTip::Build(Object& parent, int rewardRows) {
  auto& view = AddTooltip<LeagueToolTip>(parent, "LeagueToolTip", 560);
  Handle<ui::Box> bubble = view.Bubble.Container;
  AddTooltipTitle(view).SetTerm("LeaguePanel/Rewards");
  for (const Handle<ui::Graphic>& part :
       {view.Bubble.Board, view.Bubble.UpperArrow, view.Bubble.BottomArrow}) {
    view._toolTipBoardImages.push_back(part->Host().Get<ui::Image>());
  }

  // A heading with the two kinds of reward, then a row for each place.
  struct Columns {
    ui::Box& Place;
    ui::Box& Currency;
    ui::Box& Score;
  };
  const auto addRow = [&](std::string_view name) {
    ui::StackLayout& row = ui::AddRow(bubble, name, 16);
    return Columns{ui::AddBox(row, "Place").SetSize({70, 56}),
                   ui::AddBox(row, "Currency").SetSize({170, 56}),
                   ui::AddBox(row, "Score").SetSize({150, 56})};
  };
  const auto addText = [](ui::Box& column) -> ui::Label& {
    ui::Label& text = AddText(column, "Text", Inked(FontSize::Body));
    text.Bounds().Stretch();
    return text;
  };
  const Columns heading = addRow("Heading");
  view._currencyRewardImage = AddIcon(heading.Currency, "Icon", "ui/icon_banana", 56);
  AddIcon(heading.Score, "Icon", "catalogue/icon_badge", 56);
  for (int place = 1; place <= rewardRows; ++place) {
    const Columns row = addRow(fmt::format("Place{}", place));
    addText(row.Place).SetText(fmt::format("{}.", place));
    view._currencyRewards.push_back(addText(row.Currency));
    view._scoreRewards.push_back(addText(row.Score));
  }
  return view;
}

void LeagueToolTip::OnLeagueInfoClicked(Object& button, const League& league) {
  const League shown = league;
  Show(button, Bind(this, [this, shown] { ShowLeagueInfo(shown); }), _shifting);
}

void LeagueToolTip::ShowLeagueInfo(const League& league) {
  const size_t rows = std::min(league.Rewards.size(), _currencyRewards.size());
  for (size_t i = 0; i < rows; ++i) {
    const Reward& reward = league.Rewards[i];
    const Currency& currency = reward.Resource.Currency;
    _currencyRewards[i]->SetText(
        std::to_string(currency.Hard != 0 ? currency.Hard : currency.Soft));
    _scoreRewards[i]->SetText(std::to_string(reward.Score));
  }
  const bool paysCrystals =
      !league.Rewards.empty() && league.Rewards.front().Resource.Currency.Hard != 0;
  _currencyRewardImage->SetSprite(paysCrystals ? AssetsContainer::HardCurrencyIcon()
                                               : AssetsContainer::SoftCurrencyIcon());
  const Color color = AssetsContainer::GetLeagueColor(league.LeagueId);
  for (const Handle<ui::Image>& board : _toolTipBoardImages) board->SetTint(color);
}

}  // namespace zubo
