/*
 * Casts spells on the campaign's racer in stage 1 and compares the outcome with a short text.
 * Enter starts the stage and begins to record deaths, Cast goes through the campaign's spell
 * controller and lets time run, and Condition reads racer, camera and scene back as words. An
 * empty text therefore means that no watched state is left over. Tests that place boxes, bats or
 * clouds fill _course before they call Enter.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "race/campaign_fixture.h"
#include "race/character/rope_controller.h"
#include "race/scenery/follow_camera.h"
#include "spells/effects/bat_cluster.h"
#include "spells/spell_base.h"
#include "spells/spell_controller.h"

namespace zubo {
namespace {

using enum SpellId;
using testing::ElementsAre;

class SpellsTest : public CampaignFixture {
 protected:
  // Deaths are recorded from the end of EnterStage onwards. Each call adds one more subscription
  // and leaves _deaths as it is.
  void Enter() {
    EnterStage(1);
    Racer().Died.Subscribe(Forever,
                           [this](DeathReason reason, int, auto&) { _deaths.push_back(reason); });
  }

  // The wait is part of the call: a check after Cast(spell, 1.5) sees the effect 1.5 seconds in.
  void Cast(SpellId spell, double thenWait = 0.1) {
    Campaign().SpellController->UseSpell(spell);
    RunSeconds(thenWait);
  }

  // All that a spell can change, in words.
  static std::string Condition() {
    // Each word ends in a space and the order is fixed, so an expected text must match both, as in
    // "x0.5 walks 3 ". The resting values, a multiplier of 1 and a walking speed of 6, add
    // nothing.
    const CharacterController& racer = Racer();
    const auto* sway = Scene().PlayerCamera->Host().Find<SwayFilter>();
    std::string words;
    if (racer.HorizontalSpeedMultiplier() != 1)
      words += fmt::format("x{} ", racer.HorizontalSpeedMultiplier());
    if (racer.WalkingSpeed() != 6) words += fmt::format("walks {} ", racer.WalkingSpeed());
    if (racer.IsShielded()) words += "shielded ";
    if (racer.IsCharacterSpelled() || racer.LockAnimatorForSpell()) words += "stunned ";
    // Ghost is read from the collision setting between the racer's layer and the obstacles,
    // whereas grace below is a flag of the racer. The two can thus appear separately.
    if (!Physics::DoLayersCollide(racer.Host().Layer(), Layers::Obstacle)) words += "ghost ";
    if (racer.IsGhostSpellActive()) words += "grace ";
    if (sway && sway->IsEnabled()) words += "drunk ";
    if (Object::FindInScene<BatCluster>()) words += "bats ";
    return words;
  }
  // Counts only the timer circles that are visible.
  static size_t Dials() { return ui::FindVisible("SpellEffectTimeCircle").size(); }

  std::vector<DeathReason> _deaths;
};

TEST_F(SpellsTest, EachActsForItsTimeAndLeavesNothingBehind) {
  Enter();
  const std::tuple<SpellId, std::string, size_t> cases[] = {
      {ShieldCommon, "shielded ", 1},
      {IceCommon, "x0.5 walks 3 ", 1},
      {SpeedUpCommon, "x1.5 ", 1},
      {GhostCommon, "ghost ", 1},
      {DrunkCommon, "drunk ", 1},
      {BatsEpic, "bats ", 0},
      {LightningCommon, "walks 0 stunned ", 0}};
  for (const auto& [spell, condition, dials] : cases) {
    SCOPED_TRACE(NameOf(spell));
    // Counted anew before each cast, so an object that a spell creates and does not remove shows
    // up in that spell's own pass.
    const size_t objects = Object::TotalCount();
    Cast(spell, 1.5);
    EXPECT_EQ(Condition(), condition);
    EXPECT_EQ(Dials(), dials);
    Screenshot("spell_" + NameOf(spell));
    // With the 1.5 seconds inside Cast this makes 6.5 seconds, by which each spell in the table
    // has to be over.
    RunSeconds(5);
    EXPECT_EQ(Condition(), "");
    EXPECT_EQ(Dials(), 0U);
    EXPECT_EQ(Object::TotalCount(), objects);
  }
  // The list covers all seven casts, so exactly one of them may kill.
  EXPECT_THAT(_deaths, ElementsAre(DeathReason::Spell));
}

TEST_F(SpellsTest, AShieldStopsWhatIsAimedAtItsRacerAndIsNotUsedUp) {
  Enter();
  // This shield has to outlast its own 0.1 seconds and three casts of 1.5 seconds, 4.6 in all.
  Cast(ShieldEpic);
  for (const SpellId spell : {IceCommon, DrunkCommon, LightningCommon}) {
    Cast(spell, 1.5);
    EXPECT_EQ(Condition(), "shielded ") << NameOf(spell);
  }
  EXPECT_TRUE(_deaths.empty());
}

TEST_F(SpellsTest, AShieldEndsWhenItsRacerReachesTheFinish) {
  Enter();
  Cast(ShieldEpic);
  DropOntoFinish();
  RunSeconds(1.5);
  EXPECT_FALSE(Racer().IsShielded());
  // The flag alone is not enough: the spell's object must be gone from under the racer as well.
  EXPECT_EQ(Racer().Host().FindInChildren<SpellBase>(Search::All), nullptr);
}

TEST_F(SpellsTest, ASecondCastReplacesTheFirstAndDifferentOnesMultiply) {
  Enter();
  Cast(IceCommon, 2);
  Cast(IceCommon, 2);
  // Two ices that added up would give x0.25 here.
  EXPECT_EQ(Condition(), "x0.5 walks 3 ");
  Cast(SpeedUpEpic);
  Cast(SpeedUpEpic);
  // One ice and one speed-up give 0.5 * 1.5 = 0.75, although each was cast twice. Each of the two
  // kinds keeps a single dial.
  EXPECT_EQ(Condition(), "x0.75 walks 3 ");
  EXPECT_EQ(Dials(), 2U);
  // The second ice is now 3.2 seconds old and over, while the newer speed-up has run for 1.1
  // seconds and still acts.
  RunSeconds(1);
  EXPECT_EQ(Condition(), "x1.5 ");
}

// Both swings are measured the same number of steps after the throw, wherever in a frame it fell:
// the faster one is then most of a unit ahead.
TEST_F(SpellsTest, ASpeedUpMakesTheSameSwingGoFarther) {
  constexpr int SwingSteps = 60;
  Enter();
  int64_t thrownAt = 0;
  Racer().RopeThrown.Subscribe(Forever, [&](auto&) { thrownAt = Time::StepCount(); });
  std::vector<float> reached;
  for (const bool isSpedUp : {false, true}) {
    // Calls the controller directly instead of Cast, so that no time passes between the spell and
    // the press.
    if (isSpedUp) Campaign().SpellController->UseSpell(SpeedUpEpic);
    // Zero stands for no throw yet, so it must be reset before each press or the first wait would
    // end at once on the old throw.
    thrownAt = 0;
    _robot.Press({0.5f, 0.5f});
    ASSERT_TRUE(RunUntil([&] { return thrownAt > 0; }, 0.5));
    ASSERT_TRUE(RunUntil([&] { return Time::StepCount() >= thrownAt + SwingSteps; }, 2));
    reached.push_back(Racer().Host().Position().x);
    if (isSpedUp) Screenshot("spell_speed_trail");
    _robot.Release();
    Replay();
  }
  EXPECT_GT(reached[1], reached[0] + 0.75f);
}

TEST_F(SpellsTest, ASecondCastOfTheSameKindRunsForItsOwnFullTime) {
  Enter();
  const std::pair<SpellId, std::string> cases[] = {{ShieldCommon, "shielded "},
                                                   {IceCommon, "x0.5 walks 3 "},
                                                   {SpeedUpCommon, "x1.5 "},
                                                   {GhostCommon, "ghost "},
                                                   {DrunkCommon, "drunk "}};
  for (const auto& [spell, condition] : cases) {
    SCOPED_TRACE(NameOf(spell));
    const size_t objects = Object::TotalCount();
    const double duration = Client::GameConfig.Spells.At(spell).Duration;
    Cast(spell, 1.5);
    // At the check the first cast is duration + 0.5 seconds old and would have ended; the second
    // is duration - 1 old and still has a second to go. If the first one's end also stopped its
    // successor, the condition would be empty here.
    Cast(spell, duration - 1);
    EXPECT_EQ(Condition(), condition);
    EXPECT_EQ(Dials(), 1U);
    // Brings the second cast to duration + 1, which is also past the half second of grace that
    // follows a ghost.
    RunSeconds(2);
    EXPECT_EQ(Condition(), "");
    EXPECT_EQ(Object::TotalCount(), objects);
  }
}

TEST_F(SpellsTest, AGhostEndsWithHalfASecondOfGrace) {
  Enter();
  // A quarter of a second past the end lies in the middle of the grace: the racer collides with
  // obstacles again, but the grace flag is still set.
  Cast(GhostCommon, Client::GameConfig.Spells.At(GhostCommon).Duration + 0.25);
  EXPECT_EQ(Condition(), "grace ");
}

TEST_F(SpellsTest, ADeathEndsEverySpellAndLightningOnIceLeavesTheUsualWalk) {
  Enter();
  // Five casts of 0.1 seconds each, so the first is only half a second old when the lightning is
  // cast.
  for (const SpellId spell : {IceEpic, SpeedUpEpic, GhostEpic, DrunkEpic, BatsCommon}) Cast(spell);
  Cast(LightningCommon, 3);
  EXPECT_THAT(_deaths, ElementsAre(DeathReason::Spell));
  // Ice lowers the walk to 3 and lightning to 0. A lightning that put back the speed it had found
  // would leave "walks 3 " here.
  EXPECT_EQ(Condition(), "");
  EXPECT_EQ(Dials(), 0U);
}

TEST_F(SpellsTest, LeavingTheMatchInMidStrikeFreesTheRacer) {
  Enter();
  Cast(DrunkEpic);
  // At 1.3 seconds the lightning is not finished, so its own ending has not yet released the racer
  // when the game type changes.
  Cast(LightningCommon, 1.3);
  Scene().ChangeGameType(GameType::None);
  RunSeconds(1);
  Enter();
  EXPECT_EQ(Condition(), "");
  EXPECT_EQ(Object::FindInScene<SpellBase>(), nullptr);
}

TEST_F(SpellsTest, BatsCutARopeUnlessItsRacerIsShielded) {
  Enter();
  for (const bool isShielded : {true, false}) {
    PutRacerAt({-10, -3});
    // Declared outside the if so that the hold lasts for the whole pass and not just for the
    // statement that takes it.
    StatusHold shield;
    if (isShielded) shield = Racer().Statuses().Hold(RacerStatus::Shielded);
    _robot.Press({0, 0});
    Racer().SetCharacterSpelled(true);
    Cast(BatsCommon, 1);
    // Proves that the rope had caught before the bats reach it; otherwise a missed throw would
    // pass for a cut rope in the second pass.
    EXPECT_TRUE(Racer().RopeController()->IsConnected());
    RunSeconds(1.5);
    EXPECT_EQ(Racer().RopeController()->IsConnected(), isShielded);
    _robot.Release();
    Racer().SetCharacterSpelled(false);
  }
}

TEST_F(SpellsTest, TheStagesBoxesAndBatsCastOnTheRacerWhoReachesThem) {
  _course.SpellBoxes = {{{-31, -2}, IceCommon}};
  _course.Bats = {{{-35, -3}, {-33, 3}}};
  Enter();
  PutRacerAt({-31, -2});
  RunSeconds(0.1);
  EXPECT_EQ(Condition(), "x0.5 walks 3 ");
  // Lets the ice from the box run out before the racer is put among the bats.
  RunSeconds(Client::GameConfig.Spells.At(IceCommon).Duration);

  // The point lies inside the area given above, between x -35 and -33 and between y -3 and 3.
  PutRacerAt({-34, -2});
  ASSERT_TRUE(RunUntil([] { return Object::FindInScene<BatCluster>() != nullptr; }));
  const auto& flock = *Object::FindInScene<BatCluster>();
  EXPECT_NEAR(flock.Host().Position().x, Racer().Host().Position().x + 10, 0.3);
}

TEST_F(SpellsTest, AStagesCloudStrikesWhoStandsUnderItButNotOnceItIsHidden) {
  _course.Lightnings = {{.Cloud = {-28, 4}, .Target = {-28, -2.5f}, .Delay = 1}};
  Enter();
  ASSERT_TRUE(RunUntil([] { return Condition() == "walks 0 stunned "; }));
  RunSeconds(0.3);
  Screenshot("stage_lightning");
  ASSERT_TRUE(RunUntil([this] { return !_deaths.empty(); }));

  ASSERT_TRUE(RunUntil([] { return Condition() == "walks 0 stunned "; }));
  // Hidden while the second strike already holds the racer, so that strike must let go without
  // killing. The seven seconds after it would also reveal any further one.
  Object::FindByName("Lightning")->SetActive(false);
  RunSeconds(7);
  EXPECT_EQ(Condition(), "");
  EXPECT_THAT(_deaths, ElementsAre(DeathReason::Spell));
}

TEST_F(SpellsTest, AStagesCloudShownAgainFlashesOnItsOwnBeat) {
  _course.Lightnings = {{.Cloud = {-10, 4}, .Target = {-10, -2.5f}, .Delay = 0.5f}};
  Enter();
  Object& cloud = *Object::FindByName("Lightning");
  // Counts the frames in which the bolt is enabled after a frame in which it was not. A flash that
  // spans several frames counts once, and one already visible at the start does not count.
  const auto flashesIn = [&](double seconds) {
    const LineRenderer& bolt = *cloud.FindInChildren<LineRenderer>(Search::All);
    int flashes = 0;
    bool wasShown = bolt.IsEnabled();
    for (const TimeSpan end = Time::Game() + TimeSpan::FromSeconds(seconds); Time::Game() < end;) {
      RunFrames();
      flashes += bolt.IsEnabled() && !wasShown;
      wasShown = bolt.IsEnabled();
    }
    return flashes;
  };
  EXPECT_EQ(flashesIn(6), 2);
  // Were a beat from an earlier showing still running, it would add its flashes to the count after
  // the loop, which must again be 2.
  for (int shown = 0; shown < 3; ++shown) {
    cloud.SetActive(false);
    RunSeconds(1.3);
    cloud.SetActive(true);
  }
  EXPECT_EQ(flashesIn(6), 2);
}

TEST_F(SpellsTest, AFlockHasAsManyBatsAsTheStrongestBatsSpellAndFliesItsOwnNumber) {
  // Set before the stage is entered. The weaker BatsCommon must then also bring 13 bats, of which
  // only its own number is active.
  Client::GameConfig.Spells.At(BatsEpic).Effect = 13;
  Enter();
  for (const SpellId spell : {BatsCommon, BatsEpic}) {
    Cast(spell, 1.1);
    const auto* flock = Object::FindInScene<BatCluster>();
    ASSERT_NE(flock, nullptr);
    EXPECT_EQ(flock->BatList.size(), 13U);
    const auto flying =
        std::ranges::count_if(flock->BatList, [](const auto& bat) { return bat->IsActive(); });
    EXPECT_EQ(flying, Client::GameConfig.Spells.At(spell).Effect) << NameOf(spell);
    // Gives the flock time to leave, so that the next pass does not find the old one.
    RunSeconds(12);
  }
}

// The first cast writes the duration into the catalogue, which later casts then read.
TEST_F(SpellsTest, ASpellWithoutADurationLastsTenSeconds) {
  Client::GameConfig.Spells.At(ShieldCommon).Duration = 0;
  Enter();
  Cast(ShieldCommon);
  EXPECT_EQ(Client::GameConfig.Spells.At(ShieldCommon).Duration, 10);
  // The shield is 9.6 seconds old at the next check and 10.6 at the last one, either side of the
  // ten.
  RunSeconds(9.5);
  EXPECT_EQ(Condition(), "shielded ");
  RunSeconds(1);
  EXPECT_EQ(Condition(), "");
}

TEST_F(SpellsTest, ABubbleThatEndsBeforeItsShieldStartsLeavesNoShield) {
  Enter();
  Client::GameConfig.Spells.Add(
      TimelessShield, {.Id = TimelessShield, .EffectType = SpellEffectType::TimelessShield});
  // Twenty seconds is twice what a shield without a duration gets, and this one must still be up:
  // it ends with BubbledDown, not with time.
  Cast(TimelessShield, 20);
  EXPECT_EQ(Condition(), "shielded ");
  Screenshot("spell_TimelessShield");
  Racer().BubbledDown.Raise();
  // No wait here: the bubble is brought down right after the cast, before the shield has begun. A
  // start that came later regardless would show up within the 0.2 seconds.
  Cast(TimelessShield, 0);
  Racer().BubbledDown.Raise();
  RunSeconds(0.2);
  EXPECT_EQ(Condition(), "");
}

}  // namespace
}  // namespace zubo
