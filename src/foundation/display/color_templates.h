// The game's named colours, and its colour tables. `At` throws for a key that a table lacks.
#pragma once

#include "foundation/prelude.h"
#include "models/common/ordered_map.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/league_enums.h"
#include "models/enums/spell_enums.h"
#include "models/enums/store_enums.h"

namespace zubo::ColorTemplates {

// Groups fixed colours by where they are used and declares the tables that map a key to a colour.
// The single colours are compile-time constants, while the tables are only declared here and get
// their rows in the source file. Names recur with different values, such as Blue in Main and in
// Background, so the struct's name is part of the choice.
template <class Key>
using Table = OrderedMap<Key, Color>;

struct Main {
  static constexpr Color Cyan = Color::Bytes(0, 255, 247);
  static constexpr Color Blue = Color::Bytes(53, 198, 237);
  // A dark grey of 26 in each channel, not full black.
  static constexpr Color Black = Color::Bytes(26, 26, 26);
  static constexpr Color White = Color::Bytes(255, 255, 255);
};

struct UI {
  static constexpr Color LightYellow = Color::Bytes(255, 226, 79);
  static constexpr Color Yellow = Color::Bytes(249, 214, 6);
  static constexpr Color LightGreen = Color::Bytes(25, 255, 160);
  static constexpr Color LightRed = Color::Bytes(222, 160, 160);
  static constexpr Color LightBlue = Color::Bytes(87, 197, 236);
  static constexpr Color Orange = Color::Bytes(255, 142, 0);
  static constexpr Color Grey = Color::Bytes(151, 151, 152);
  static constexpr Color White = Color::Bytes(255, 255, 255);
  static constexpr Color Red = Color::Bytes(227, 54, 57);
};

// Darker than the UI colours of the same name: Grey is 51 here and about 151 there, and even
// LightGrey, at 120, stays below that.
struct Background {
  static constexpr Color DarkBlue = Color::Bytes(17, 31, 40);
  static constexpr Color Blue = Color::Bytes(18, 55, 76);
  static constexpr Color LightBlue = Color::Bytes(28, 91, 119);
  static constexpr Color Grey = Color::Bytes(51, 51, 51);
  static constexpr Color LightGrey = Color::Bytes(120, 120, 120);
};

// The greys are numbered from light to dark, 204, 128, 111, 102 and 77, although they are not
// declared in that order.
struct Character {
  static constexpr Color Grey1 = Color::Bytes(204, 204, 204);
  static constexpr Color Grey2 = Color::Bytes(128, 128, 128);
  static constexpr Color Grey5 = Color::Bytes(77, 77, 77);
  static constexpr Color Red = Color::Bytes(223, 130, 131);
  static constexpr Color Grey4 = Color::Bytes(102, 102, 102);
  static constexpr Color Grey3 = Color::Bytes(111, 111, 111);
};

struct Medals {
  static constexpr Color Gold = Color::Bytes(255, 211, 49);
  static constexpr Color Silver = Color::Bytes(186, 186, 186);
  static constexpr Color Bronze = Color::Bytes(122, 100, 66);
  static constexpr Color Chopper = Color::Bytes(77, 77, 77);
};

struct Spells {
  // Given as fractions from 0 to 1, with alpha last: 0.8235294 is 210 / 255, so the colour equals
  // the bytes (255, 210, 0).
  static constexpr Color SpellCardRarityStarColor{1, 0.8235294f, 0, 1};
  // The same hue at about half the brightness, as bytes (127, 105, 0).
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
