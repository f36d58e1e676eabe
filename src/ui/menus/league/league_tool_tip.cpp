/*
 * Builds the reward table used inside a tooltip and fills it for a given league. Add creates the
 * rows once and keeps handles to the labels, the heading's icon and its card; Show only writes
 * texts, sprite and tint into them. Both label lists grow together, so one index means the same
 * finishing place in each.
 */
#include "ui/menus/league/league_tool_tip.h"

#include "app_services/assets_container.h"
#include "foundation/display/color_templates.h"
#include "foundation/formatting/format_extension.h"
#include "models/catalogue/league.h"
#include "ui/kit/tooltip.h"

namespace zubo {

using namespace kit;

LeagueRewardTable LeagueRewardTable::Add(TooltipView& view, int rewardRows) {
  LeagueRewardTable table;
  Handle<ui::Box> bubble = view.Bubble.Container;
  AddTooltipTitle(view).SetTerm("LeaguePanel/Rewards");

  // A heading with the two kinds of reward on a card, then a row for each place, in a hollow of
  // the paper as the lists of the popups are.
  struct Columns {
    ui::Box& Place;
    ui::Box& Currency;
    ui::Box& Score;
  };
  const auto addRow = [](ui::Parent parent, std::string_view name) {
    ui::StackLayout& row = ui::AddRow(parent, name, 16, {14, 4});
    return Columns{ui::AddBox(row, "Place").SetSize({70, 56}),
                   ui::AddBox(row, "Currency").SetSize({170, 56}),
                   ui::AddBox(row, "Score").SetSize({150, 56})};
  };
  const auto addText = [](ui::Box& column, Color fill) -> ui::Label& {
    // The label stretches over its column's fixed box, so numbers of any length leave the columns
    // of all rows aligned.
    ui::Label& text = AddText(column, "Text", Outlined(FontSize::Body, fill));
    text.Bounds().Stretch();
    return text;
  };
  ui::Image& card = AddPlate(bubble, "HeadingCard", Plate::White);
  card.Host().Add<ui::StackLayout>();
  table.HeadingCard = card;
  const Columns heading = addRow(card, "Heading");
  table.CurrencyRewardImage = AddIcon(heading.Currency, "Icon", "ui/icon_banana", 56);
  AddIcon(heading.Score, "Icon", "catalogue/icon_badge", 56);
  ui::Image& inset = AddPlate(bubble, "Places", Plate::Stone);
  ui::StackLayout& rows = inset.Host().Add<ui::StackLayout>();
  rows.SetDirection(ui::Axis::Y);
  rows.SetPadding({0, 8});
  for (int place = 1; place <= rewardRows; ++place) {
    const Columns row = addRow(inset, fmt::format("Place{}", place));
    addText(row.Place, place == 1 ? Palette::Gold : Palette::Cream)
        .SetText(fmt::format("{}.", place));
    table.CurrencyRewards.push_back(addText(row.Currency, Palette::Cream));
    table.ScoreRewards.push_back(addText(row.Score, Palette::Cream));
  }
  return table;
}

void LeagueRewardTable::Show(const League& league) const {
  // Bounded by both sides: 10 rewards in a table built with 8 rows show the first 8.
  const size_t rows = std::min(league.Rewards.size(), CurrencyRewards.size());
  for (size_t i = 0; i < rows; ++i) {
    const Reward& reward = league.Rewards[i];
    const Currency& currency = reward.Resource.Currency;
    // Hard currency takes precedence: a reward of 5 hard and 200 soft shows 5.
    CurrencyRewards[i]->SetText(
        FormatExtension::Grouped(currency.Hard != 0 ? currency.Hard : currency.Soft));
    ScoreRewards[i]->SetText(FormatExtension::Grouped(reward.Score));
  }
  // One icon heads the whole column and is chosen by the first place alone, so it fits the other
  // rows only while they pay the same kind.
  const bool paysCrystals =
      !league.Rewards.empty() && league.Rewards.front().Resource.Currency.Hard != 0;
  CurrencyRewardImage->SetSprite(paysCrystals ? AssetsContainer::HardCurrencyIcon()
                                              : AssetsContainer::SoftCurrencyIcon());
  const Color* color = ColorTemplates::DictionarizedColors::LeagueColors.Find(league.LeagueId);
  if (!color) return;
  HeadingCard->SetTint(*color);
}

LeagueToolTip& LeagueToolTip::Build(Object& parent, int rewardRows) {
  auto& view = AddTooltip<LeagueToolTip>(parent, "LeagueToolTip", 560);
  view._table = LeagueRewardTable::Add(view, rewardRows);
  return view;
}

void LeagueToolTip::OnLeagueInfoClicked(Object& button, const League& league) {
  // The league is copied into the callback, which therefore does not depend on the caller's object
  // still existing when the bubble is filled.
  Show(button, Bind(this, [this, shown = league] { ShowLeagueInfo(shown); }), _shifting);
}

}  // namespace zubo
