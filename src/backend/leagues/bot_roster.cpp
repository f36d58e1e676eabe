/*
 * Makes up a fixed number of bots for each league and derives their names, levels, outfits and
 * results from seeded random numbers instead of storing them. The roster gives out ids in a row
 * from 1, which is what its lookup by id rests on. A bot's lasting traits are seeded with its id
 * alone, and its score with its id and the end of the current leaderboard period. Since each value
 * depends on its place in the sequence of draws, adding, removing or reordering draws changes
 * existing bots.
 */
#include "backend/leagues/bot_roster.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "models/campaign/campaign_helpers.h"
#include "models/campaign/stage_scoring.h"
#include "models/common/letter_case.h"
#include "models/lobby/bot_strength.h"

namespace zubo::backend {
namespace {

using engine::Random;

constexpr int BotsPerLeague = 30;

// Names are in lower case because the search by name folds only the text it is given.
constexpr std::array NameHeads{"swift", "lazy",  "mango", "jolly", "turbo", "misty", "coco", "wild",
                               "tiny",  "sunny", "funky", "ninja", "dizzy", "lucky", "mega"};
constexpr std::array NameTails{"kiwi", "_gecko", "paws",  "tail",  "_bongo",
                               "fern", "hopper", "_yeti", "beans", "vine77"};

constexpr int LevelSpread = 9;
constexpr int LowestLevel = 5;
constexpr int StagesPerLevel = 2;

// The best of a board have about this many wins; most have far fewer.
constexpr float MostWins = 16;

constexpr float ChanceOfWearing = 0.7F;
constexpr int RecentRaceCount = 5;
constexpr int RacesPerLevel = 6;
constexpr double HoursPerRace = 0.1;

// Distinct for as many ids as there are pairs.
std::string NameOf(UserId id) {
  const auto index = static_cast<std::size_t>(id);
  const std::size_t head = index % NameHeads.size();
  // Adding the head shifts the tails from one head to the next, so neighbours differ in both
  // halves. With 15 heads and 10 tails, id 1 becomes "lazy_gecko" and id 16 "lazypaws"; names
  // repeat after 150 ids.
  const std::size_t tail = (index / NameHeads.size() + head) % NameTails.size();
  return std::string(NameHeads[head]) + NameTails[tail];
}

CharacterCustomization Outfit(const GameConfig& config, Random& random) {
  const std::vector<Equipment> items = config.Equipments.Values();
  // Picking an item rather than a set means that the set has at least one piece, and that sets
  // with more pieces come up more often.
  const EquipmentSetId set = random.Pick(items).SetId;
  CharacterCustomization outfit;
  for (const Equipment& item : items) {
    // A helmet takes no random number, while any other item takes one even when it belongs to
    // another set.
    const bool wears = item.Slot == EquipmentSlot::Helmet || random.Value() < ChanceOfWearing;
    if (item.SetId == set && wears) outfit.ActiveEquipments[item.Slot] = set;
  }
  return outfit;
}

}  // namespace

Bot::Bot(UserId id, const League& league, const GameConfig& config)
    : _league(league),
      _leaderboard(config.Leaderboards.At(LeaderboardOf(league.LeagueId))),
      _config(config) {
  Random random(id);
  // Levels span at most ten values within the league's limits. A league from level 1 to 100 gets
  // bots of level 5 to 14, as the upper bound of the draw is exclusive.
  const int lowest = std::max<int>(league.MinLevelRequirement, LowestLevel);
  const int highest = std::min<int>(lowest + LevelSpread, league.MaxLevelRequirement);
  const int level = random.Range(lowest, highest + 1);
  _profile = {.UserId = id,
              .UserName = NameOf(id),
              .Level = static_cast<std::uint8_t>(level),
              .CurrentLeaderboard = _leaderboard.Id,
              .MaxAchievedCampaignLevel = static_cast<std::uint8_t>(
                  std::min(level * StagesPerLevel, CampaignHelpers::LevelCount)),
              .CharacterCustomization = Outfit(config, random)};
  const BotStrengths strengths = BotStrengthsOf(league.LeagueId);
  _strength = static_cast<std::uint8_t>(random.Range(strengths.Least, strengths.Most + 1));
}

PlayerProfile Bot::ProfileAt(DateTime now) const {
  // The next reset stays the same throughout a period, and with it the seed and the score; the id
  // sets the bots of one board apart.
  Random random(_leaderboard.NextReset(now).Ticks() + Id());
  const float zeal = random.Value();
  // Squaring pushes most bots towards the bottom. With a first reward of 10 and a last of 1, a
  // zeal of 0.5 gives 0.25 * 16 * 10, plus 1, which is 41.
  const float score = zeal * zeal * MostWins * _league.Rewards.front().Score;
  PlayerProfile profile = _profile;
  profile.PvPScore = _league.Rewards.back().Score + static_cast<std::int32_t>(score);
  profile.LastSeenAt = now.Date();
  return profile;
}

DetailedPlayerProfile Bot::DetailsAt(DateTime now) const {
  // Seeded without the date, so that stage scores and statistics stay put while the score in the
  // profile changes with each period.
  Random random(Id());
  DetailedPlayerProfile details;
  details.PlayerProfile = ProfileAt(now);
  for (const auto& [levelId, stage] : _config.Stages) {
    // Stopping here, rather than skipping, counts on the stages coming in ascending order of their
    // ids.
    if (levelId > _profile.MaxAchievedCampaignLevel) break;
    // From a third of the stage's best score to just below it: a best of 300 gives 100 to 299.
    const auto score = static_cast<std::int16_t>(random.Range(stage.MaxScore / 3, +stage.MaxScore));
    details.CampaignProgresses.Add(
        levelId, {.LevelId = levelId, .Score = score, .Stars = StarsForScore(score, stage)});
  }
  // A bot of level 10 has 60 races and 6 hours behind it, all booked under its own league and a
  // single spell.
  const auto races = static_cast<std::uint16_t>(_profile.Level * RacesPerLevel);
  const std::vector<Spell> spells = _config.Spells.Values();
  details.HoursPlayed = races * HoursPerRace;
  details.PvpStats.Matches.Add(LeagueId(), races);
  details.PvpStats.Spells.Add(random.Pick(spells).EffectType, races);
  for (int race = 0; race < RecentRaceCount; ++race) {
    const int place = random.Range(0, +_config.PartyLobbySize);
    details.PvpStats.RecentMatchRankings.push_back(static_cast<std::uint8_t>(place));
  }
  return details;
}

BotRoster::BotRoster(const GameConfig& config) {
  for (const auto& [id, league] : config.Leagues) {
    for (int count = 0; count < BotsPerLeague; ++count) {
      // The size before the insertion plus 1 is the new id, so bot 1 sits at index 0. Bots keep
      // references into the configuration, not copies.
      _bots.emplace_back(std::ssize(_bots) + 1, league, config);
    }
  }
}

const Bot* BotRoster::Find(UserId id) const {
  // Works because ids have no gaps. The pointer stays valid as the roster is not changed once
  // built.
  return id >= 1 && id <= std::ssize(_bots) ? &_bots[id - 1] : nullptr;
}

const Bot* BotRoster::FindByName(std::string_view userName) const {
  const auto bot = std::ranges::find(_bots, FoldCase(userName), &Bot::Name);
  return bot == _bots.end() ? nullptr : &*bot;
}

std::vector<const Bot*> BotRoster::OfLeague(LeagueId league) const {
  std::vector<const Bot*> bots;
  for (const Bot& bot : _bots) {
    if (bot.LeagueId() == league) bots.push_back(&bot);
  }
  return bots;
}

}  // namespace zubo::backend
