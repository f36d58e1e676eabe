/*
 * Lists the settings in wire order, and the same list serves both reading and writing. Moving,
 * adding or dropping an argument therefore changes the message format in both directions at once.
 */
#include "models/config/game_config.h"

#include "models/wire/field_forms.h"

namespace zubo {

void GameConfig::Fields(Wire& wire) {
  wire(Counted<std::int16_t>(Equipments), Stages, PowerUps, InAppProducts, StoreProducts);
  wire(KeyedBy(Leagues, &League::LeagueId), KeyedBy(Spells, &Spell::Id),
       KeyedBy(CardPacks, &CardPack::CardPackId), KeyedBy(Leaderboards, &Leaderboard::Id));
  wire(DailyRewards, Achievements, AdRewards);
  wire(PartyLobbySize, SpellChoosingDuration, RetentionBonusReward, RetentionBonusInterval,
       IncreaseEnergyInterval, MaximumEnergy, RequiredStarForEpisodes, StoryVideoUrl,
       MaximumSpellDeckSize, CrystalToBananaRate, MinPvPLevel, HourlyRewardInterval,
       HourlyRewardConstant, PlayersFromLatestMatchesLimit, LeaderboardResetInterval,
       CampaignAdFrequency, MultiplayerAdFrequency);
  // These rewards come before the popup settings here but after them in the struct; this order,
  // not the declaration's, is what counts on the wire.
  wire(ForcedUpdateReward, FacebookLoginReward);
  wire(SubscriptionPopupOffsetInSeconds, SubscriptionPopupOffsetInSecondsForFirstSession,
       MinimumExclusiveOfferPopupIntervalInSeconds);
}

}  // namespace zubo
