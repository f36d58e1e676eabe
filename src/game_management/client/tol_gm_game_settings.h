// The feature switches and event names that the service sends when an install registers.
#pragma once

#include "game_management/kit_prelude.h"
#include "game_management/utils/json_value.h"

namespace TollikGM {

struct TolGmGameSettings {
  using Text = std::optional<std::string>;

  // None unless the text is a JSON object whose known members have the right types.
  static std::optional<TolGmGameSettings> Parse(std::string_view text);

  // Takes every switch, but only the texts that are present and a version that is not zero.
  void CopyFrom(const TolGmGameSettings& other);

  Text AdjustFirstOpenEventToken{};
  Text AdjustFirstLevelCompletedEvent{};
  Text AdjustInterstitialAttemptEvent{};
  Text AdjustInterstitialShowEvent{};
  Text AdjustRewardedShowEvent{};
  Text AdjustPaymentInitEventToken{};
  Text AdjustGiftEventToken{};
  float MinClientVersion = 0;
  Text AppStoreId{};
  bool TrackProgress = false;
  bool PushEnabled = false;
  bool LiveTuneEnabled = false;
  bool SubscriptionEnabled = false;
  bool LeaderboardEnabled = false;
  bool LegacyMarketingEnabled = false;
  // The designer's alone; the service has no say.
  bool PersistentProgressEnabled = false;
};

}  // namespace TollikGM
