/*
 * Builds a spell card from a border, a picture and three star pins, then fills it for one spell
 * through the handles that Build stored, so InitializeSpellCardIcon has to run on a built card.
 */
#include "ui/menus/spell_card_icon_item.h"

#include "app_services/assets_container.h"
#include "foundation/display/color_templates.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

constexpr float PinSize = 26;

}  // namespace

SpellCardIconItem& SpellCardIconItem::Build(Object& parent) {
  auto& card = ui::Add<SpellCardIconItem>(parent, "SpellCardIcon");
  ui::BoxOf(card).SetSize(Size);
  card.CardBorder = ui::AddImage(card, "Border", "catalogue/card");
  card.CardBorder->Bounds().Stretch();
  card.SpellIcon = kit::AddIcon(card, "Icon", "", Size.x);
  card.SpellIcon->Bounds().Span({0.06f, 0.26f}, {0.94f, 0.94f});

  ui::StackLayout& pins = ui::AddRow(card, "Pins");
  pins.Bounds().Span({0, 0.08f}, {1, 0.3f});
  for (auto& pin : card.RarityPins) pin = kit::AddIcon(pins, "Pin", "ui/icon_star", PinSize);
  return card;
}

void SpellCardIconItem::InitializeSpellCardIcon(SpellId spellId, Rarity rarity) {
  const Spell& spell = Client::GameConfig.Spells.At(spellId);
  SpellIcon->SetSprite(AssetsContainer::GetSpellIconById(spellId));
  CardBorder->SetTint(
      ColorTemplates::Spells::SpellColors.ValueOr(spell.EffectType, ColorTemplates::UI::White));

  // The rarity's number is the index of the last pin that shows: 0 shows one pin, 2 shows all
  // three. A value of 3 or more returns here and leaves the pins as they were.
  const auto lastPin = static_cast<size_t>(rarity);
  if (lastPin >= RarityPins.size()) return;
  for (size_t i = 0; i < RarityPins.size(); ++i) RarityPins[i]->Host().SetActive(i <= lastPin);
}

}  // namespace zubo
