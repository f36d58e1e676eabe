/*
 * Turns ids of spells, effects, leagues, equipment and card packs into sprites and colours. Most
 * sprites are found by joining a folder or prefix with `NameOf` of the id, so renaming an enum
 * entry means renaming its picture too. Nothing is kept between calls.
 */
#include "app_services/assets_container.h"

#include "foundation/display/color_templates.h"
#include "spells/effects/spell_looks.h"

namespace zubo {
namespace {

// The fallback of `GetCardColor` and `GetRarityColor`; as a tint it leaves a picture unchanged.
constexpr Color White{1, 1, 1, 1};

}  // namespace

// Built at start-up, so the initialiser of a static in another source file must not read it: the
// order between files is not fixed.
const SerializableDictionary<PowerUpType, Color> AssetsContainer::PowerUpColors{
    {PowerUpType::StopFire, Color::Hex(0xff8f26)},  {PowerUpType::StopSwing, Color::Hex(0x22bfae)},
    {PowerUpType::StopJaw, Color::Hex(0xffc21f)},   {PowerUpType::TutanBird, Color::Hex(0x62c432)},
    {PowerUpType::ExtraTime, Color::Hex(0x3391f0)}, {PowerUpType::NoBats, Color::Hex(0x9a5be0)},
};

Sprite AssetsContainer::GetSpellIconById(SpellId spellId) { return SpellLooks::Icon(spellId); }

Sprite AssetsContainer::GetFannedSpellIcon(SpellId spellId) {
  // Checked first, so a spell without a fanned picture gives an empty sprite rather than a name
  // with nothing behind it.
  const std::string name = "spell_icons/fan/" + NameOf(spellId);
  return Sprite::Exists(name) ? Sprite::Named(name) : Sprite();
}

Sprite AssetsContainer::GetCombatLogIcon(SpellEffectType effectType) {
  // This effect has no icon here or in `GetSpellEffectIcon`. The two differ on `None`, which gives
  // a skull here and nothing there.
  if (effectType == SpellEffectType::TimelessShield) return {};
  if (effectType == SpellEffectType::None) return Sprite::Named("ui/icon_skull");
  return Sprite::Named("spell_icons/small/" + NameOf(effectType));
}

Sprite AssetsContainer::GetSpellEffectIcon(SpellEffectType effectType) {
  if (effectType == SpellEffectType::TimelessShield || effectType == SpellEffectType::None)
    return {};
  return Sprite::Named("spell_icons/" + NameOf(effectType));
}

Sprite AssetsContainer::GetLeagueLogo(LeagueId leagueId) {
  return Sprite::Named("catalogue/league_" + NameOf(leagueId));
}

Color AssetsContainer::GetLeagueColor(LeagueId leagueId) {
  return ColorTemplates::DictionarizedColors::LeagueColors.At(leagueId);
}

Sprite AssetsContainer::GetEquipmentIcon(EquipmentId equipmentId) {
  if (equipmentId == EquipmentId::None) return {};
  return Sprite::Named("equipment_icons/" + NameOf(equipmentId));
}

Sprite AssetsContainer::GetCardIcon(CardPackId cardPackId) {
  if (cardPackId == CardPackId::None) return {};
  return Sprite::Named("catalogue/pack_" + NameOf(cardPackId));
}

// `None` and any pack not tested here end up white.
Color AssetsContainer::GetCardColor(CardPackId cardPackId) {
  if (cardPackId == CardPackId::Frog) return FrogColor;
  if (cardPackId == CardPackId::Gorilla) return GorillaColor;
  return cardPackId == CardPackId::Dragon ? DragonColor : White;
}

// The rarity colours are aliases of the pack colours, so changing `FrogColor` also recolours
// common cards.
Color AssetsContainer::GetRarityColor(Rarity rarity) {
  if (rarity == Rarity::Common) return CommonColor;
  if (rarity == Rarity::Rare) return RareColor;
  return rarity == Rarity::Epic ? EpicColor : White;
}

}  // namespace zubo
