/*
 * Races a fixed rhythm of presses against bots and judges from the tallies whether the leagues
 * grow harder. RaceBeatAgainstLeague runs one seeded race and counts the bots behind the beat.
 * RaceBeatAgainstLeagues pairs leagues with levels, spreads the seeds of each pair over child
 * processes, and collects their counts in shared tallies. The verdicts wait until all races have
 * run, because a league is compared with the one before it.
 */
#include "levels/league_races.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "levels/bot_race.h"
#include "levels/child_process.h"
#include "levels/level_source.h"
#include "models/catalogue/league.h"
#include "models/lobby/bot_strength.h"

namespace zubo::levels {
namespace {

// The order matters: the checks take the first as the easiest, the last as the hardest, and
// compare neighbours.
constexpr std::array Leagues{LeagueId::Amateur, LeagueId::Novice, LeagueId::Professional,
                             LeagueId::Legendary, LeagueId::Fantastic};
constexpr int BotsInRace = 3;
constexpr float LongestRace = 150;
// Gives the tallies their fixed extent. The list of races is cut to it, so that no index runs past
// the array.
constexpr size_t MostRaces = 16;

struct Tallies {
  // By league and level, then by seed: the bots beaten.
  std::array<std::array<int, LeagueRaceSeeds>, MostRaces> Beaten;
};

}  // namespace

LeagueStanding RaceBeatAgainstLeague(const LevelDefinition& level, LeagueId league, int seed) {
  const BotStrengths strengths = BotStrengthsOf(league);
  // The league is part of the seed, so that one seed number draws differently in each league,
  // while the same arguments repeat the same draw.
  engine::Random random(static_cast<uint64_t>(seed) * 7919 + engine::ToUnderlying(league));
  std::array<BotRace::Entrant, BotsInRace> entrants;
  for (int i = 0; i < BotsInRace; ++i) {
    // Bot seeds do not overlap between races of a level: seed 1 gives 4, 5 and 6, and seed 2 gives
    // 7, 8 and 9.
    entrants[i] = {.Strength = random.Range(strengths.Least, strengths.Most + 1),
                   .Seed = seed * BotsInRace + i + 1};
  }
  VirtualClock clock;
  LeagueStanding standing;
  {
    BotRace race(clock, level, entrants, PlainBeat);
    race.RunUntilFinished(LongestRace);
    // A beat that does not finish counts as 151 s and such a bot as 152 s, so the bot is still
    // behind. A tie does not count as beaten.
    const float beat = race.RhythmFinishSeconds().value_or(LongestRace + 1);
    for (size_t i = 0; i < race.BotCount(); ++i) {
      if (race.FinishSeconds(i).value_or(LongestRace + 2) > beat) ++standing.BotsBeaten;
    }
  }
  // Comes after the block has destroyed the race, so that its destructor still finds the engine it
  // was built in.
  ResetEngine();
  return standing;
}

// Each league races on its episode's race levels, so those among `ids` are raced by their league.
bool RaceBeatAgainstLeagues(std::span<const LevelId> ids, int jobs) {
  std::vector<std::pair<LeagueId, LevelId>> races;
  for (const LeagueId league : Leagues) {
    for (const LevelId id : ids) {
      if (!id.IsStage() && id.Episode == GetEpisodeTypeByLeagueId(league)) {
        races.emplace_back(league, id);
      }
    }
  }
  if (races.size() > MostRaces) races.resize(MostRaces);
  const Shared<Tallies> tallies;
  // Each index is one race and one seed, with a slot of its own: with 24 seeds, index 50 is race 2
  // and seed 3. The return value carries no verdict, which is reached from the tallies below.
  RunInChildren(static_cast<int>(races.size()) * LeagueRaceSeeds, jobs, [&](int index) {
    const auto& [league, id] = races[index / LeagueRaceSeeds];
    tallies->Beaten[index / LeagueRaceSeeds][index % LeagueRaceSeeds] =
        RaceBeatAgainstLeague(ReadLevel(id), league, index % LeagueRaceSeeds + 1).BotsBeaten;
    return true;
  });
  bool holds = true;
  // Each league is at least as hard as the one below it.
  float easierShare = 1;
  for (const LeagueId league : Leagues) {
    int beatingOne = 0;
    int total = 0;
    std::string byLevel;
    for (size_t race = 0; race < races.size(); ++race) {
      if (races[race].first != league) continue;
      const auto& beatenBySeed = tallies->Beaten[race];
      const auto count = std::ranges::count_if(beatenBySeed, [](int beaten) { return beaten > 0; });
      byLevel += fmt::format(", {} {} of {}", races[race].second.Name(), count, LeagueRaceSeeds);
      beatingOne += static_cast<int>(count);
      total += LeagueRaceSeeds;
    }
    // A league without levels among `ids` is passed over, and the next one is compared with the
    // last that raced.
    if (total == 0) continue;
    const float share = static_cast<float>(beatingOne) / static_cast<float>(total);
    // An equal share still holds. If 30 of 48 races give the first league 0.625, it passes its own
    // test of more than half, and 31 of 48 in the next would fail.
    bool leagueHolds = share <= easierShare;
    if (league == Leagues.front()) leagueHolds = leagueHolds && share > 0.5F;
    if (league == Leagues.back()) leagueHolds = leagueHolds && beatingOne == 0;
    const BotStrengths strengths = BotStrengthsOf(league);
    fmt::print(
        "{:<13} bots {:3}-{:3}: a plain beat outruns one of them in {:3.0f} % of {} races{}{}\n",
        engine::NameOf(league), strengths.Least, strengths.Most, 100 * share, total, byLevel,
        leagueHolds ? "" : "  (short)");
    holds = holds && leagueHolds;
    easierShare = share;
  }
  return holds;
}

}  // namespace zubo::levels
