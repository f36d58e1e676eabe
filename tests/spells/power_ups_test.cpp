/*
 * Checks which power-ups a stage offers, how they are paid for and what they do to an attempt. Buy
 * chooses a kind, clicks use and runs a few frames for the purchase to go through; tests that need
 * to act in between call those steps themselves. Money lives both in the stored account and in a
 * cached copy, and the payment test sets them apart on purpose. Stage 7 gets a short time limit
 * and a rock at the head start before any test enters it.
 */
#include "race/campaign_fixture.h"
#include "race/scenery/follow_camera.h"
#include "spells/power_ups/power_up_base.h"
#include "spells/power_ups/power_up_controller.h"
#include "spells/power_ups/power_up_entry.h"
#include "spells/power_ups/powerup_container_manager.h"
#include "support/cached_account.h"

namespace zubo {
namespace {

using enum PowerUpType;
using Types = std::vector<PowerUpType>;

class PowerUpsTest : public CampaignFixture {
 protected:
  PowerUpsTest() {
    // The outline reaches one unit above its center, so a center at PerchTop - 1 puts the rock's
    // upper edge exactly at PerchTop.
    _course.Rocks = {{.Kind = RockKind::Perch,
                      .Center = {HeadStartX, LevelSpace::PerchTop - 1},
                      .Outline = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}}};
    Client::GameConfig.Stages.At(7).TimeLimit = 10;
  }

  static PowerUpController& PowerUps() { return *Scene().PowerUpController; }

  // Without the popup, which the test does not wait for.
  static void Choose(PowerUpType type) {
    // The choice has to survive the closing of the popup, since the click in Buy acts on it
    // afterwards.
    PowerUps().ShowPowerUpPopup(type);
    Nav::Popup()->EmptyQueue();
    PowerUps().HidePowerUpPopUp();
  }
  void Buy(PowerUpType type) {
    Choose(type);
    PowerUps().OnUsePowerUpClick();
    RunFrames(3);
  }
};

TEST_F(PowerUpsTest, EachStageOffersItsKindsUntilTheyAreUsed) {
  using enum EpisodeType;
  const std::tuple<EpisodeType, int, Types> cases[] = {
      {River, 6, {}},
      {River, 7, {TutanBird, ExtraTime}},
      {Swamp, 1, {TutanBird, ExtraTime, StopSwing}},
      {Volcano, 1, {TutanBird, ExtraTime, StopFire}},
      {Horror, 12, {TutanBird, ExtraTime, NoBats}},
      {Temple, 1, {TutanBird, ExtraTime, StopJaw}},
  };
  for (const auto& [episode, stage, types] : cases) {
    EXPECT_EQ(PowerUps().GetAvailableTypesOnLevel(episode, stage), types) << NameOf(episode);
  }
  for (const Handle<PowerUpBase>& powerUp : PowerUps().PowerUps) {
    EXPECT_NE(powerUp->GetPowerUpTitle(), powerUp->GetPowerUpDescription());
  }

  EnterStage(7);
  const float fragility = Racer().PendulumFragility();
  Buy(ExtraTime);
  // Not among the kinds offered on this stage; it is bought for its effect on the fragility
  // checked below.
  Buy(StopSwing);
  EXPECT_EQ(PowerUps().GetAvailableTypesOnLevel(River, 7), Types{TutanBird});
  // A used kind has index -1. After the replay it is back at 1, its place in the list behind
  // TutanBird.
  EXPECT_EQ(PowerUps().GetIndexPowerUpOnLevel(ExtraTime).Index, -1);
  EXPECT_GT(Racer().PendulumFragility(), fragility);
  Replay();
  EXPECT_EQ(PowerUps().GetIndexPowerUpOnLevel(ExtraTime).Index, 1);
  EXPECT_EQ(Racer().PendulumFragility(), fragility);
}

TEST_F(PowerUpsTest, TheFirstUseIsFreeAndLaterOnesArePaidOnce) {
  const Currency price = PowerUps().GetPowerUpPrice(ExtraTime);
  // Writes both the stored account and the cached copy, so that the two agree until a test changes
  // one alone.
  const auto setMoney = [&](const Currency& money) {
    EditStored([&](AccountInfo& account) { account.Resource.Currency = money; });
    CachedAccount().Resource.Currency = money;
  };
  EnterStage(7);
  setMoney({});
  EXPECT_EQ(PowerUps().GetPowerUp(ExtraTime)->GetPowerUpBuyText(), "TRY IT");
  Buy(ExtraTime);
  EXPECT_TRUE(PowerUps().IsPowerUpUsed(ExtraTime));
  EXPECT_EQ(PowerUps().GetPowerUp(ExtraTime)->GetPowerUpBuyText(), "USE");

  Replay();
  // Enough for two purchases: the two clicks below must take one price and leave the other.
  setMoney({.Soft = 2 * price.Soft, .Hard = 2 * price.Hard});
  Choose(ExtraTime);
  PowerUps().OnUsePowerUpClick();
  Buy(ExtraTime);
  EXPECT_TRUE(PowerUps().IsPowerUpUsed(ExtraTime));
  EXPECT_EQ(Stored().Resource.Currency, price);

  Replay();
  // Only the stored account is emptied. The cached copy still shows money, so the attempt goes out
  // and is turned down there.
  EditStored([](AccountInfo& account) { account.Resource.Currency = {}; });
  Buy(ExtraTime);
  EXPECT_FALSE(PowerUps().IsPowerUpUsed(ExtraTime)) << "the server refused";
}

TEST_F(PowerUpsTest, TheKindThatWasPaidForIsTheOneThatActs) {
  EnterStage(7);
  Choose(ExtraTime);
  PowerUps().OnUsePowerUpClick();
  // Changes the choice while the purchase of ExtraTime is still under way; the kind that was
  // clicked must be the one recorded.
  Choose(TutanBird);
  RunFrames(3);
  EXPECT_EQ(Stages().UsedPowerups, Types{ExtraTime});
  EXPECT_EQ(Client::AccountInfo.UsedTrialPowerUps, Types{ExtraTime});
}

TEST_F(PowerUpsTest, ExtraTimeAddsFiveSecondsToEveryAttemptOfTheStage) {
  EnterStage(7);
  Buy(ExtraTime);
  for (int attempt = 0; attempt < 2; ++attempt) {
    StartClock();
    // The limit is 10 + 5 = 15, and the death is expected between 16.8 and 17.2 seconds after the
    // clock starts. The second pass shows that the extra time outlives a death.
    RunSeconds(16.8);
    EXPECT_EQ(Stages().DeathCount, attempt);
    RunSeconds(0.4);
    EXPECT_EQ(Stages().DeathCount, attempt + 1);
  }
  Replay();
  StartClock();
  EXPECT_EQ(Campaign().TimeLimit, 10);
}

TEST_F(PowerUpsTest, TheBirdCarriesTheRacerToTheHeadStartWhereLaterAttemptsBegin) {
  EnterStage(7);
  const float smoothness = Scene().PlayerCamera->HorizontalFollowSmoothness;
  Buy(TutanBird);
  RunSeconds(1);
  Screenshot("tutan_bird");
  // Resuming from a pause must not hand control back to the player in the middle of the flight.
  Campaign().SetStatus(GameController::GameStatus::Paused);
  Campaign().SetStatus(GameController::GameStatus::Running);
  EXPECT_TRUE(Racer().IsCharacterFrozen() && Racer().IsInputBlocked());
  EXPECT_NEAR(Scene().PlayerCamera->Host().Position().x, Racer().Host().Position().x, 8);

  RunSeconds(2);
  EXPECT_LT(Distance(Racer().Host().Position(), {HeadStartX, -2.9f}), 0.1);
  EXPECT_EQ(Scene().PlayerCamera->HorizontalFollowSmoothness, smoothness);
  Racer().Pressed();
  // The clock reads 4 although only about 3 seconds have run since the purchase, so the head start
  // has its own fixed cost in time.
  EXPECT_NEAR(Elapsed(), 4, 0.01);

  Racer().Die(DeathReason::Water, false);
  EXPECT_EQ(Racer().Host().Position(), Vec2(HeadStartX, -2.9f));
}

TEST_F(PowerUpsTest, AFlightEndsWithItsStage) {
  EnterStage(7);
  Buy(TutanBird);
  RunSeconds(0.5);
  Stages().DecreaseEnergyAndLoadLevel(8, false, true);
  // Long enough for the old flight to have landed, as the test above shows, so a flight still
  // running would have moved the racer off the new start.
  RunSeconds(3);
  EXPECT_LT(Distance(Racer().Host().Position(), Racer().InitialStartPosition), 0.1);
  EXPECT_FALSE(Racer().IsZuboFlyingWithTucan());
  EXPECT_EQ(Stages().DeathCount, 0);
}

TEST_F(PowerUpsTest, TheBarFitsTheScreenAndMirrorsForTheOtherHand) {
  EnterStage(7);
  PowerupContainerManager& bar = PowerupContainerManager::Build(Root());
  const float cell = PowerupContainerManager::CellWith;
  EXPECT_NEAR(cell, 211.2, 0.1);
  // Relies on the order of the enum: the kinds from StopJaw to ExtraTime are shown and the rest
  // are hidden.
  for (const Handle<PowerUpEntry>& entry : bar.Entries) {
    entry->Host().SetActive(entry->Type >= StopJaw && entry->Type <= ExtraTime);
  }
  ui::BoxOf(bar).SetWidth(4 * cell);
  const auto birdX = [&] {
    RunFrames();
    return bar.Entries.front()->Host().Position().x;
  };
  bar.SetHandOrientation(true);
  // The first entry sits one cell in from the edge. On a canvas 1920 wide that is 960 - 211.2 =
  // 748.8, and -748.8 for the other hand.
  EXPECT_NEAR(birdX(), ui::Canvas::Size().x / 2 - cell, 0.1);
  bar.SetHandOrientation(false);
  EXPECT_NEAR(birdX(), -ui::Canvas::Size().x / 2 + cell, 0.1);
  Screenshot("power_up_bar");
}

}  // namespace
}  // namespace zubo
