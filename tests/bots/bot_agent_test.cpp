/*
 * Tests one bot in a real river level: how strength tunes it, how its spell slots and drunkenness
 * run over time, and what its rope and clone queries find. The fixture builds the race afresh for
 * each test, and the tests either call the bot directly or raise the spell event, then run the
 * race on to let timers pass. Spell cooldowns and durations come from the client's shared
 * configuration, so a test sets them before it casts.
 */
#include "bots/mp_bot_character_controller.h"
#include "engine/physics/physics.h"
#include "levels/bot_race.h"
#include "levels/level_source.h"
#include "server_client/client.h"
#include "spells/spell_controller.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using levels::BotRace;

class BotAgentTest : public EngineTest {
 protected:
  BotAgentTest() : _race(_clock, RiverLevel(), Entrants) {}

  static LevelDefinition RiverLevel() {
    return levels::ReadLevel(LevelId::Named("river/race_1").value());
  }

  MpBotCharacterController& Bot() { return _race.Bot(0); }

  static constexpr std::array Entrants{BotRace::Entrant{100, 1}};
  BotRace _race;
};

TEST_F(BotAgentTest, StrengthSetsTheTunablesBetweenTheirEnds) {
  struct Case {
    int Strength;
    float ThinkInterval;
    float RopeInterval;
    float ReleaseAngle;
    int FallSegments;
  };
  // The values run linearly between the ends. At 99 the think interval is 250 - 0.99 * 200 = 52
  // and the rope interval 300 - 0.99 * 240 = 62.4. Segments are cut to whole numbers: 60 + 0.99 *
  // 40 = 99.6 gives 99.
  for (const Case& c :
       {Case{100, 50, 60, 0, 100}, Case{0, 250, 300, 30, 60}, Case{150, 50, 60, 0, 100},
        Case{99, 52, 62.4f, 0.3f, 99}, Case{1, 248, 297.6f, 29.7f, 60}}) {
    Bot().SetPvPStrength(c.Strength);
    EXPECT_FLOAT_EQ(Bot().ThinkInterval, c.ThinkInterval) << c.Strength;
    EXPECT_NEAR(Bot().MinimumRopeActionInterval, c.RopeInterval, 1e-3) << c.Strength;
    EXPECT_NEAR(Bot().ReleaseAngle, c.ReleaseAngle, 1e-4) << c.Strength;
    EXPECT_EQ(Bot().FreeFallSegmentCount, c.FallSegments) << c.Strength;
    // The strength itself is not clamped: 150 tunes the bot as 100 does but reads back as 150.
    EXPECT_EQ(Bot().PvpStrength(), c.Strength);
  }
}

TEST_F(BotAgentTest, SpellSlotsHoldTwoSpellsAndCoolDown) {
  MpBotCharacterController& bot = Bot();
  // The catalogue is empty: the draws give nothing, which takes a slot like any spell.
  bot.SelectSpells();
  ASSERT_THAT(bot.AvailableSpells(), testing::ElementsAre(SpellId::None));
  // Frees the slot that the empty draw took. Otherwise only one would be left, and the shield
  // below would be refused. The frame after each use lets the cooldown pass.
  while (bot.SpellCharges(SpellId::None) > 0) {
    bot.UseSpell(SpellId::None);
    _race.RunFrame();
  }

  Client::GameConfig.Spells[SpellId::IceCommon].Cooldown = 3;
  Client::GameConfig.Spells[SpellId::ShieldCommon].Cooldown = 0;
  EXPECT_TRUE(bot.AddSpell(SpellId::IceCommon, 2));
  // Adding a spell the bot already has tops up its slot, 2 + 2 = 4 charges, and takes no second
  // one. That leaves room for the shield, after which the ghost finds both slots taken.
  EXPECT_TRUE(bot.AddSpell(SpellId::IceCommon, 2));
  EXPECT_TRUE(bot.AddSpell(SpellId::ShieldCommon, 1));
  EXPECT_FALSE(bot.AddSpell(SpellId::GhostCommon, 1));
  EXPECT_EQ(bot.SpellCharges(SpellId::IceCommon), 4);

  EXPECT_TRUE(bot.UseSpell(SpellId::ShieldCommon));
  // The last charge is gone, and a cooldown of 0 still stands in the frame that it was cast.
  EXPECT_EQ(bot.SpellCharges(SpellId::ShieldCommon), 0);
  EXPECT_TRUE(bot.UseSpell(SpellId::IceCommon));
  // Refused by the cooldown, and a refused cast costs nothing: of 4 charges, 3 remain.
  EXPECT_FALSE(bot.UseSpell(SpellId::IceCommon));
  EXPECT_EQ(bot.SpellCharges(SpellId::IceCommon), 3);
  EXPECT_THAT(bot.AvailableSpells(), testing::IsEmpty());
  // A spell without a slot is cast all the same, without charge or cooldown.
  EXPECT_TRUE(bot.UseSpell(SpellId::GhostCommon));
  EXPECT_TRUE(bot.UseSpell(SpellId::GhostCommon));

  // Runs past the 3 seconds of cooldown. The ice spell returns with its remaining charges, while
  // the shield has none left to return with.
  _race.RunUntilFinished(3.5f);
  EXPECT_THAT(bot.AvailableSpells(), testing::ElementsAre(SpellId::IceCommon));
}

TEST_F(BotAgentTest, OnlyADrunkSpellOnItselfMakesItDrunk) {
  Client::GameConfig.Spells[SpellId::DrunkCommon].Duration = 2;
  Client::GameConfig.Spells[SpellId::DrunkEpic].Duration = 4;
  MpBotCharacterController& bot = Bot();
  // Each of these two events has one half right: a drunk spell on somebody else, then another
  // spell on the bot.
  SpellController::EffectedFromSpell.Raise(1, SpellId::DrunkCommon, bot.UserId() + 1, nullptr);
  SpellController::EffectedFromSpell.Raise(1, SpellId::IceCommon, bot.UserId(), nullptr);
  EXPECT_FALSE(bot.IsDrunk);

  SpellController::EffectedFromSpell.Raise(1, SpellId::DrunkCommon, bot.UserId(), nullptr);
  EXPECT_TRUE(bot.IsDrunk);
  _race.RunUntilFinished(1.5f);
  // A second spell starts the timer again, with its own duration.
  SpellController::EffectedFromSpell.Raise(1, SpellId::DrunkEpic, bot.UserId(), nullptr);
  // The times given count from the start of the race, not from the call. The second spell, cast at
  // 1.5 with a duration of 4, ends at 5.5: still on at 5, gone at 5.7. Left to the first spell it
  // would have ended at 2, and with both durations added up it would last until 6.
  _race.RunUntilFinished(5);
  EXPECT_TRUE(bot.IsDrunk);
  _race.RunUntilFinished(5.7f);
  EXPECT_FALSE(bot.IsDrunk);
}

TEST_F(BotAgentTest, ARopeThatWouldHitNothingHoldsAtTheOrigin) {
  MpBotCharacterController& bot = Bot();
  bot.Host().SetPosition({20, 0});
  EXPECT_GT(bot.GetRopeContactPoint().y, 0);
  // With the mask narrowed to a layer that has nothing in the rope's way, the contact point falls
  // back to the origin. There it means no hit, not a place to hold on to.
  bot.AvoidLayerMask = LayerMask{Layers::BatsLayer};
  EXPECT_EQ(bot.GetRopeContactPoint(), Vec2(0, 0));
}

// The clone is a shape for queries: moving it about neither pushes nor triggers anything.
TEST_F(BotAgentTest, TheCloneIsTheRacersSizeAndFindsOnlyWhatIsThere) {
  MpBotCharacterController& bot = Bot();
  const Vec2 clone = bot.CloneCollider().Bounds().Size();
  const Vec2 racer = bot.ActorCollider()->Bounds().Size();
  EXPECT_NEAR(clone.x, racer.x, 1e-5);
  EXPECT_NEAR(clone.y, racer.y, 1e-5);
  EXPECT_TRUE(bot.IsCloneFreeAt({0, 0.5f}, bot.AvoidLayerMask));
  EXPECT_FALSE(bot.IsCloneFreeAt({0, 8}, bot.AvoidLayerMask));
  // Entries that the query leaves unfilled stay null, which also differs from the clone's address,
  // so the check can run over the whole array.
  std::array<Collider*, 4> found{};
  EXPECT_THAT(Physics::OverlapBox(Rect::FromCenter({0, 8}, {2, 2}), LayerMask::All(), found,
                                  Triggers::Include),
              testing::Each(testing::Ne(&bot.CloneCollider())));
}

}  // namespace
}  // namespace zubo
