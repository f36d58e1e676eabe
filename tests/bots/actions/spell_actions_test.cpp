#include "bots/actions/spell_actions.h"

#include "bots/states/basic_state.h"
#include "levels/bot_race.h"
#include "levels/level_source.h"
#include "race/online/multiplayer_controller.h"
#include "race/zubo.h"
#include "support/engine_test.h"

namespace zubo::ZuBoAI {
namespace {

using levels::BotRace;

// The spells go by the standings alone, which are set here; no frame runs in between.
class SpellActionTest : public EngineTest {
 protected:
  SpellActionTest() : _race(_clock, RiverLevel(), Entrants) {
    std::vector<Handle<PlayerControllerBase>> players;
    for (size_t i = 0; i < _race.BotCount(); ++i) {
      MpBotCharacterController& bot = _race.Bot(i);
      players.emplace_back(bot.PlayerController);
      // The empty catalogue gave the bot nothing but a slot of no spell.
      while (bot.SpellCharges(SpellId::None) > 0) {
        bot.UseSpell(SpellId::None);
        bot.TickCooldownTimers(1);
      }
    }
    ZuBo::Instance()->MultiplayerController->Progress.Assign(players, _race.Level());
  }

  static LevelDefinition RiverLevel() {
    return levels::ReadLevel(LevelId::Named("river/race_1").value());
  }

  // The bot first, then its rivals.
  void Stand(std::initializer_list<float> values) {
    const BaseLevelData& level = _race.Level();
    size_t i = 0;
    for (const float value : values) {
      _race.Bot(i++).FirePlayerPositionChangedEvent(level.StartPointPosition().x +
                                                    value * level.LevelLength);
    }
  }

  // Gives the bot these spells, and then the one that it casts, if any.
  SpellId Cast(std::initializer_list<SpellId> spells) {
    MpBotCharacterController& bot = _race.Bot(0);
    for (const SpellId spell : spells) bot.AddSpell(spell, 1);
    const std::vector<SpellId> before = bot.AvailableSpells();
    auto& state = *dynamic_cast<BasicState*>(bot.StateMachine().Behaviours().front());
    _action.Act(state);
    for (const SpellId spell : before) {
      if (bot.SpellCharges(spell) == 0) return spell;
    }
    return SpellId::None;
  }

  static constexpr std::array Entrants{BotRace::Entrant{100, 1}, BotRace::Entrant{50, 2},
                                       BotRace::Entrant{50, 3}};
  BotRace _race;
  UseSpellAction _action{{SpellId::ShieldCommon},
                         {SpellId::IceCommon, SpellId::BatsCommon, SpellId::SonicBlastCommon}};
};

TEST_F(SpellActionTest, NoSpellInTheFirstFifth) {
  Stand({0.19f, 0.15f, 0.1f});
  EXPECT_EQ(Cast({SpellId::IceCommon, SpellId::SonicBlastCommon}), SpellId::None);
  Stand({0.21f, 0.15f, 0.1f});
  EXPECT_EQ(Cast({}), SpellId::SonicBlastCommon);
}

TEST_F(SpellActionTest, ALeaderLateInTheRaceShieldsItself) {
  Stand({0.8f, 0.75f, 0.3f});
  EXPECT_EQ(Cast({SpellId::ShieldCommon, SpellId::IceCommon}), SpellId::ShieldCommon);
}

TEST_F(SpellActionTest, ARivalJustBehindDrawsTheSonicBlast) {
  Stand({0.8f, 0.75f, 0.3f});
  EXPECT_EQ(Cast({SpellId::ShieldCommon, SpellId::SonicBlastCommon}), SpellId::SonicBlastCommon);
}

TEST_F(SpellActionTest, TheBatsGoOutEarly) {
  Stand({0.4f, 0.45f, 0.35f});
  EXPECT_EQ(Cast({SpellId::BatsCommon}), SpellId::BatsCommon);
}

// A bot level with the leader is not ahead of it. Far behind, it looks for a supporting spell,
// and then attacks with none.
TEST_F(SpellActionTest, ATrailingBotSupportsItselfWhenFarBehind) {
  Stand({0.6f, 0.6f, 0.1f});
  EXPECT_EQ(Cast({SpellId::IceCommon}), SpellId::None);
  Stand({0.3f, 0.85f, 0.81f});
  EXPECT_EQ(Cast({}), SpellId::None);
  EXPECT_EQ(Cast({SpellId::ShieldCommon}), SpellId::ShieldCommon);
}

TEST_F(SpellActionTest, WithOneRivalLeftOnlySupportingSpellsAreCast) {
  Stand({1, 0.9995f, 0.5f});
  EXPECT_EQ(Cast({SpellId::IceCommon}), SpellId::None);
  EXPECT_EQ(Cast({SpellId::ShieldCommon}), SpellId::ShieldCommon);
}

TEST_F(SpellActionTest, TheDebugActionCastsAtItsInterval) {
  MpBotCharacterController& bot = _race.Bot(0);
  DebugSpellAction debug{0.5f, SpellId::GhostCommon};
  auto& state = *dynamic_cast<BasicState*>(bot.StateMachine().Behaviours().front());
  int casts = 0;
  for (int frame = 0; frame < 120; ++frame) {
    _race.RunFrame();
    debug.Act(state);
    if (bot.LastDebugSpellUsedTimer == 0) ++casts;
  }
  EXPECT_EQ(casts, 3);
}

}  // namespace
}  // namespace zubo::ZuBoAI
