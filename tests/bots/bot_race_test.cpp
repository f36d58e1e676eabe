#include "levels/bot_race.h"
#include "levels/level_source.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using levels::BotRace;

class BotRaceTest : public EngineTest {};

TEST_F(BotRaceTest, ProbeRiver) {
  const LevelDefinition level = levels::ReadLevel(*LevelId::Named("river/race_1"));
  const std::array entrants{BotRace::Entrant{100, 1}};
  BotRace race(_clock, level, entrants);
  for (int i = 0; i < 60 * 40 && !race.FinishSeconds(0); ++i) {
    race.RunFrame();
    if (i % 30 == 0) {
      auto& bot = race.Bot(0);
      fmt::print("t={:.1f} state={} pos=({:.1f},{:.1f}) v=({:.1f},{:.1f}) rope={} deaths={}\n",
                 race.Seconds(), bot.StateMachine().StateName(), bot.Host().Position().x,
                 bot.Host().Position().y, bot.ActorRigidbody().Velocity.x,
                 bot.ActorRigidbody().Velocity.y, bot.IsOnRope(), race.Deaths(0));
    }
  }
  fmt::print("finish {}\n", race.FinishSeconds(0).value_or(-1));
}

}  // namespace
}  // namespace zubo
