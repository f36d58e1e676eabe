// Where the currency bar stands on each screen, and what it shows there.
#pragma once

#include "foundation/prelude.h"
#include "models/common/ordered_map.h"
#include "ui_framework/content_type.h"

namespace zubo {

struct CurrencySettings {
  // From the middle of the screen.
  Vec2 CurrencyContainerPosition;
  bool ShouldShowBananaBar;
  bool ShouldShowCrystalBar;
  bool ShouldShowEnergyBar;
  bool ShouldShowCurrencyAddButtons;
  bool ShouldShowEnergyAddButtons;
  bool ShouldShowTimer;
  bool ShouldShowPvPScoreBar;
  bool ShouldShowRefillBar;
};

// A screen without a row hides the bar.
OrderedMap<ContentType, CurrencySettings> BuildCurrencySettings();

}  // namespace zubo
