/*
 * Runs whole bot races on real level files and judges them by finishing times, deaths, motion and
 * the states passed through. Each test builds a BotRace from entrants, then steps it until a
 * finishing time exists or a limit of race seconds is reached. What happens in between is gathered
 * by subscriptions or by sampling after a frame. NoteState is such a sample, so a state that comes
 * and goes within one frame stays unseen.
 */
#include "levels/bot_race.h"

#include "engine/physics/physics.h"
#include "levels/level_source.h"
#include "race/character/rope_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "spells/effects/bat_cluster.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using levels::BotRace;

// Seconds of race time. It bounds the loops that compare against it, so a bot that never arrives
// fails its test instead of hanging it.
constexpr float StrongLimit = 60;

LevelDefinition RaceLevel(std::string_view name) {
  return levels::ReadLevel(LevelId::Named(name).value());
}

class BotRaceTest : public EngineTest {
 protected:
  // The states that the bot has been in, each once, in the order of their first time.
  static void NoteState(BotRace& race, std::vector<std::string>& states) {
    const std::string& state = race.Bot(0).StateMachine().StateName();
    if (std::ranges::find(states, state) == states.end()) states.push_back(state);
  }
};

// A bot moves only as its body is pushed: between two frames it goes no further than its speed
// allows, unless it died and started again.
TEST_F(BotRaceTest, RacesARiverLevelThroughTheRopeAlone) {
  const LevelDefinition level = RaceLevel("river/race_1");
  const std::array entrants{BotRace::Entrant{100, 7}};
  BotRace race(_clock, level, entrants);
  MpBotCharacterController& bot = race.Bot(0);
  int throws = 0;
  bot.RopeThrown.Subscribe(Forever, [&throws] { ++throws; });
  Vec2 last = bot.Host().Position();
  float longestLeap = 0;
  while (!race.FinishSeconds(0) && race.Seconds() < StrongLimit) {
    race.RunFrame();
    const Vec2 now = bot.Host().Position();
    // The death count never falls back here, so measuring stops for good at the first death; a
    // restart at the beginning of the level would otherwise read as one huge leap.
    if (race.Deaths(0) == 0) longestLeap = std::max(longestLeap, Distance(now, last));
    last = now;
  }
  // Has to stop the test on failure, since the next line dereferences the optional.
  ASSERT_TRUE(race.FinishSeconds(0));
  EXPECT_LT(*race.FinishSeconds(0), StrongLimit);
  EXPECT_GT(throws, 5);
  // The distance of two physics steps at top horizontal speed. The slack matters because Distance
  // also takes in the vertical part of the motion.
  EXPECT_LT(longestLeap, bot.Tuning().MaxVelocityX * Time::StepSeconds * 2);
}

TEST_F(BotRaceTest, SlowsDownWithStrength) {
  const LevelDefinition level = RaceLevel("river/race_2");
  // Strength comes first and the seed second, so this sets a bot of strength 100 against one of
  // 20.
  const std::array entrants{BotRace::Entrant{100, 3}, BotRace::Entrant{20, 4}};
  BotRace race(_clock, level, entrants);
  race.RunUntilFinished(120);
  ASSERT_TRUE(race.FinishSeconds(0) && race.FinishSeconds(1));
  EXPECT_LT(*race.FinishSeconds(0), *race.FinishSeconds(1));
  // Both intervals fit 250 - 2 * strength: 250 - 200 = 50 here, and 250 - 40 = 210 for the weaker
  // bot.
  EXPECT_EQ(race.Bot(0).ThinkInterval, 50);
  EXPECT_EQ(race.Bot(1).ThinkInterval, 210);
}

TEST_F(BotRaceTest, AvoidsThePendulumsOfASwampLevel) {
  const LevelDefinition level = RaceLevel("swamp/race_1");
  const std::array entrants{BotRace::Entrant{100, 11}};
  BotRace race(_clock, level, entrants);
  std::vector<DeathReason> deaths;
  race.Bot(0).Died.Subscribe(Forever, [&deaths](DeathReason reason, int, PlayerControllerBase&) {
    deaths.push_back(reason);
  });
  std::vector<std::string> states;
  while (!race.FinishSeconds(0) && race.Seconds() < StrongLimit) {
    race.RunFrame();
    NoteState(race, states);
  }
  EXPECT_TRUE(race.FinishSeconds(0));
  // Shows that the bot met a pendulum and reacted; without this, the lack of pendulum deaths could
  // be mere luck. Deaths for other reasons are tolerated.
  EXPECT_THAT(states, testing::Contains("AvoidPendulum"));
  EXPECT_THAT(deaths, testing::Not(testing::Contains(DeathReason::Pendulum)));
}

// The flock flies from the level's end to its start, as an online bats spell sends it.
TEST_F(BotRaceTest, RisesAboveAFlockOfBats) {
  const LevelDefinition level = RaceLevel("river/race_1");
  for (const int seed : {5, 6, 9}) {
    // Each pass builds a new race within the same test, so the engine is reset first and the spell
    // entry written again after it.
    ResetEngine();
    Client::GameConfig.Spells[SpellId::BatsEpic] = {
        .Id = SpellId::BatsEpic, .EffectType = SpellEffectType::Bats, .Effect = 10};
    const std::array entrants{BotRace::Entrant{100, seed}};
    BotRace race(_clock, level, entrants);
    MpBotCharacterController& bot = race.Bot(0);
    while (bot.Host().Position().x < 0) race.RunFrame();

    Object& levels = ZuBo::Instance()->MultiplayerController->MultiplayerLevelController->Host();
    BatCluster& flock = BatCluster::Build(levels);
    const float x = bot.Host().Position().x;
    // The flock starts 45 ahead of the bot and ends 40 behind it: with the bot at 1, it flies from
    // 46 to -39 and must cross the bot's path.
    flock.MoveBats(SpellId::BatsEpic, x + 45, x - 40, {});
    // Turns false once the flock is destroyed, which ends the loop below; the plain reference
    // could not tell.
    const Handle<BatCluster> flying = flock;
    std::vector<std::string> states;
    int touches = 0;
    std::array<Collider*, 4> found{};
    while (flying && race.Seconds() < StrongLimit) {
      race.RunFrame();
      NoteState(race, states);
      // Slightly larger than the bot's collider, so a near miss counts too. The count is of frames
      // with a bat in the box, not of bats, so a buffer of four is plenty.
      const Rect near = bot.ActorCollider()->Bounds().Expanded({0.1f, 0.1f});
      if (!Physics::OverlapBox(near, LayerMask{Layers::BatsLayer}, found).empty()) ++touches;
    }
    EXPECT_THAT(states, testing::Contains("AvoidBats")) << seed;
    EXPECT_EQ(touches, 0) << seed;
    EXPECT_EQ(race.Deaths(0), 0) << seed;
    race.RunUntilFinished(StrongLimit);
    EXPECT_TRUE(race.FinishSeconds(0)) << seed;
  }
}

}  // namespace
}  // namespace zubo
