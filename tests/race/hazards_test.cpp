#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/hazards/bats.h"
#include "race/hazards/fire.h"
#include "race/hazards/golden_mouth.h"
#include "race/hazards/golden_spear.h"
#include "race/hazards/puskurme.h"
#include "race/hazards/sarkac_script.h"
#include "race/swing_fixture.h"
#include "race/zubo.h"
#include "spells/power_ups/power_up_controller.h"

namespace zubo {
namespace {

using testing::ElementsAre;

class HazardsTest : public SwingFixture {
 protected:
  static void Use(PowerUpType type) { PowerUpController::PowerUpUsed.Raise(type); }
};

TEST_F(HazardsTest, APendulumSwingsToAndFroAndKillsUntilItIsStopped) {
  Object& pivot = Object::CreateInactive("Pendulum");
  pivot.SetPosition({0, 7});
  AddSolid("Bob", Tags::Pendulum, {{-1, -1}, {1, 1}}).SetParent(&pivot, Keep::World);
  auto& pendulum = pivot.Add<SarkacScript>();
  pendulum.Delay = 1;
  pivot.SetActive(true);
  EXPECT_EQ(pendulum.Radius, 8);

  RunSeconds(3.9);
  EXPECT_NEAR(pivot.Rotation(), 60, 0.5);
  EXPECT_FALSE(pendulum.Clockwise);
  Launch({0, 0}, {});
  RunSeconds(2.9);
  EXPECT_NEAR(DeltaAngle(0, pivot.Rotation()), -60, 0.5);
  EXPECT_TRUE(pendulum.Clockwise);
  EXPECT_EQ(_deaths.at(0), DeathReason::Pendulum);

  Use(PowerUpType::StopJaw);
  EXPECT_TRUE(pendulum.IsSwinging);
  Use(PowerUpType::StopSwing);
  RunSeconds(2);
  EXPECT_EQ(pivot.Rotation(), 0);
  EXPECT_FALSE(pendulum.IsSwinging);
}

TEST_F(HazardsTest, AJawIsDeadlyUntilItHasClosedAndStaysOpenWhenStopped) {
  auto& mouth = Object::Create("Mouth").Add<GoldenMouth>();
  mouth.LowerChin = mouth.Host().AddChild("Lower");
  mouth.UpperChin = mouth.Host().AddChild("Upper");
  mouth.LowerChin->SetLocalPosition({0, -5});
  mouth.UpperChin->SetLocalPosition({0, 6});
  mouth.Delay = 0.5f;
  const auto after = [&](double seconds) {
    RunSeconds(seconds);
    return fmt::format("{} {:.2f}", mouth.UpperChin->Tag(), mouth.UpperChin->Position().y);
  };
  EXPECT_EQ(after(1.4), "Dead 6.00");
  EXPECT_EQ(after(0.6), "Block 2.63");
  EXPECT_EQ(after(1.7), "Block 2.63");
  EXPECT_EQ(after(1), "Dead 6.00");
  EXPECT_EQ(after(1.15), "Block 2.63");
  Use(PowerUpType::StopJaw);
  EXPECT_EQ(after(5), "Block 6.00");
  EXPECT_EQ(mouth.Host().Position(), Vec2());
}

TEST_F(HazardsTest, ASpearWithdrawsAndReturnsAlsoAfterItsLevelWasHidden) {
  Object& object = Object::Create("Spear");
  object.SetPosition({3, 1});
  object.Add<GoldenSpear>().MovementDistance = 2;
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
  jet.StartDelay = 1;
  const auto heightAfter = [&](double seconds) {
    RunSeconds(seconds);
    return jet.FireCollision->LocalPosition().y;
  };
  EXPECT_EQ(heightAfter(0.5), Puskurme::RestingHeight);
  EXPECT_NEAR(heightAfter(1), 2.2, 0.3);
  EXPECT_EQ(heightAfter(1), Puskurme::RestingHeight);
  EXPECT_NEAR(heightAfter(2), 2.2, 0.3);
  Use(PowerUpType::StopFire);
  EXPECT_EQ(heightAfter(3), Puskurme::RestingHeight);
  EXPECT_FALSE(collider.IsEnabled());
  EXPECT_THAT(Audio::History(), ElementsAre("Hazard_Flame", "Hazard_Flame"));
  jet.Host().SetActive(false);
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
  levels.BatTriggered.Subscribe([&](float x, float y) { releases.emplace_back(x, y); });
  AddTrigger("Bats", "", {{9, -6}, {11, 7}}).Add<BatTrigger>().BatY = 9;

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
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(object.LocalScale(), Vec2(1, 1));
  Time::SetScale(1);
  RunSeconds(1.6);
  EXPECT_EQ(object.LocalScale(), Vec2(2, 3));
}

}  // namespace
}  // namespace zubo
