/*
 * Plays campaign stages against the test's own backend and checks what an attempt costs, how it
 * ends and what is recorded. Most tests enter a stage, move the racer by placement and then
 * compare counters of the stage controller with the expected result. Two copies of the account
 * matter throughout: Stored() reads the server's, Client::AccountInfo the client's, and several
 * tests make them differ on purpose. The link tests repeat a payment and a finish with the
 * connection lost at different moments.
 */
#include "engine/device/frame_pace.h"
#include "engine/device/input.h"
#include "engine/net/network.h"
#include "engine/render/screen.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "models/campaign/stage_scoring.h"
#include "race/campaign_fixture.h"
#include "race/level/level_data.h"
#include "race/spell_boxes/campaign_spell_box.h"
#include "race/sync/synced_character_controller.h"
#include "spells/spell_controller.h"
#include "support/cached_account.h"
#include "support/event_trace.h"

namespace zubo {
namespace {

using enum GameController::GameStatus;

// Keeps a clock for the frame pace that moves by one frame's length for each frame run, so draw
// rates are counted without waiting in real time.
class CampaignTest : public CampaignFixture {
 protected:
  // Assigning a default value clears the cut and the delay together.
  static void MendLink() { Network::Conditions() = {}; }

  // Runs the game for `seconds` under the window's rule for the pace, with no input but what
  // the test has given, and a picture that changes at every frame. Counts the pictures of the
  // last second.
  int DrawsInTheLastSecond(double seconds) {
    const auto frame = std::chrono::duration_cast<FramePace::Clock::duration>(
        std::chrono::duration<double>(Time::Frame.TotalSeconds()));
    const auto end = _paceNow + std::chrono::duration_cast<FramePace::Clock::duration>(
                                    std::chrono::duration<double>(seconds));
    int count = 0;
    // The time is a member and runs on across calls, so the pace sees one unbroken history and a
    // later call starts from the state the last one left.
    for (; _paceNow < end; _paceNow += frame) {
      // The pace is asked before the frame and told afterwards whether it was drawn.
      const bool mayDraw = _pace.MayDraw({}, Screen::MaxFrameRate, _paceNow);
      RunFrames();
      _pace.EndFrame(_paceNow, mayDraw, FramePace::Observe(false));
      // For a run of 15 s this counts from about the fourteenth second on. The frame at the
      // boundary may fall on either side, hence the tolerance of 1 in the tests.
      if (end - _paceNow <= std::chrono::seconds(1)) count += mayDraw ? 1 : 0;
    }
    return count;
  }

  FramePace::Clock::time_point _paceNow = FramePace::Clock::time_point() + std::chrono::hours(1);
  // Built from _paceNow, which must therefore stay declared before it: members are initialized in
  // the order of their declaration.
  FramePace _pace{_paceNow};
};

TEST_F(CampaignTest, AStageRunsFromItsPaymentToTheVictoryPanel) {
  const AccountInfo before = Stored();
  EnterStage(1);
  EXPECT_EQ(Stored().Resource.Energy, before.Resource.Energy - 1);
  EXPECT_TRUE(Racer().ForceForwardSwing());
  // Entering the stage does not start the clock; that waits for the first rope.
  EXPECT_FALSE(Campaign().TimerRoutine);

  // The banana is taken by placement, and the racer is then put back so that the swings begin from
  // the start.
  PutRacerAt(BananaPosition);
  PutRacerAt(Racer().InitialStartPosition);
  RunSeconds(0.5);
  // Each round holds the button for 0.8 s and lets go for 0.3 s, so 20 rounds give the racer up to
  // 22 s. The loop ends early once it can no longer die.
  for (int swing = 0; swing < 20 && Racer().IsMortal(); ++swing) {
    _robot.Press({400, 300});
    RunSeconds(0.8);
    _robot.Release();
    RunSeconds(0.3);
  }
  ASSERT_TRUE(RunUntilFinished());
  const FinishCampaignLevelRequest run{1, static_cast<int16_t>(RoundToInt(Elapsed())), 1, 0};
  // The expected outcome comes from the scoring function itself, given a progress with nothing but
  // its level id set, so no earlier result counts. The time is read as soon as the finish is seen.
  const StageOutcome expected = ScoreStage(run, Client::GameConfig.Stages.At(1), {.LevelId = 1},
                                           Backend().Realm().Config.Campaign);
  ASSERT_TRUE(RunUntilVictories(1));

  EXPECT_EQ(Stored().CampaignProgresses.At(1), expected.Progress);
  EXPECT_EQ(Client::AccountInfo.MaxAchievedLevel(), 2);
  EXPECT_EQ(_victories[0].CurrentScore, expected.Score);
  EXPECT_EQ(_victories[0].BananaRewardCount, expected.EarnedBananas);
  EXPECT_EQ(_victories[0].InitialCollectedBananaCount, 1u);
  // Compared with the account as it was before the run, because the stored one has changed by now.
  EXPECT_EQ(_victories[0].RequiredExperienceToNextLevel, before.ExperienceRequirement);
  RunSeconds(1.5);
  EXPECT_EQ(Racer().Host().Position(), Racer().InitialStartPosition);

  Stages().DecreaseEnergyAndLoadLevel(2, false, false);
  AwaitStart();
  EXPECT_FALSE(Stages().Levels[0]->IsActive());
  // The finish must leave no freeze or input block behind for the next stage.
  EXPECT_FALSE(Racer().IsCharacterFrozen() || Racer().IsInputBlocked());
}

TEST_F(CampaignTest, OnlyTheStageShownHoldsItsObjectsAndAStageShownAgainPlaysAsBefore) {
  EnterStage(1);
  // Stage numbers start at 1 and the list at 0.
  const auto holdsObjects = [](int stage) { return Stages().Levels[stage - 1]->ChildCount() > 0; };
  for (int stage = 2; stage <= 12; ++stage) EXPECT_FALSE(holdsObjects(stage)) << stage;
  // A handle turns false when its object is destroyed, which tells a stage that was kept from one
  // that was built again under the same name.
  const Handle<Object> banana = Stages().Levels[0]->FindChild("Banana");
  Replay();
  EXPECT_TRUE(banana) << "A replay of the same stage keeps its objects";

  // Left on the rope, which hangs from the ceiling of the stage that goes.
  StartClock();
  Racer().Pressed();
  ASSERT_TRUE(RunUntil([] { return Racer().IsOnRope(); }));
  Stages().DecreaseEnergyAndLoadLevel(2, false, false);
  AwaitStart();
  EXPECT_FALSE(banana);
  EXPECT_FALSE(holdsObjects(1));
  EXPECT_EQ(Stages().CurrentLevelData.Get(), Stages().Levels[1]->Find<CampaignLevelData>());

  // Built afresh, its banana counts again, and the stage can be won.
  Stages().DecreaseEnergyAndLoadLevel(1, false, false);
  AwaitStart();
  EXPECT_FALSE(holdsObjects(2));
  // Building the stage a second time must not leave a second set of level data beside the first.
  EXPECT_EQ(Stages().Levels[0]->FindAll<CampaignLevelData>().size(), 1u);
  EXPECT_EQ(Stages().CurrentLevelData.Get(), Stages().Levels[0]->Find<CampaignLevelData>());
  StartClock();
  PutRacerAt(BananaPosition);
  EXPECT_EQ(Stages().CollectedBananaCount, 1);
  DropOntoFinish();
  EXPECT_TRUE(RunUntilVictories(1));
}

TEST_F(CampaignTest, ADeathRestartsTheAttemptAndALoadTheStage) {
  EnterStage(1);
  // A plain reference is enough here, since a death hides and shows the banana without rebuilding
  // the stage.
  const Object& banana = *Stages().Levels[0]->FindChild("Banana");
  StartClock();
  PutRacerAt(BananaPosition);
  EXPECT_EQ(Stages().CollectedBananaCount, 1);
  EXPECT_FALSE(banana.IsActive());

  // X 0 lies short of the finish, which begins at 40, so the racer falls and dies.
  PutRacerAt({0, -5});
  ASSERT_TRUE(RunUntil([] { return Stages().DeathCount == 1; }));
  EXPECT_EQ(Racer().Host().Position().x, Racer().InitialStartPosition.x);
  EXPECT_EQ(Stages().CollectedBananaCount, 0);
  EXPECT_TRUE(banana.IsActive());
  // A death also stops the clock, and the next rope starts it again.
  EXPECT_FALSE(Campaign().TimerRoutine);

  PutRacerAt(BananaPosition);
  Replay();
  EXPECT_EQ(Stages().CollectedBananaCount, 0);
  // The death above left this count at 1, so only the load can have cleared it.
  EXPECT_EQ(Stages().DeathCount, 0);
}

TEST_F(CampaignTest, AStageIsDrawnAtFullPaceWhileTheButtonIsHeldStillAndSlowsInAPause) {
  // Holding the button throws a rope and starts the clock, so the limit has to exceed the 15 s of
  // holding or the racer would fail midway.
  Client::GameConfig.Stages.At(1).TimeLimit = 60;
  EnterStage(1);
  Input::Press(Screen::Size() / 2.f);
  // The last second comes after 14 s without any new input, so a slowdown for lack of input would
  // show in it.
  EXPECT_NEAR(DrawsInTheLastSecond(15), Screen::MaxFrameRate, 1);
  EXPECT_TRUE(Racer().IsOnRope()) << "the button was held throughout";

  Input::Release();
  Campaign().SetStatus(Paused);
  EXPECT_NEAR(DrawsInTheLastSecond(12), FramePace::AwayDrawRate, 1);
  Campaign().SetStatus(Running);
  EXPECT_NEAR(DrawsInTheLastSecond(1), Screen::MaxFrameRate, 1) << "a resumed stage is live again";

  Stages().HideCurrentLevel();
  EXPECT_NEAR(DrawsInTheLastSecond(12), FramePace::AwayDrawRate, 1) << "no stage is shown";
}

TEST_F(CampaignTest, TheRacerFailsTwoSecondsAfterTheLimitAndAPauseDoesNotCount) {
  // With a limit of 4 s the failure is due at 6 s on the stage's clock.
  Client::GameConfig.Stages.At(1).TimeLimit = 4;
  EnterStage(1);
  StartClock();
  RunSeconds(1);
  Campaign().PauseGame();
  RunSeconds(1);
  Campaign().SetStatus(Paused);
  RunSeconds(10);
  Campaign().SetStatus(Running);
  // StartClock runs three frames, about 0.05 s, and one second of play follows. The eleven seconds
  // after PauseGame add nothing.
  EXPECT_NEAR(Elapsed(), 1.05, 0.05);

  // This brings the clock to about 5.85 s, just short of the 6 s at which the racer fails; the
  // next step takes it to about 6.25 s.
  RunSeconds(4.8);
  EXPECT_EQ(Stages().DeathCount, 0);
  RunSeconds(0.4);
  EXPECT_EQ(Stages().DeathCount, 1);
  EXPECT_EQ(Racer().LastDeathReason, DeathReason::Time);
  // Eight seconds are more than the limit and its two seconds together, so a clock still running
  // would bring a second death.
  RunSeconds(8);
  EXPECT_EQ(Stages().DeathCount, 1) << "the clock waits for the next rope";
}

// The HUD says "Time's up!" while a time-out is pending.
TEST_F(CampaignTest, ATimeOutIsPendingFromTheLimitUntilTheRacerFailsOrTheClockStops) {
  Client::GameConfig.Stages.At(1).TimeLimit = 4;
  EnterStage(1);
  EventTrace trace;
  trace.Watch("Pending", GameController::TimeOutPending);
  StartClock();
  // With the three frames of StartClock the clock stands at about 3.95 s, just below the limit;
  // the next 0.3 s carry it past.
  RunSeconds(3.9);
  EXPECT_EQ(trace.Take(), "");
  RunSeconds(0.3);
  EXPECT_EQ(trace.Take(), "Pending(true)");

  // A pause withdraws the pending time-out, and resuming announces it again because the clock has
  // not gone back.
  Campaign().SetStatus(Paused);
  EXPECT_EQ(trace.Take(), "Pending(false)");
  RunSeconds(5);
  Campaign().SetStatus(Running);
  EXPECT_EQ(trace.Take(), "Pending(true)") << "the limit is still past";
  // The two seconds are counted afresh from the resume. The clock reads about 6.15 s here and the
  // racer still lives; it fails within the next 0.2 s, about 2 s after the resume.
  RunSeconds(1.9);
  EXPECT_EQ(Stages().DeathCount, 0);
  RunSeconds(0.2);
  EXPECT_EQ(trace.Take(), "Pending(false)");
  EXPECT_EQ(Stages().DeathCount, 1);
  EXPECT_EQ(Racer().Host().Position().x, Racer().InitialStartPosition.x);
}

TEST_F(CampaignTest, AStageLeftInAPauseDoesNotStartTheNextOnesClock) {
  EnterStage(1);
  StartClock();
  // The stage is left while the status is still Paused, so the replay has to bring back Running
  // without reviving the old clock.
  Campaign().SetStatus(Paused);
  Campaign().ResetTimer();
  Stages().HideCurrentLevel();
  Replay();
  EXPECT_EQ(Campaign().Status(), Running);
  EXPECT_FALSE(Campaign().TimerRoutine);
}

TEST_F(CampaignTest, RefusedEnergyCancelsTheLoadForGood) {
  EnterStage(1);
  // Only the server's copy is emptied. The client still believes it can pay, so ReplayLevel
  // returns true and the refusal comes with the reply.
  EditStored([](AccountInfo& account) { account.Resource.Energy = 0; });
  EXPECT_TRUE(Stages().ReplayLevel());
  RunSeconds(3);
  EXPECT_EQ(_cancelledLoads, 1);

  EditStored([](AccountInfo& account) { account.Resource.Energy = 5; });
  // This payment is granted but belongs to no load. It must not revive the cancelled one, so the
  // only start remains that of EnterStage.
  Client::Game()->DecreaseEnergy(1);
  RunSeconds(3);
  EXPECT_EQ(_starts, 1);

  // With the client's own copy empty, the replay is refused at once by the return value.
  CachedAccount().Resource.Energy = 0;
  EXPECT_FALSE(Stages().ReplayLevel());
}

// The moments at which the link can fail: before the client asks, while the request is on its way,
// or when only the answer is missing.
enum class Cut { BeforeRequest, RequestLost, ReplyLost };

class CampaignLinkTest : public CampaignTest, public testing::WithParamInterface<Cut> {
 protected:
  // `request` runs until the client has made its request.
  void LoseLinkAround(const Action& request) {
    // This case also takes the cutting branch below, so the client is already reconnecting over a
    // dead link when it makes the request.
    if (GetParam() == Cut::BeforeRequest) Client::Game()->ReConnect(true);
    if (GetParam() == Cut::ReplyLost) {
      Network::Conditions().Delay = 1s;
    } else {
      Network::Conditions().IsCut = true;
    }
    request();
    // Five frames are far shorter than the delay of one second, so the reconnect comes before a
    // delayed reply.
    RunFrames(5);
    Client::Game()->ReConnect(true);
    MendLink();
  }
};

TEST_P(CampaignLinkTest, AnAttemptIsPaidForOnce) {
  EnterStage(1);
  const int energy = Stored().Resource.Energy;
  // The second call is made only if the first was accepted. Both fall within the lost link and
  // together may cost one energy.
  LoseLinkAround([] { Stages().ReplayLevel() && Stages().ReplayLevel(); });
  AwaitStart();
  // Leaves time for a repeated request to start or charge for another attempt. The two starts are
  // those of EnterStage and of one replay.
  RunSeconds(3);
  EXPECT_EQ(_starts, 2);
  EXPECT_EQ(Stored().Resource.Energy, energy - 1);
}

// The second run is of a stage that has a score already.
TEST_P(CampaignLinkTest, AFinishIsRecordedOnce) {
  EnterStage(1);
  for (size_t run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const uint32_t bananas = Stored().Resource.Currency.Soft;
    // The client's copy gains the bananas only through the panel, so it is set level with the
    // server's before each run to give the check below a known starting figure.
    CachedAccount().Resource.Currency.Soft = bananas;
    PutRacerAt(BananaPosition);
    DropOntoFinish();
    // The racer is dropped 18 units past the finish's edge and has run on to 21, but is still
    // active, so the link fails just before the finish is reported.
    ASSERT_TRUE(RunUntil([] { return Racer().Host().Position().x > FinishX + 21; }));
    LoseLinkAround([&] { EXPECT_TRUE(RunUntilFinished()); });
    ASSERT_TRUE(RunUntilVictories(run));
    EXPECT_EQ(Client::AccountInfo.Resource.Currency.Soft, bananas) << "the panel credits them";

    // Ten more seconds let a finish sent twice show itself as a second panel or a second reward.
    RunSeconds(10);
    ASSERT_EQ(_victories.size(), run);
    EXPECT_GT(_victories.back().BananaRewardCount, 0u);
    EXPECT_EQ(Stored().Resource.Currency.Soft, bananas + _victories.back().BananaRewardCount);
    EXPECT_EQ(Stored().Experience, Client::AccountInfo.Experience);
    EXPECT_EQ(Client::AccountInfo.MaxAchievedLevel(), 2);
    // The next run needs a fresh attempt, since the racer is inactive after a finish.
    Replay();
  }
}

INSTANTIATE_TEST_SUITE_P(Cuts, CampaignLinkTest, testing::ValuesIn(ValuesOf<Cut>()),
                         [](const auto& test) { return NameOf(test.param); });

TEST_F(CampaignTest, AReplyWithoutAResultIsReportedAndOpensNoVictoryPanel) {
  EnterStage(1);
  DropOntoFinish();
  // The cut keeps the server's real answer away, so the error raised by hand below is the reply
  // the client sees.
  Network::Conditions().IsCut = true;
  ASSERT_TRUE(RunUntilFinished());
  GameClient::CampaignLevelUpdated.Raise(OpResult::DatabaseError, nullptr, {});
  ASSERT_TRUE(RunUntilShown("text:Result not saved"));
  MendLink();
  RunSeconds(1);
  Tap("CloseButton");
  EXPECT_TRUE(RunUntil([] { return Nav::Panel()->ActiveType() == ContentType::CampaignMapPanel; }));
  EXPECT_TRUE(_victories.empty());
}

TEST_F(CampaignTest, AStageNeedsNoScreens) {
  // With no definitions left no panel can be opened. The test therefore watches the account for
  // the finish, not the list of victories.
  Nav::Panel()->Definitions.clear();
  EnterStage(1);
  EXPECT_TRUE(Racer().ForceForwardSwing());
  DropOntoFinish();
  EXPECT_TRUE(RunUntil([] { return Client::AccountInfo.MaxAchievedLevel() == 2; }));
}

TEST_F(CampaignTest, TheCampaignCanBeLeftAndEnteredAgain) {
  EnterStage(1);
  StartClock();
  // Handles outlive what they point to: the racer is destroyed on leaving, while the stage's
  // object remains and is merely inactive.
  const Handle<CharacterController> racer = Racer();
  const Handle<Object> stage = Stages().Levels[0];
  Scene().ChangeGameType(GameType::None);
  EXPECT_FALSE(racer);
  EXPECT_FALSE(stage->IsActive());
  EXPECT_FALSE(Scene().Host().Find<SpellController>());

  RunSeconds(1);
  EnterStage(1);
  DropOntoFinish();
  EXPECT_TRUE(RunUntilVictories(1));
}

TEST_F(CampaignTest, TheReplayGhostRunsItsRecordingAndWaitsInAPause) {
  SnapshotRecording recording;
  // The recording moves 0.25 units every 17 ms at the banana's height. It reaches the banana at x
  // -31 in frame 20 and ends at x -21.25 after about a second.
  for (int frame = 0; frame < 60; ++frame) {
    recording.Frames.push_back({.CharacterPosition = {-36 + 0.25f * frame, BananaPosition.y},
                                .OwnerTimestamp = 1 + 17 * frame});
  }
  const std::vector<uint8_t> bytes = Encode(recording);
  WriteFileAtomically(_dataFolder.Path() / "run", std::string(bytes.begin(), bytes.end()));
  Assets::Mount(std::make_shared<FolderSource>(_dataFolder.Path()));
  int finishes = 0;
  CampaignController::ReplayFinished.Subscribe(Forever, [&] { ++finishes; });
  EnterStage(1);

  Campaign().StartReplay("no such run");
  // A missing recording is reported as one fault and does not stop the next replay from starting.
  EXPECT_EQ(TakeFaults().size(), 1u);
  Campaign().StartReplay("run");
  const Object& ghost = Campaign().ReplayCharacterController()->Host();
  RunFrames(30);
  Campaign().SetStatus(Paused);
  const float x = ghost.Position().x;
  // Thirty frames of the game, about half a second, reach roughly frame 28 of the recording: -36 +
  // 0.25 * 28 = -29.
  EXPECT_NEAR(x, -29, 0.6);
  RunSeconds(2);
  EXPECT_EQ(ghost.Position().x, x);
  // The ghost hides the banana as it passes, but does not add it to the player's count.
  EXPECT_FALSE(Stages().Levels[0]->FindChild("Banana")->IsActive());
  EXPECT_EQ(Stages().CollectedBananaCount, 0);

  Campaign().SetStatus(Running);
  // These 35 frames and the 30 before the pause outlast the recording, which must then end exactly
  // once.
  RunFrames(35);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(ghost.IsActive());
}

// Writes down each spell it is asked to cast and does nothing else, so no spell's effect disturbs
// the racer between attempts.
class SpellRecorder final : public SpellController {
 public:
  SpellRecorder() : SpellController(ContentType::CampaignGamePanel) {}
  void UseSpell(SpellId spellId) override { Spells.push_back(spellId); }

  std::vector<SpellId> Spells;
};

TEST_F(CampaignTest, ASpellBoxCastsItsSpellAndDrawsAnotherAfterADeath) {
  const Vec2 position{-24, 1};
  // The first box names no spell and has to draw one; the second has a fixed spell.
  _course.SpellBoxes = {{position, std::nullopt}, {{-21, 1}, SpellId::ShieldRare}};
  EnterStage(1);
  Screenshot("spell_boxes");
  auto& recorder = Object::Create("Recorder").Add<SpellRecorder>();
  Campaign().SpellController = recorder;
  const auto boxes = Stages().Levels[0]->FindAllInChildren<CampaignSpellBox>();
  EXPECT_EQ(boxes[1]->SpellId, SpellId::ShieldRare);

  std::set<SpellEffectType> effects;
  // If the five effects were equally likely, the chance of missing one in 60 draws would be below
  // one in 100,000.
  for (size_t attempt = 1; attempt <= 60; ++attempt) {
    // Read before the box is touched, because the death at the end of the attempt makes it draw
    // another.
    const SpellId drawn = boxes[0]->SpellId;
    PutRacerAt(position);
    ASSERT_EQ(recorder.Spells.size(), attempt);
    EXPECT_EQ(recorder.Spells.back(), drawn);
    EXPECT_FALSE(boxes[0]->Host().IsActive());
    effects.insert(Client::GameConfig.Spells.At(drawn).EffectType);
    // The death brings the used box back for the next attempt.
    Racer().Die(DeathReason::Water, true);
    RunFrames(3);
  }
  using enum SpellEffectType;
  EXPECT_EQ(effects, (std::set{Bats, Drunk, Ghost, Ice, SpeedUp}));
}

}  // namespace
}  // namespace zubo
