// The buckets in which the game's analytics events report the player's state, so that the
// services can group players without seeing exact numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "models/enums/store_enums.h"

namespace zubo::AnalyticsCategories {

std::string_view OfLevel(int level);
std::string_view OfMaxStage(int stage);
std::string_view OfCrystals(uint32_t crystals);
std::string_view OfBananas(uint32_t bananas);
std::string_view OfEnergy(int energy);
std::string_view OfDeaths(int deaths);

// "<" and the value rounded to a multiple of `size`, halves to even: 1250 by 100 gives "<1200".
std::string Categorize(int value, int size);

std::string_view ContentTypeOf(InAppProductType type);
std::string_view ContentTypeOf(StoreProductType type);

}  // namespace zubo::AnalyticsCategories
