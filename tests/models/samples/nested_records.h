// The records that others contain. Neighbouring fields differ, so that a wrong order shows.
#pragma once

#include <string>

#include "models/account/account_info.h"
#include "models/account/social_info.h"
#include "models/config/game_config.h"
#include "models/messages/connection_info.h"

namespace zubo {

// A value and its bytes in hexadecimal.
template <class T>
struct Spelled {
  T Value;
  std::string Text;
};

inline DateTime UnixDate(int seconds) {
  return DateTime::UnixEpoch() + std::chrono::seconds(seconds);
}

Spelled<Currency> SomeCurrency();
Spelled<Resource> SomeResource();
Spelled<Reward> SomeReward();
Spelled<InAppProduct> SomeInAppProduct();
Spelled<StoreProduct> SomeStoreProduct();
Spelled<SubscriptionData> SomeSubscription();
Spelled<TaskPtr> SomeTask();
Spelled<DailyQuest> SomeDailyQuest();
Spelled<CampaignProgress> SomeProgress();
Spelled<PvpStats> SomeStats();
Spelled<PlayerProfile> SomeProfile();
Spelled<SocialInfo> SomeSocialInfo();
Spelled<AccountInfo> SomeAccount();
Spelled<GameConfig> SomeConfig();
Spelled<ConnectionInfo> SomeEndpoint();

}  // namespace zubo
