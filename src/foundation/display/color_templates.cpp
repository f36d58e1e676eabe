/*
 * Fills the colour tables that are looked up by spell effect, league, episode or product. Each row
 * stands alone: where two tables hold the same colour, changing one leaves the other as it was.
 * The tables are static objects, so the static initialisers of other source files must not count
 * on finding them filled.
 */
#include "foundation/display/color_templates.h"

namespace zubo::ColorTemplates {

const Table<SpellEffectType> Spells::SpellColors{
    {SpellEffectType::Shield, Color::Bytes(255, 161, 54)},
    {SpellEffectType::Ice, Color::Bytes(54, 150, 235)},
    {SpellEffectType::Lightning, Color::Bytes(46, 201, 209)},
    {SpellEffectType::Bats, Color::Bytes(255, 59, 59)},
    {SpellEffectType::SpeedUp, Color::Bytes(191, 249, 0)},
    {SpellEffectType::Drunk, Color::Bytes(255, 0, 148)},
    {SpellEffectType::Ghost, Color::Bytes(40, 209, 159)},
    {SpellEffectType::SonicBlast, Color::Bytes(172, 55, 222)},
};

// Amateur has the same value as Main::Cyan but is written out again, so the two have to be changed
// separately.
const Table<LeagueId> DictionarizedColors::LeagueColors{
    {LeagueId::Amateur, Color::Bytes(0, 255, 247)},
    {LeagueId::Novice, Color::Bytes(0, 255, 0)},
    {LeagueId::Professional, Color::Bytes(255, 66, 66)},
    {LeagueId::Legendary, Color::Bytes(255, 150, 17)},
    {LeagueId::Fantastic, Color::Bytes(255, 232, 59)},
};

// Horror and Temple have the same colours as Legendary and Fantastic in the league table, without
// any link between them.
const Table<EpisodeType> DictionarizedColors::EpisodePositionBarColors{
    {EpisodeType::River, Color::Bytes(46, 255, 255)},
    {EpisodeType::Swamp, Color::Bytes(0, 255, 0)},
    {EpisodeType::Volcano, Color::Bytes(188, 0, 0)},
    {EpisodeType::Horror, Color::Bytes(255, 150, 17)},
    {EpisodeType::Temple, Color::Bytes(255, 232, 59)},
};

// Has the same nine keys as the discount fill table below. A product that is looked up in both
// needs a row in each, or one of the lookups throws.
const Table<InAppProductType> DictionarizedColors::InAppOfferColors{
    {InAppProductType::RemoveAds, Color::Bytes(255, 20, 23)},
    {InAppProductType::StartersPack, Color::Bytes(0, 171, 255)},
    {InAppProductType::SpecialOffer1, Color::Bytes(102, 197, 145)},
    {InAppProductType::SpecialOffer2, Color::Bytes(32, 250, 238)},
    {InAppProductType::SpecialOffer3, Color::Bytes(255, 216, 0)},
    {InAppProductType::AngelsOfHell, Color::Bytes(0, 136, 255)},
    {InAppProductType::RocknRoll, Color::Bytes(255, 0, 185)},
    {InAppProductType::WarriorOfSparta, Color::Bytes(255, 192, 0)},
    {InAppProductType::KingsTreasure, Color::Bytes(173, 0, 255)},
};

// The fill is chosen by hand for each product and not computed from the offer's colour. Products
// may share one, as SpecialOffer3 and WarriorOfSparta do.
const Table<InAppProductType> DictionarizedColors::InAppOfferDiscountFillColors{
    {InAppProductType::RemoveAds, Color::Bytes(227, 126, 19)},
    {InAppProductType::StartersPack, Color::Bytes(0, 255, 45)},
    {InAppProductType::SpecialOffer1, Color::Bytes(196, 103, 125)},
    {InAppProductType::SpecialOffer2, Color::Bytes(191, 32, 250)},
    {InAppProductType::SpecialOffer3, Color::Bytes(2, 178, 255)},
    {InAppProductType::AngelsOfHell, Color::Bytes(255, 199, 1)},
    {InAppProductType::RocknRoll, Color::Bytes(161, 3, 255)},
    {InAppProductType::WarriorOfSparta, Color::Bytes(2, 178, 255)},
    {InAppProductType::KingsTreasure, Color::Bytes(255, 204, 1)},
};

// Keyed by StoreProductType, so these rows are separate from the in-app offers, even where the
// colour is the same as for SpecialOffer1.
const Table<StoreProductType> DictionarizedColors::StoreOfferColors{
    {StoreProductType::EnergyPack, Color::Bytes(102, 197, 145)},
    {StoreProductType::EnergyRefill, Color::Bytes(40, 255, 60)},
};

// Covers the same two products as the table above; a new one needs a row in both if both are read
// for it.
const Table<StoreProductType> DictionarizedColors::StoreOfferDiscountFillColors{
    {StoreProductType::EnergyPack, Color::Bytes(32, 250, 238)},
    {StoreProductType::EnergyRefill, Color::Bytes(0, 250, 138)},
};

}  // namespace zubo::ColorTemplates
