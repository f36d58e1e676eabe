/*
 * Passes one stage's progress to the wire in fixed order.
 */
#include "models/campaign/campaign_progress.h"

#include "models/wire/wire.h"

namespace zubo {

void CampaignProgress::Fields(Wire& wire) { wire(LevelId, DeathCount, Score, Stars); }

}  // namespace zubo
