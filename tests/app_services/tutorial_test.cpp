/*
 * Drives the tutorial facade with a scripted client and an overlay that only counts calls. The
 * fixture logs in and gives the overlay three tutorials, then each test moves through frames by
 * static calls to Tutorial and TutorialFrame. Results are read from three places that have to
 * agree: the overlay's records, the stored preferences and the messages sent to the server.
 * Tutorials and frames are both numbered from 0.
 */
#include "app_services/tutorials/tutorial.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "support/cached_account.h"
#include "support/scripted_client_test.h"

namespace zubo {
namespace {

using Guidemark::Tutorial;
using Guidemark::TutorialData;
using Guidemark::TutorialFrame;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int CompleteTutorialType = static_cast<int>(ClientGameOps::CompleteTutorial);

// Counts what the facade asks of the overlay; it shows nothing.
class CountingOverlay : public Guidemark::TutorialOverlayBase {
 public:
  bool IsValid() const override { return true; }
  void RefreshSequence() override { ++Refreshes; }
  void CleanUpSequence() override { ++CleanUps; }
  void ConfigureIdle() override {}
  void RefreshData() override {}
  void ConfigureTimer() override {}
  void StopTimedRoutines() override {}

  int Refreshes = 0;
  int CleanUps = 0;
};

class TutorialTest : public ScriptedClientTest {
 protected:
  TutorialTest() {
    LogIn();
    _overlay = Object::Create("Overlay").Add<CountingOverlay>();
    // A tutorial's id is its position in this list: 0 has one frame, 1 has five and 2 has two. The
    // tests rely on these lengths.
    for (int frames : {1, 5, 2}) {
      _overlay->Tutorials.push_back({.Name = fmt::format("Lesson of {}", frames),
                                     .Frames = std::vector<Guidemark::TutorialFrameData>(frames)});
    }
    Tutorial::Init();
    TutorialData::AssignData();
  }

  int StoredLastFrame(int id) const { return Preferences::GetInt(TutorialData::LastFrameKey(id)); }

  Handle<CountingOverlay> _overlay;
};

TEST_F(TutorialTest, ASecondStartLeavesTheFirstTutorialPlaying) {
  Tutorial::Start(1);
  TutorialFrame::Next();
  Tutorial::Start(2);
  EXPECT_EQ(Tutorial::Id(), 1);
  EXPECT_EQ(TutorialFrame::Id(), 1);
  EXPECT_TRUE(_overlay->Tutorials[1].IsInProgress);
  EXPECT_FALSE(_overlay->Tutorials[2].IsInProgress);
}

TEST_F(TutorialTest, AResumedTutorialBeginsOnItsLastFrameAndRecordsItAgainAtTheNextChange) {
  Preferences::SetInt(TutorialData::LastFrameKey(1), 3);
  // The fixture has already read the preferences, so they must be read again for the record to
  // take up the stored 3.
  TutorialData::AssignData();
  Tutorial::Start(1, true);
  EXPECT_EQ(TutorialFrame::Id(), 3);
  // Resuming uses up the stored frame. It stays 0 until the next move writes 4.
  EXPECT_EQ(StoredLastFrame(1), 0);
  TutorialFrame::Next();
  EXPECT_EQ(StoredLastFrame(1), 4);
  EXPECT_EQ(Preferences::GetInt(TutorialData::InProgressKey(1)), 1);

  // A fresh start ignores where the last one stopped.
  Tutorial::Stop(false);
  Tutorial::Start(1);
  EXPECT_EQ(TutorialFrame::Id(), 0);
}

TEST_F(TutorialTest, TheLastFrameCompletesTheTutorialAndReportsIt) {
  std::vector<std::pair<int, int>> seenAtStop;
  // The frame id is read inside the callback because it is back at 0 after the stop. The expected
  // pair {2, 1} shows that subscribers run while the last frame is still current.
  Tutorial::TutorialStopped.Subscribe(
      Forever, [&seenAtStop](int id) { seenAtStop.emplace_back(id, TutorialFrame::Id()); });
  TakeSent();
  Tutorial::Start(2);
  TutorialFrame::Next();
  TutorialFrame::Next();

  EXPECT_THAT(seenAtStop, ElementsAre(std::pair{2, 1}));
  EXPECT_FALSE(Tutorial::IsPlaying());
  // Id 0 also belongs to the first tutorial, so only IsPlaying() tells that none is running.
  EXPECT_EQ(Tutorial::Id(), 0);
  EXPECT_EQ(TutorialFrame::Id(), 0);
  EXPECT_TRUE(_overlay->Tutorials[2].IsComplete);
  EXPECT_FALSE(_overlay->Tutorials[2].IsInProgress);
  EXPECT_EQ(StoredLastFrame(2), 0);
  EXPECT_EQ(Preferences::GetInt(TutorialData::TutorialsCompletedKey), 1);
  EXPECT_THAT(TakeSent(), Contains(CompleteTutorialType));
}

TEST_F(TutorialTest, AStopWithoutSavingCompletesAndReportsNothing) {
  TakeSent();
  Tutorial::Start(0);
  Tutorial::Stop(false);
  EXPECT_FALSE(_overlay->Tutorials[0].IsComplete);
  EXPECT_THAT(TakeSent(), Not(Contains(CompleteTutorialType)));
  // A stop with none playing changes nothing.
  Tutorial::Stop(true);
  EXPECT_FALSE(_overlay->Tutorials[0].IsComplete);
}

TEST_F(TutorialTest, ACompletionTheAccountHoldsIsNotReportedAgain) {
  CachedAccount().CompletedTutorials = {0};
  TakeSent();
  Tutorial::Start(0);
  // Tutorial 0 has a single frame, so one Next() completes it.
  TutorialFrame::Next();
  EXPECT_THAT(TakeSent(), Not(Contains(CompleteTutorialType)));
}

TEST_F(TutorialTest, AResetTakesCompletionFromTheAccountAndForgetsTheRest) {
  Tutorial::Start(1);
  TutorialFrame::Next();
  Tutorial::Stop(true);
  Tutorial::Start(2);
  TutorialFrame::Next();
  Tutorial::Stop(false);
  // The account lists only tutorial 2, which was stopped without saving. Tutorial 1 was stopped
  // with saving but is not listed, so after the reset just 2 counts as complete.
  CachedAccount().CompletedTutorials = {2};

  TutorialData::Reset();
  std::vector<bool> complete;
  for (const Guidemark::TutorialRecord& record : _overlay->Tutorials) {
    complete.push_back(record.IsComplete);
    EXPECT_FALSE(record.IsInProgress);
    EXPECT_EQ(record.LastFrameId, 0);
  }
  EXPECT_THAT(complete, ElementsAre(false, false, true));
  EXPECT_EQ(StoredLastFrame(1), 0);
  EXPECT_EQ(Preferences::GetInt(TutorialData::TutorialsInProgressKey), 0);
}

TEST_F(TutorialTest, FrameMovesKeepToTheFramesThatExist) {
  TutorialFrame::Next();
  EXPECT_FALSE(Tutorial::IsPlaying());
  Tutorial::Start(1);
  TutorialFrame::Prev();
  EXPECT_EQ(TutorialFrame::Id(), 0);
  TutorialFrame::Goto(7);
  EXPECT_EQ(TutorialFrame::Id(), 0);
  TutorialFrame::Goto(4);
  TutorialFrame::Prev();
  EXPECT_EQ(TutorialFrame::Id(), 3);
  // Goto(4) and the Prev() after it account for both clean-ups. The moves that were refused,
  // before frame 0 or to frame 7 of five, add none.
  EXPECT_EQ(_overlay->CleanUps, 2);
}

TEST_F(TutorialTest, NamesAreThoseOfTheList) {
  EXPECT_EQ(Tutorial::GetTutorialName(1), "Lesson of 5");
  EXPECT_EQ(Tutorial::GetTutorialName(3), std::nullopt);
}

}  // namespace
}  // namespace zubo
