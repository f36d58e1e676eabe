/*
 * Each body names its fields once for both reading and writing, so their order is the layout that
 * both ends must share.
 */
#include "models/messages/reward_messages.h"

#include "models/wire/field_forms.h"

namespace zubo {

// The reason is wrapped as 32 bits here but passed bare in `WatchedAdResponse`.
void StartWatchAdRequest::Fields(Wire& wire) { wire(As<std::int32_t>(AdReason)); }

void WatchedAdResponse::Fields(Wire& wire) { wire(AdReason, Reward); }

void RefreshDailyQuestResponse::Fields(Wire& wire) { wire(Quest); }

void QuestRewardClaimResponse::Fields(Wire& wire) { wire(QuestKey, Reward); }

void AchievementRewardClaimResponse::Fields(Wire& wire) { wire(AchievementKey, Reward); }

void UnclaimedRewardGivenEvent::Fields(Wire& wire) { wire(UnclaimedRewardContainer); }

}  // namespace zubo
