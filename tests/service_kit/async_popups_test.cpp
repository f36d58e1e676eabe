/*
 * Exercises popups whose content must be prepared before they can be shown, through a popup whose
 * readiness and permission the test controls. A request goes into the popup queue, the loading
 * overlay stands in while the preparation coroutine waits, and the popup then scales in, or closes
 * unshown on a time limit, a refusal or a manual close. Both navigation managers write into one
 * event list, so the tests can check how popup and overlay events interleave.
 */
#include "service_kit/kit_navigation_test.h"
#include "service_kit/navigation/models/async_popup_view.h"

namespace TollikNavigation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LoadingView : OverlayView {};

// Ready when the test says so, and open only where the test allows it.
struct GiftPopup : AsyncPopupView {
  // The parameters arrive as null when the popup was registered with plain PopupParams, so the
  // list records which kind the view was given.
  bool CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>& params) override {
    checked.push_back(params != nullptr);
    return isAllowed;
  }
  // The first counter rises when a preparation starts, the second when it finishes. A coroutine
  // stopped while waiting leaves the second untouched, which is how the tests tell stopped from
  // completed.
  Routine InitializeContent() override {
    ++preparations;
    while (!isReady) co_await NextFrame();
    ++prepared;
  }

  bool isAllowed = true;
  bool isReady = false;
  int preparations = 0;
  int prepared = 0;
  std::vector<bool> checked;
};

struct NewsPopup : PopupView {};

class AsyncPopupsTest : public WithKitNavigation<> {
 protected:
  AsyncPopupsTest() : _gift(Define<GiftPopup>(_popups, "Gift")) {
    Define<LoadingView>(_overlays, "LoadingOverlay", false);
    Define<NewsPopup>(_popups, "News");
    Listen(_overlays, _events);
    Listen(_popups, _events);
    RunFrames();
  }

  // The wait time is in seconds; NoTimeLimit switches the limit off.
  void Request(int waitTime, NavigationType type = NavigationType::Queue) {
    _popups.Register(std::make_shared<AsyncPopupParams>("Gift", type, waitTime));
  }

  GiftPopup& _gift;
  std::vector<std::string> _events;
};

TEST_F(AsyncPopupsTest, TheLoadingOverlayStandsInUntilTheContentIsReadyAndThePopupScalesIn) {
  Request(5);
  RunSeconds(1);
  // Shown at once, without its scale-in; the popup is not shown while its content is prepared.
  EXPECT_THAT(_events,
              ElementsAre("Opening Gift", "Opening LoadingOverlay", "Opened LoadingOverlay"));
  EXPECT_TRUE(Shows("LoadingOverlay"));
  EXPECT_FALSE(Shows("Gift"));
  EXPECT_EQ(_gift.preparations, 1);

  _events.clear();
  _gift.isReady = true;
  RunFrames(2);
  EXPECT_THAT(_events, ElementsAre("Closed LoadingOverlay"));
  EXPECT_TRUE(Shows("Gift") && !Shows("LoadingOverlay"));
  // The close button does nothing while the popup scales in.
  _popups.CloseButtonClicked();
  // The close is tried through the manager and on the view itself, and neither may interrupt the
  // scale-in.
  _gift.AsyncPopupView::CloseButtonClicked();
  RunSeconds(0.4);
  EXPECT_THAT(_events, ElementsAre("Closed LoadingOverlay", "Opened Gift"));

  // The time limit no longer counts once the content is there.
  RunSeconds(10);
  EXPECT_TRUE(_popups.CompareActiveContentType("Gift"));
  Tap("Gift/Frame/CloseButton");
  RunSeconds(0.3);
  EXPECT_EQ(_events.back(), "Closed Gift");
}

TEST_F(AsyncPopupsTest, ATimeLimitClosesThePopupUnshownAndTheNextOneFollows) {
  struct Case {
    int WaitTime;
    double Seconds;
    bool IsClosed;
  };
  // A limit of 0 is seen at the timer's first check, a frame after the start.
  for (const Case& test : {Case{0, 0.05, true}, Case{2, 1.9, false}, Case{2, 2.2, true},
                           Case{AsyncPopupParams::NoTimeLimit, 600, false}}) {
    SCOPED_TRACE(test.WaitTime);
    _events.clear();
    Request(test.WaitTime);
    _popups.Register("News", NavigationType::Queue);
    RunFrames();
    RunSeconds(test.Seconds);
    EXPECT_EQ(Shows("LoadingOverlay"), !test.IsClosed);
    // The popup that was never shown runs its closing path all the same.
    RunSeconds(0.25);
    // In the 1.9 second case the total is now about 2.15 seconds. The limit has passed, yet the
    // popup must still be active, because its closing path takes time as well.
    EXPECT_EQ(!_popups.CompareActiveContentType("Gift"), test.IsClosed);
    EXPECT_FALSE(Shows("Gift"));

    // Where the popup is still active it is closed by hand, so that News can follow in each case.
    if (!test.IsClosed) _popups.Close();
    RunSeconds(1);
    EXPECT_TRUE(_popups.CompareActiveContentType("News"));
    EXPECT_THAT(_events, testing::Not(testing::Contains("Opened Gift")));
    EXPECT_FALSE(Shows("LoadingOverlay"));
    _popups.Close();
    RunSeconds(1);
  }
  // isReady stays false throughout, so none of the four preparations may have finished.
  EXPECT_EQ(_gift.prepared, 0);
}

TEST_F(AsyncPopupsTest, PlainParamsGetTheLoadingOverlayNoLimitAndKeepTheirCallbacks) {
  std::vector<std::string> calls;
  auto params = std::make_shared<PopupParams>("Gift", NavigationType::Queue);
  params->OpenCallback = [&] { calls.emplace_back("opened"); };
  params->CloseCallback = [&](bool) { calls.emplace_back("closed"); };
  _popups.Register(params);
  RunSeconds(100);
  EXPECT_TRUE(Shows("LoadingOverlay"));
  _gift.isReady = true;
  RunSeconds(1);
  _popups.Close();
  RunSeconds(1);
  // The single false shows that the conditions were checked once, with null parameters.
  EXPECT_THAT(_gift.checked, ElementsAre(false));
  EXPECT_THAT(calls, ElementsAre("opened", "closed"));
}

TEST_F(AsyncPopupsTest, WithoutTheLoadingOverlayThePopupOpensAsSoonAsItsContentIsReady) {
  auto params = std::make_shared<AsyncPopupParams>("Gift", NavigationType::Queue, 5);
  params->ShowLoadingOverlay = false;
  _gift.isReady = true;
  _popups.Register(params);
  RunSeconds(0.5);
  EXPECT_THAT(_events, ElementsAre("Opening Gift", "Opened Gift"));
  EXPECT_THAT(_gift.checked, ElementsAre(true));
}

TEST_F(AsyncPopupsTest, UnmetConditionsCloseThePopupAtOnceAndTheQueueMovesOn) {
  _gift.isAllowed = false;
  Request(5);
  _popups.Register("News", NavigationType::Queue);
  RunSeconds(1);
  // The refusal comes before the preparation, so the content is not started at all.
  EXPECT_EQ(_gift.preparations, 0);
  EXPECT_THAT(_events, ElementsAre("Opening Gift", "Closed Gift", "Opening News", "Opened News"));
}

TEST_F(AsyncPopupsTest, ClosingDuringThePreparationStopsItAndTheOverlay) {
  Request(AsyncPopupParams::NoTimeLimit);
  RunSeconds(0.5);
  _popups.Close();
  // Made ready only after the close: a coroutine that was still running would now finish and raise
  // prepared to 1.
  _gift.isReady = true;
  RunSeconds(1);
  EXPECT_EQ(_gift.prepared, 0);
  EXPECT_FALSE(_popups.ActiveView() || _overlays.ActiveView());
  EXPECT_THAT(_events, testing::Not(testing::Contains("Opened Gift")));

  // The same popup prepares afresh the next time.
  _gift.isReady = false;
  Request(AsyncPopupParams::NoTimeLimit);
  RunSeconds(0.5);
  _gift.isReady = true;
  RunSeconds(1);
  EXPECT_EQ(_gift.prepared, 1);
  EXPECT_TRUE(Shows("Gift"));
  EXPECT_THAT(TakeLog(engine::LogChannel::Warning), IsEmpty());
}

}  // namespace
}  // namespace TollikNavigation
