/*
 * Passes a stage's limits and maxima to the wire.
 */
#include "models/catalogue/stage.h"

#include "models/wire/wire.h"

namespace zubo {

void Stage::Fields(Wire& wire) { wire(TimeLimit, BestTime, MaxScore, BananaCount); }

}  // namespace zubo
