/*
 * Builds the element trees of the spell card and the card slot in code. Each Build adds the
 * component, lays its parts out inside a fixed size and stores handles to the ones that change
 * later. SpellCard::SetInfo and SpellCardSlot::OnSlotOccupied fill in the contents through those
 * handles. The card's description and check mark and the slot's container begin inactive.
 */
#include "match_ui/online/spell_choice/spell_card.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float StarSize = 36;
constexpr Vec2 SlotSize{230, 300};

ui::Label& AddFigure(ui::Parent row, std::string_view name, std::string_view icon) {
  ui::Box& pair = ui::AddRow(row, name, 4).Bounds();
  AddIcon(pair, "Icon", icon, 40);
  ui::Label& text = AddText(pair, "Text", Outlined(FontSize::Small));
  // A fixed width keeps the row from shifting when the number gains a digit.
  text.Bounds().SetSize({54, 44});
  return text;
}

}  // namespace

// The rarity shows twice: in the stars, and in a glow behind the picture.
SpellCard& SpellCard::Build(ui::Parent parent) {
  auto& card = ui::Add<SpellCard>(parent, "SpellCard");
  ui::Box& box = ui::BoxOf(card).SetSize(Size);
  card.Borders.emplace_back(ui::AddImage(box, "Border", "catalogue/card"));
  card.Borders.back()->Bounds().Stretch();
  ui::Image& paper = AddPlate(box, "Paper", Plate::Card);
  // The 84 leaves a band at the card's foot for the figures: their labels are 44 high and the row
  // is lifted 22, so they reach 66.
  paper.Bounds().Stretch({14, 14, 14, 84});

  for (const auto& [name, color, list] :
       {std::tuple{"RareGlow", Palette::Blue, &card.RareBackground},
        std::tuple{"EpicGlow", Color::Hex(0xb45cf0), &card.EpicBackground}}) {
    // Both glows are built for each card, ahead of the icon so that they lie behind it. SetInfo
    // then activates the list that fits the level: rare for 1, epic for 2, neither otherwise.
    ui::Image& glow = ui::AddImage(paper, name, "ui/glow");
    glow.Bounds().Pin(Anchor::Top, {0, -76}, {210, 210});
    glow.SetTint(color);
    list->emplace_back(glow.Host());
  }
  card.IconImage = AddIcon(paper, "Icon", "", 132);
  card.IconImage->Bounds().Pin(Anchor::Top, {0, -78});

  ui::StackLayout& stars = ui::AddRow(paper, "Stars", 2);
  stars.Bounds().Pin(Anchor::Top, {0, -166});
  // By reference, so the loop writes the card's own array; SetInfo fills stars from index 0, the
  // first one added.
  for (Handle<ui::Image>& star : card.Stars)
    star = AddIcon(stars, "Star", "ui/icon_star", StarSize);

  card.TitleText = AddText(paper, "Title", Inked(FontSize::Body));
  card.TitleText->Bounds().Span({0, 0}, {1, 0}, {8, -62, 8, 8});
  card.DescText = AddText(paper, "Description", Inked(FontSize::Small));
  // Hidden here, but it must exist, as SetInfo writes a term to it for each spell.
  card.DescText->Host().SetActive(false);

  ui::StackLayout& figures = ui::AddRow(box, "Figures", 10);
  figures.Bounds().Place(Anchor::Bottom, {0, 22});
  card.CooldownText = AddFigure(figures, "Cooldown", "ui/icon_clock");
  card.AffectedPlayersText = AddFigure(figures, "Effect", "ui/icon_flag");
  // The label's parent is the pair made by AddFigure, so switching the container off takes the
  // icon along with the number.
  card.AffectedPlayersContainer = card.AffectedPlayersText->Host().Parent();

  ui::Image& pill = AddPlate(box, "Quantity", Plate::Pill, {96, 64});
  pill.Bounds().Pin(Anchor::TopRight, {-14, -14});
  card.QuantityContainer = pill.Host();
  card.QuantityText = AddText(pill, "Text", Outlined(FontSize::Heading));
  card.QuantityText->Bounds().Stretch({8, 4});

  ui::Image& check = AddIcon(box, "InDeck", "ui/symbol_check", 70);
  check.Bounds().Pin(Anchor::TopLeft, {20, -20});
  card.InDeckCheckContainer = check.Host();
  check.Host().SetActive(false);
  return card;
}

class SpellCardSlotBuilder {
 public:
  static SpellCardSlot& Build(ui::Parent parent, std::string_view name) {
    auto& slot = ui::Add<SpellCardSlot>(parent, name);
    ui::BoxOf(slot).SetSize(SlotSize);
    ui::Box& container = ui::AddBox(slot, "Container").Stretch();
    slot.Container = container.Host();
    container.Host().SetActive(false);
    slot._backgroundImage = ui::AddImage(container, "Background", "catalogue/card");
    slot._backgroundImage->Bounds().Stretch();
    ui::Image& hollow = AddPlate(container, "Hollow", Plate::Shade);
    hollow.Bounds().Stretch({20});
    slot._iconImage = AddIcon(container, "Icon", "", 170);
    // Transparent until OnSlotOccupied tints it white; OnDisable makes it transparent again.
    slot._iconImage->SetTint({1, 1, 1, 0});
    // Over the card while the slot is empty: a dashed hollow in the board that asks for a card.
    ui::Box& hint = ui::AddBox(container, "Hint").Stretch();
    ui::Image& dashes = ui::AddImage(hint, "Hollow", "ui/slot_hollow");
    dashes.Bounds().Stretch();
    // Drawn at its own size once the slot has grown in, as the rest of its page is.
    dashes.DrawsFinestLevel = true;
    ui::Image& plus = AddIcon(hint, "Plus", "ui/symbol_plus", 76);
    plus.Bounds().Pin(Anchor::Center, {0, 52});
    plus.SetTint(Palette::Cream.WithAlpha(0.85f));
    TextStyle hintStyle = Outlined(FontSize::Small);
    hintStyle.Wraps = true;
    AddTerm(hint, "Text", "PvP/DropSpellHere", hintStyle)
        .Bounds()
        .Pin(Anchor::Center, {0, -56}, {176, 100});
    // The dashes, plus and text share this parent, so OnSlotOccupied hides the whole hint with one
    // call.
    slot._textContainer = hint.Host();
    return slot;
  }
};

SpellCardSlot& SpellCardSlot::Build(ui::Parent parent, std::string_view name) {
  return SpellCardSlotBuilder::Build(parent, name);
}

}  // namespace zubo
