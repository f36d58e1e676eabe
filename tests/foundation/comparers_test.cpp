/*
 * Pins down the sort orders that players and spells are shown in, and the mapping between leagues
 * and leaderboards. The sample data is built around ties, so each expected string or list also
 * shows what decides between equals. Comparers are passed as objects, and the one for spells needs
 * the spell table to look up what an id stands for.
 */
#include <set>

#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "foundation/comparers/player_profile_comparer.h"
#include "foundation/comparers/spell_id_comparer.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

TEST(ComparersTest, OrderPlayers) {
  const DateTime noon = DateTime::FromDate(2027, 1, 1) + 12h;
  const std::vector<PlayerProfile> players{
      {.UserName = "a", .Level = 1, .MaxAchievedCampaignLevel = 5, .LastSeenAt = noon},
      {.UserName = "B", .Level = 9, .MaxAchievedCampaignLevel = 5, .LastSeenAt = noon + 900ms},
      {.UserName = "c", .MaxAchievedCampaignLevel = 7, .IsOnline = true, .LastSeenAt = noon - 24h},
      {.UserName = "d", .MaxAchievedCampaignLevel = 2, .LastSeenAt = noon + 1s},
  };
  const auto namesBy = [&](auto comparer) {
    // A multiset keeps players that compare equal, in the order they were inserted; a set would
    // drop them.
    const std::multiset<PlayerProfile, decltype(comparer)> sorted(players.begin(), players.end(),
                                                                  comparer);
    std::string names;
    for (const PlayerProfile& player : sorted) names += player.UserName;
    return names;
  };
  // The online c leads despite its old time. B was seen 900ms after a, yet they stay in insertion
  // order, so less than a second counts as a tie.
  EXPECT_EQ(namesBy(PlayerProfileComparer::PlayerProfileTimewiseComparer()), "cdaB");
  EXPECT_EQ(namesBy(PlayerProfileComparer::PlayerProfileTimewiseLastOnlineComparer()), "daBc");
  EXPECT_EQ(namesBy(PlayerProfileComparer::PlayerProfileMaxAchievedLevelwiseComparer()), "dBac");
  // Online players come first here too, and case is ignored: by plain char values B would precede
  // a.
  EXPECT_EQ(namesBy(PlayerProfileComparer::PlayerProfileNamewiseComparer()), "caBd");
}

TEST(ComparersTest, OrderSpellsByRarityDropRateAndId) {
  const auto ids = ValuesOf<SpellId>();
  OrderedMap<SpellId, Spell> spells;
  spells.Add(ids[1], {.Rarity = Rarity::Common, .DropRate = 1});
  spells.Add(ids[2], {.Rarity = Rarity::Common, .DropRate = 9});
  spells.Add(ids[3], {.Rarity = Rarity::Common, .DropRate = 9});
  spells.Add(ids[4], {.Rarity = Rarity::Epic, .DropRate = 50});
  std::vector<SpellId> deck = spells.Keys();
  std::ranges::sort(deck, SpellIdComparer{spells});
  // Epic comes before Common, then the lower drop rate wins, and the tie at 9 goes to the later
  // id.
  EXPECT_THAT(deck, testing::ElementsAre(ids[4], ids[1], ids[3], ids[2]));
}

TEST(ComparersTest, OnlyARealLeaderboardHasALeague) {
  using LeagueIdLeaderboardIdConverter::Convert;
  for (const LeagueId league : ValuesOf<LeagueId>()) {
    EXPECT_EQ(NameOf(Convert(league)), NameOf(league));
    EXPECT_EQ(Convert(Convert(league)), league);
  }
  EXPECT_THROW(Convert(LeaderboardId::None), std::out_of_range);
}

}  // namespace
}  // namespace zubo
