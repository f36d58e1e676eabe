// The game's named colours, and its colour tables. `At` throws for a key that a table lacks.
#pragma once

#include "foundation/prelude.h"
#include "models/common/ordered_map.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/league_enums.h"
#include "models/enums/spell_enums.h"
#include "models/enums/store_enums.h"

namespace zubo::ColorTemplates {

template <class Key>
using Table = OrderedMap<Key, Color>;

struct Main {
  static constexpr Color Cyan = Color::Bytes(0, 255, 247);
};

struct UI {
  static constexpr Color Yellow = Color::Bytes(249, 214, 6);
  static constexpr Color LightGreen = Color::Bytes(25, 255, 160);
  static constexpr Color LightRed = Color::Bytes(222, 160, 160);
  static constexpr Color LightBlue = Color::Bytes(87, 197, 236);
  static constexpr Color Grey = Color::Bytes(151, 151, 152);
  static constexpr Color White = Color::Bytes(255, 255, 255);
  static constexpr Color Red = Color::Bytes(227, 54, 57);
};

struct Background {
  static constexpr Color DarkBlue = Color::Bytes(17, 31, 40);
  static constexpr Color Blue = Color::Bytes(18, 55, 76);
  static constexpr Color LightGrey = Color::Bytes(120, 120, 120);
};

struct Spells {
  static constexpr Color SpellCardRarityStarColor{1, 0.8235294f, 0, 1};
  static constexpr Color SpellCardRarityStarColorPassive{0.4980392f, 0.4117647f, 0, 1};
  static const Table<SpellEffectType> SpellColors;
};

struct DictionarizedColors {
  static const Table<LeagueId> LeagueColors;
  static const Table<EpisodeType> EpisodePositionBarColors;
  static const Table<InAppProductType> InAppOfferColors;
  static const Table<InAppProductType> InAppOfferDiscountFillColors;
  static const Table<StoreProductType> StoreOfferColors;
  static const Table<StoreProductType> StoreOfferDiscountFillColors;
};

}  // namespace zubo::ColorTemplates
