/*
 * Runs each hazard on the game's clock and compares its position, tag or kills with what is due at
 * that moment. Most tests build a hazard from bare objects, let a number of seconds pass and look
 * just before or after a change. Power-ups reach the hazards through a static event, so no
 * power-up controller is needed. Two tests advance the clock and run the frame loop themselves, to
 * show that the frame length does not shift a hazard's rhythm.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/frame_loop.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/hazards/bats.h"
#include "race/hazards/fire.h"
#include "race/hazards/golden_mouth.h"
#include "race/hazards/golden_spear.h"
#include "race/hazards/puskurme.h"
#include "race/hazards/sarkac_script.h"
#include "race/zubo.h"
#include "simulation/swing_fixture.h"
#include "spells/effects/campaign_lightning_spell.h"
#include "spells/effects/storm_cloud.h"
#include "spells/power_ups/power_up_controller.h"

namespace zubo {
namespace {

using testing::ElementsAre;

class HazardsTest : public SwingFixture {
 protected:
  static void Use(PowerUpType type) { PowerUpController::PowerUpUsed.Raise(type); }
};

TEST_F(HazardsTest, APendulumSwingsToAndFroAndKillsUntilItIsStopped) {
  // Created inactive so that the bob and the delay are in place before the pendulum starts.
  Object& pivot = Object::CreateInactive("Pendulum");
  pivot.SetPosition({0, 7});
  AddSolid("Bob", Tags::Pendulum, {{-1, -1}, {1, 1}}).SetParent(&pivot, Keep::World);
  auto& pendulum = pivot.Add<SarkacScript>();
  pendulum.Delay = 1;
  pivot.SetActive(true);
  // The pivot is at height 7 and the bob's lower edge at -1, which makes 8.
  EXPECT_EQ(pendulum.Radius, 8);

  RunSeconds(3.9);
  EXPECT_NEAR(pivot.Rotation(), 60, 0.5);
  EXPECT_FALSE(pendulum.Clockwise);
  // The racer is put at rest where the bob passes on its way back.
  Launch({0, 0}, {});
  RunSeconds(2.9);
  // DeltaAngle gives the shortest turn from 0, so a rotation of 300 degrees also reads as -60.
  EXPECT_NEAR(DeltaAngle(0, pivot.Rotation()), -60, 0.5);
  EXPECT_TRUE(pendulum.Clockwise);
  EXPECT_EQ(_deaths.at(0), DeathReason::Pendulum);

  // A power-up meant for another hazard must leave the pendulum swinging.
  Use(PowerUpType::StopJaw);
  EXPECT_TRUE(pendulum.IsSwinging);
  Use(PowerUpType::StopSwing);
  RunSeconds(2);
  EXPECT_EQ(pivot.Rotation(), 0);
  EXPECT_FALSE(pendulum.IsSwinging);
}

// Each cycle begins where the last should have ended, and not at the frame that saw it end, so
// that a stage's hazards stand as they did after any number of cycles, whatever the frames.
TEST_F(HazardsTest, HazardsKeepTheirRhythmAtAnyFrameRate) {
  using Look = std::function<float()>;
  // Each entry builds its hazard under the given stand and returns a function that reduces the
  // hazard's state to one number. That function refers to objects the stand owns, so it must not
  // be called after the stand is destroyed.
  const std::vector<std::pair<std::string, std::function<Look(Object&)>>> hazards = {
      {"pendulum",
       [](Object& stand) {
         Object& pivot = stand.AddChild("Pendulum");
         auto& pendulum = pivot.Add<SarkacScript>();
         pendulum.Delay = 0.5f;
         pendulum.SwingDuration = 1.5f;
         return [&pivot] { return DeltaAngle(0, pivot.Rotation()); };
       }},
      {"jaw",
       [](Object& stand) {
         auto& mouth = stand.AddChild("Mouth").Add<GoldenMouth>();
         mouth.LowerChin = mouth.Host().AddChild("Lower");
         mouth.UpperChin = mouth.Host().AddChild("Upper");
         mouth.LowerChin->SetLocalPosition({0, -5});
         mouth.UpperChin->SetLocalPosition({0, 6});
         // Its shake jumps where a bite ends, so no bite ends where the states are compared.
         mouth.Delay = 0.25f;
         mouth.WaitAsOpenedDuration = 2.1f;
         // The sum puts the chin's height and the sideways shake of the whole mouth into one
         // number, so a drift in either one shows.
         return [&mouth] { return mouth.UpperChin->Position().y + mouth.Host().Position().x; };
       }},
      {"spear",
       [](Object& stand) {
         Object& spear = stand.AddChild("Spear");
         spear.Add<GoldenSpear>().Delay = 0.3f;
         return [&spear] { return spear.Position().y; };
       }},
      {"jet", [](Object& stand) {
         auto& jet = stand.AddChild("Jet").Add<Puskurme>();
         // The smallest skeleton that serves here: one bone and one animation.
         jet.PuskurtmeAnim = jet.Host().Add<SkeletonAnimation>(
             SkeletonData::Parse("jet", "bone root -\nanimation animation 1\n"));
         jet.FireCollision = jet.Host().AddChild("Flame");
         jet.FireCollision->Add<BoxCollider>();
         jet.StartDelay = 0.7f;
         return [&jet] { return jet.FireCollision->LocalPosition().y; };
       }}};
  // Frames in seconds, repeated. Each pace comes to the moments compared, and its first frame
  // is long enough to set the hazard going, so that all begin at once.
  const std::vector<std::vector<double>> paces = {{0.02}, {0.04}, {0.025}, {0.03, 0.01, 0.02}};
  // The looks run from 24 s to 24 + 19 * 0.6 = 35.4 s. Every pace lands on each of them: 0.6 s is
  // 30, 15 or 24 equal frames, or 10 rounds of the uneven pace. A new pace has to divide both
  // figures as well.
  constexpr double FirstLook = 24;
  constexpr double BetweenLooks = 0.6;
  constexpr int Looks = 20;

  for (const auto& [name, build] : hazards) {
    std::vector<std::vector<float>> seen;
    for (const auto& pace : paces) {
      Object& stand = Object::Create("Stand");
      // Taken before the hazard is built, so times are measured from the moment it appears.
      const TimeSpan shown = Time::Game();
      const Look look = build(stand);
      std::vector<float>& states = seen.emplace_back();
      for (size_t frame = 0; states.size() < Looks; ++frame) {
        _clock.Advance(TimeSpan::FromSeconds(pace[frame % pace.size()]));
        FrameLoop::RunFrame();
        const double since = (Time::Game() - shown).TotalSeconds();
        const double looks = (since - FirstLook) / BetweenLooks;
        // At 24.6 s the quotient is 1 and the state is kept; at 24.02 s it is about 0.03 and the
        // frame is passed over. The tolerance absorbs rounding in the division.
        if (looks >= 0 && std::abs(looks - std::round(looks)) < 1e-6) states.push_back(look());
      }
      // Destroyed at once, so that the next pace does not run beside it.
      stand.DestroyNow();
    }
    // The first pace, of 0.02 s, is the reference for the others.
    for (size_t pace = 1; pace < paces.size(); ++pace) {
      EXPECT_THAT(seen[pace], testing::Pointwise(testing::FloatNear(0.01f), seen[0]))
          << name << " at the pace of " << paces[pace].front() << " s";
    }
    // Swings of 1.5 s from 2 s on: at 24 s it is two thirds into its sixteenth, back to -60.
    if (name == "pendulum") {
      // The 22 s since 2 s hold 14 whole swings and two thirds of another. After an even number of
      // swings the pendulum is back at 60 and heading for -60, 120 degrees away.
      EXPECT_NEAR(seen[0][0], 60 - 120 * Evaluate(Ease::InOutCubic, 2.f / 3), 0.01f);
    }
  }
}

// The flashes come every 3 s whatever the frames. No pace here divides that, so a cloud that
// counted each wait from the frame that ended the last would strike later and later.
TEST_F(HazardsTest, LightningStrikesWhenDueAtAnyFrameRate) {
  constexpr float StartAfter = 0.4f;
  // The strikes are due at 1.4 s, 4.4 s and so on, the eighth at 1.4 + 7 * 3 = 22.4 s.
  constexpr double FirstStrike = StartAfter + 1;
  constexpr double Period = 3;
  constexpr size_t Strikes = 8;
  for (const double pace : {0.035, 0.045, 0.07}) {
    Object& storm = Object::Create("Storm");
    storm.SetPosition({EndX + 50, 5});
    storm.Add<CampaignLightningSpell>(Vec2(), Vec2(0, -10), StartAfter);
    const auto& bolt = storm.FindInChildren<StormCloud>()->Bolt().Get<LineRenderer>();
    const TimeSpan shown = Time::Game();
    std::vector<double> strikes;
    bool wasStriking = false;
    // The limit of 40 s ends the loop if the cloud stops striking, and the count below then fails.
    while (strikes.size() < Strikes && Time::Game() - shown < TimeSpan::FromSeconds(40)) {
      _clock.Advance(TimeSpan::FromSeconds(pace));
      FrameLoop::RunFrame();
      // A bolt may stay lit for several frames, so only the frame in which it lights up counts as
      // a strike.
      if (bolt.IsEnabled() && !wasStriking) {
        strikes.push_back((Time::Game() - shown).TotalSeconds());
      }
      wasStriking = bolt.IsEnabled();
    }
    storm.DestroyNow();
    ASSERT_EQ(strikes.size(), Strikes) << pace;
    for (size_t strike = 0; strike < Strikes; ++strike) {
      const double due = FirstStrike + Period * static_cast<double>(strike);
      // A strike belongs to the first frame at or after its due time. At a pace of 0.07 s the
      // first may be seen from 1.4 s up to, but not including, 1.47 s.
      EXPECT_THAT(strikes[strike], testing::AllOf(testing::Ge(due - 1e-6), testing::Lt(due + pace)))
          << "strike " << strike << " at the pace of " << pace << " s";
    }
  }
}

TEST_F(HazardsTest, AJawIsDeadlyUntilItHasClosedAndStaysOpenWhenStopped) {
  auto& mouth = Object::Create("Mouth").Add<GoldenMouth>();
  mouth.LowerChin = mouth.Host().AddChild("Lower");
  mouth.UpperChin = mouth.Host().AddChild("Upper");
  mouth.LowerChin->SetLocalPosition({0, -5});
  mouth.UpperChin->SetLocalPosition({0, 6});
  mouth.Delay = 0.5f;
  // Each call runs on from the last, so the seconds given are steps and not times since the start.
  const auto after = [&](double seconds) {
    RunSeconds(seconds);
    return fmt::format("{} {:.2f}", mouth.UpperChin->Tag(), mouth.UpperChin->Position().y);
  };
  // The steps add up to looks at 1.4, 2.0, 3.7, 4.7 and 5.85 s: open, closed, still closed, open
  // again and closed again. The tag changes along with the height.
  EXPECT_EQ(after(1.4), "Dead 6.00");
  EXPECT_EQ(after(0.6), "Block 2.63");
  EXPECT_EQ(after(1.7), "Block 2.63");
  EXPECT_EQ(after(1), "Dead 6.00");
  EXPECT_EQ(after(1.15), "Block 2.63");
  Use(PowerUpType::StopJaw);
  // The stopped jaw opens again to 6.00 but keeps the tag Block, unlike an open jaw in its normal
  // cycle.
  EXPECT_EQ(after(5), "Block 6.00");
  // The shaking must not leave the mouth displaced.
  EXPECT_EQ(mouth.Host().Position(), Vec2());
}

TEST_F(HazardsTest, ASpearWithdrawsAndReturnsAlsoAfterItsLevelWasHidden) {
  Object& object = Object::Create("Spear");
  object.SetPosition({3, 1});
  // A distance of 2 takes the spear from height 1 down to -1.
  object.Add<GoldenSpear>().MovementDistance = 2;
  // The second pass has the same timings as the first, so hiding and showing the spear must start
  // its cycle afresh from the original height.
  for (int showing = 0; showing < 2; ++showing) {
    RunSeconds(1.5);
    EXPECT_EQ(object.Position(), Vec2(3, -1));
    RunSeconds(1.2);
    EXPECT_EQ(object.Position(), Vec2(3, 1));
    RunSeconds(1);
    object.SetActive(false);
    object.SetActive(true);
  }
  RunSeconds(0.1);
  // This power-up stops the spear too, and leaves it withdrawn.
  Use(PowerUpType::StopJaw);
  RunSeconds(3);
  EXPECT_EQ(object.Position(), Vec2(3, -1));
}

TEST_F(HazardsTest, AJetsColliderRisesWithEachEruptionUntilItIsPutOut) {
  auto& jet = Object::Create("Jet").Add<Puskurme>();
  jet.PuskurtmeAnim = jet.Host().Add<SkeletonAnimation>(
      SkeletonData::Parse("jet", "bone root -\nanimation animation 1\n"));
  jet.FireCollision = jet.Host().AddChild("Flame");
  const auto& collider = jet.FireCollision->Add<BoxCollider>();
  // The looks that follow fall at 0.5, 1.5, 2.5 and 4.5 s: waiting, erupting, at rest and erupting
  // again.
  jet.StartDelay = 1;
  const auto heightAfter = [&](double seconds) {
    RunSeconds(seconds);
    return jet.FireCollision->LocalPosition().y;
  };
  EXPECT_EQ(heightAfter(0.5), Puskurme::RestingHeight);
  EXPECT_NEAR(heightAfter(1), 2.2, 0.3);
  EXPECT_EQ(heightAfter(1), Puskurme::RestingHeight);
  EXPECT_NEAR(heightAfter(2), 2.2, 0.3);
  // The eruptions seen at 1.5 and 4.5 s lie 3 s apart, so another would show at the look after
  // these 3 s. The sound history confirms that only two took place.
  Use(PowerUpType::StopFire);
  EXPECT_EQ(heightAfter(3), Puskurme::RestingHeight);
  EXPECT_FALSE(collider.IsEnabled());
  EXPECT_THAT(Audio::History(), ElementsAre("Hazard_Flame", "Hazard_Flame"));
  jet.Host().SetActive(false);
  // Hiding the jet undoes the power-up's effect on the collider, so it is ready for the next
  // showing.
  EXPECT_TRUE(collider.IsEnabled());
}

TEST_F(HazardsTest, ABatTriggerFiresOnceInEachLife) {
  // Controllers that are never active only carry the event.
  Object& match = Object::CreateInactive("Match");
  auto& levels = match.Add<CampaignLevelController>();
  auto& root = Object::Create("Root").Add<ZuBo>();
  root.Players = {_player};
  root.CampaignController = match.Add<CampaignController>();
  root.CampaignController->CampaignLevelController = levels;
  std::vector<Vec2> releases;
  levels.BatTriggered.Subscribe(Forever, [&](float x, float y) { releases.emplace_back(x, y); });
  AddTrigger("Bats", "", {{9, -6}, {11, 7}}).Add<BatTrigger>().BatY = 9;

  // Each pass launches the racer outside the trigger and then inside it, at x 10 between 9 and 11.
  // The first two passes share one life and release bats once; the restart before the third allows
  // a second release.
  for (const bool restarts : {false, false, true}) {
    if (restarts) _racer->RestartPlayer(true);
    Launch({0, 0}, {});
    Launch({10, 0}, {});
  }
  EXPECT_THAT(releases, ElementsAre(Vec2(10, 5), Vec2(10, 5)));
}

TEST_F(HazardsTest, AFireGrowsInGameTime) {
  Object& object = Object::CreateInactive("Fire");
  object.Add<Fire>().To = {2, 3};
  object.SetActive(true);
  // With game time stopped, two seconds leave the fire at its first size, although the 1.6 s run
  // below are enough for it to grow fully.
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(object.LocalScale(), Vec2(1, 1));
  Time::SetScale(1);
  RunSeconds(1.6);
  EXPECT_EQ(object.LocalScale(), Vec2(2, 3));
}

}  // namespace
}  // namespace zubo
