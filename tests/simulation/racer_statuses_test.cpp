/*
 * Checks how holds on a racer's statuses and effect factors add up and end. The first tests take
 * holds straight from a `RacerStatuses`, while the later ones use a whole racer in the level of
 * `SwingFixture`, where holds that the racer keeps itself meet holds that the test owns. A hold
 * counts only while its variable keeps it: releasing it, assigning over it or destroying it ends
 * its share and leaves the shares of the others.
 */
#include "race/character/racer_statuses.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>

#include "simulation/swing_fixture.h"

namespace zubo {
namespace {

using testing::ElementsAre;

// Two owners, A and B, of one status: each step adds, removes or drops an owner's hold.
TEST(RacerStatusesTest, AStatusHoldsWhileAnyOwnerHoldsIt) {
  enum class Step { AddA, AddB, ReleaseA, ReleaseB, DestroyA, ReassignA, MoveAIntoB };
  using enum Step;
  struct Case {
    std::string Name;
    std::vector<Step> Steps;
    bool Holds;
  };
  const std::vector<Case> cases{
      {"one owner", {AddA}, true},
      {"one owner releases", {AddA, ReleaseA}, false},
      {"the other still holds", {AddA, AddB, ReleaseA}, true},
      {"both release", {AddA, AddB, ReleaseB, ReleaseA}, false},
      {"a release twice does not take the other's", {AddA, AddB, ReleaseA, ReleaseA}, true},
      {"an owner destroyed without releasing", {AddA, DestroyA}, false},
      {"one destroyed, the other holds", {AddA, AddB, DestroyA}, true},
      {"a reassigned owner holds once", {AddA, ReassignA, AddB, ReleaseB}, true},
      {"a moved hold is released with its new owner", {AddA, MoveAIntoB, ReleaseB}, false},
      {"the moved-from hold releases nothing", {AddA, MoveAIntoB, ReleaseA}, true},
  };
  for (const Case& test : cases) {
    RacerStatuses statuses;
    // Declared before the holds, so it is destroyed after them: a hold that lasts to the end of a
    // case still reports its change into a living list.
    std::vector<bool> changes;
    statuses.OnChanged([&](RacerStatus, bool isOn) { changes.push_back(isOn); });
    // Optional so that `DestroyA` can run the destructor in the middle of a case, and filled with
    // an empty hold so that `*a` is valid from the first step.
    std::optional<StatusHold> a{StatusHold()};
    StatusHold b;
    for (const Step step : test.Steps) {
      switch (step) {
        case AddA: *a = statuses.Hold(RacerStatus::Shielded); break;
        case AddB: b = statuses.Hold(RacerStatus::Shielded); break;
        case ReleaseA: a->Release(); break;
        case ReleaseB: b.Release(); break;
        case DestroyA: a.reset(); break;
        // The new hold is taken before the assignment ends the old one, so the status goes from
        // one hold to two and back to one, and no change is reported.
        case ReassignA: *a = statuses.Hold(RacerStatus::Shielded); break;
        case MoveAIntoB: b = std::move(*a); break;
      }
    }
    EXPECT_EQ(statuses.Has(RacerStatus::Shielded), test.Holds) << test.Name;
    EXPECT_FALSE(statuses.Has(RacerStatus::GhostSpellActive)) << test.Name;
    // Only the first owner and the last one change the status.
    ASSERT_FALSE(changes.empty()) << test.Name;
    EXPECT_TRUE(changes.front()) << test.Name;
    // For "both release", `AddA` reports on and `ReleaseA` off, which makes two; the steps of B
    // between them report nothing.
    EXPECT_EQ(changes.size(), test.Holds ? 1U : 2U) << test.Name;
  }
}

TEST(RacerStatusesTest, EffectsMultiplyAndEachOwnerTakesOnlyItsOwnFactorAway) {
  RacerStatuses statuses;
  EXPECT_EQ(statuses.Factor(RacerEffect::HorizontalSpeed), 1);
  StatusHold level = statuses.Scale(RacerEffect::HorizontalSpeed, 1.3f);
  StatusHold speedUp = statuses.Scale(RacerEffect::HorizontalSpeed, 1.5f);
  std::optional<StatusHold> ice = statuses.Scale(RacerEffect::HorizontalSpeed, 0.5f);
  const StatusHold stun = statuses.Scale(RacerEffect::WalkingSpeed, 0);
  // The comparison is exact, so the factors stand here in the order in which they were taken.
  EXPECT_EQ(statuses.Factor(RacerEffect::HorizontalSpeed), 1.3f * 1.5f * 0.5f);
  speedUp.Release();
  EXPECT_EQ(statuses.Factor(RacerEffect::HorizontalSpeed), 1.3f * 0.5f);
  ice.reset();
  // Exactly the level's own number, with nothing left over from the others.
  EXPECT_EQ(statuses.Factor(RacerEffect::HorizontalSpeed), 1.3f);
  EXPECT_EQ(statuses.Factor(RacerEffect::WalkingSpeed), 0);
  EXPECT_EQ(statuses.Factor(RacerEffect::Fragility), 1);
  EXPECT_FALSE(statuses.Has(RacerStatus::Frozen));
}

TEST(RacerStatusesTest, AHoldThatOutlivesItsRacerIsHarmless) {
  StatusHold shield;
  {
    RacerStatuses statuses;
    shield = statuses.Hold(RacerStatus::Shielded);
    EXPECT_TRUE(shield.IsHeld());
  }
  // The hold was never released, yet it stops being held when the statuses it came from are
  // destroyed.
  EXPECT_FALSE(shield.IsHeld());
  shield.Release();
}

using RacerStatusesOnARacerTest = SwingFixture;

TEST_F(RacerStatusesOnARacerTest, TheRacerStaysFrozenUntilItsLastFreezeEnds) {
  Launch({0, 0}, {4, 0});
  RunSeconds(0.1);
  const Vec2 velocity = Body().Velocity;
  StatusHold pause = _racer->Statuses().Hold(RacerStatus::Frozen);
  _racer->Freeze();
  // A press lets go of the racer's own freeze, and not of the pause.
  _racer->Defreeze();
  // At 4 a second the racer would be 1.2 farther on after the 0.3 seconds, had the press ended the
  // pause too.
  const Vec2 held = Body().Position();
  RunSeconds(0.3);
  EXPECT_TRUE(_racer->IsCharacterFrozen());
  EXPECT_EQ(Body().Position(), held);
  pause.Release();
  EXPECT_FALSE(_racer->IsCharacterFrozen());
  EXPECT_EQ(Body().Velocity, velocity);
  RunSeconds(0.1);
  EXPECT_NE(Body().Position(), held);
}

TEST_F(RacerStatusesOnARacerTest, AnAttemptsHoldsEndAtTheRestartAndOthersOutlastIt) {
  const StatusHold shield = _racer->Statuses().Hold(RacerStatus::Shielded);
  StatusHold flight = _racer->Statuses().Hold(RacerStatus::InputBlocked);
  // Input is now blocked twice, by `flight` and for the attempt. The restart ends only the second,
  // so the racer stays blocked until `flight` is released.
  _racer->HoldForAttempt(RacerStatus::InputBlocked);
  _racer->HoldForAttempt(RacerStatus::Immortal);
  _racer->RestartPlayer(true);
  EXPECT_TRUE(_racer->IsShielded());
  EXPECT_TRUE(_racer->IsMortal());
  EXPECT_TRUE(_racer->IsInputBlocked());
  flight.Release();
  EXPECT_FALSE(_racer->IsInputBlocked());
}

}  // namespace
}  // namespace zubo
