/*
 * Checks which popup request opens next, what holds requests back and how popups close. Register
 * places a request in a list that the manager works through when nothing is open, while Open shows
 * a popup without that wait. Panels matter too, because each may forbid certain popups. The
 * fixture records each Opening event, so the order in which requests were served can be compared
 * as a list.
 */
#include "service_kit/kit_navigation_test.h"

namespace TollikNavigation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MenuPage : Page {};
struct MapPage : Page {};
struct SettingsPopup : PopupView {};
struct StorePopup : PopupView {};
struct FriendsPopup : PopupView {};
struct QuestPopup : PopupView {};
struct InfoPopup : PopupView {};

class PopupsTest : public WithKitNavigation<> {
 protected:
  PopupsTest() {
    Define<MenuPage>(_panels, "MainMenuPanel");
    Define<MapPage>(_panels, "MapPanel");
    Define<SettingsPopup>(_popups, "Settings");
    Define<StorePopup>(_popups, "Store");
    Define<FriendsPopup>(_popups, "Friends");
    Define<QuestPopup>(_popups, "Quests");
    // Info gets no close button, for the test in which only the manager can close a popup.
    Define<InfoPopup>(_popups, "Info", false);
    _panels.Open("MainMenuPanel");
    RunFrames();
    _popups.Opening.Subscribe(engine::Forever,
                              [this](const std::string& key) { _opened.push_back(key); });
  }

  // Force takes a request past the open panel's black list, but not past another popup that is
  // open.
  void Request(const char* key, NavigationType type = NavigationType::Queue, bool force = false) {
    _popups.Register(std::make_shared<PopupParams>(key, type, force));
  }
  void CloseAll() {
    // Each round waits a second for animations and for the next request, then closes what is open.
    // It ends once a second has passed with nothing open, so requests that are held back stay in
    // the list.
    for (RunSeconds(1); _popups.ActiveView(); RunSeconds(1)) _popups.Close();
  }
  void GoTo(const char* panel) {
    _panels.ChangePanel(panel);
    RunSeconds(0.1);
  }

  std::vector<std::string> _opened;
};

TEST_F(PopupsTest, StackedRequestsOpenBeforeQueuedOnesAndQueuedOnesInTurn) {
  Request("Settings");
  EXPECT_THAT(_opened, IsEmpty());
  // A frame of the host's delay, at whose end it opens.
  RunFrames();
  EXPECT_THAT(_opened, ElementsAre("Settings"));

  for (const char* key : {"Store", "Friends", "Quests"}) Request(key);
  // Settings is still open, so all four wait. Info goes to the front, which gives Info, Store,
  // Friends, Quests.
  Request("Info", NavigationType::Stack);
  CloseAll();
  EXPECT_THAT(_opened, ElementsAre("Settings", "Info", "Store", "Friends", "Quests"));
}

TEST_F(PopupsTest, ABlockedRequestHoldsTheOthersBackUntilAPanelOpens) {
  _popups._panelBlackListDictionary["MainMenuPanel"].List = {"Store"};
  _popups._panelBlackListDictionary["MapPanel"].List = {"Friends"};
  // Quests stands open while the next two requests are made, so neither can open before both are
  // in the list.
  _popups.Open("Quests", NavigationType::Queue);
  Request("Settings");
  Request("Store");
  _popups.Close();
  RunSeconds(1);
  // The open panel forbids Store but not Settings, yet Settings waits as well: a blocked request
  // stops the whole list.
  EXPECT_THAT(_opened, ElementsAre("Quests"));
  // A forced one at the front opens above the panel that forbids it.
  Request("Friends", NavigationType::Queue, true);
  RunSeconds(1);
  EXPECT_THAT(_opened, ElementsAre("Quests", "Friends"));
  // The next panel forbids what is open, and lets the rest follow once it closes.
  GoTo("MapPanel");
  CloseAll();
  // MapPanel does not forbid Store, so it opens once Friends has closed. It comes before Settings
  // although it was requested later.
  EXPECT_THAT(_opened, ElementsAre("Quests", "Friends", "Store", "Settings"));

  // Never while another popup is open, forced or not.
  Request("Quests");
  RunSeconds(0.1);
  Request("Settings", NavigationType::Stack, true);
  RunSeconds(1);
  EXPECT_TRUE(_popups.CompareActiveContentType("Quests"));
  CloseAll();
  EXPECT_EQ(_opened.back(), "Settings");
}

TEST_F(PopupsTest, TheSwitchHoldsEverythingBackAndTheNoDuplicateListDropsSecondRequests) {
  _popups._noDuplicateList.List = {"Store"};
  _popups.ShouldOpenPopup = false;
  // The second Store is dropped. Each of the five others goes in front of the one before, which
  // leaves Info, Quests, Friends, Settings, Store.
  for (const char* key : {"Store", "Settings", "Store", "Friends", "Quests", "Info"}) Request(key);
  RunSeconds(1);
  EXPECT_THAT(_opened, IsEmpty());
  for (const char* key : {"Store", "Settings", "Quests", "Info", "Friends"}) {
    EXPECT_TRUE(_popups.ExistsInQueue(key)) << key;
  }
  EXPECT_FALSE(_popups.ExistsInQueue("Nowhere"));

  _popups.ShouldOpenPopup = true;
  RunFrames();
  // Store still waits at the end of the list, so this request is dropped too and the popup opens
  // only once.
  Request("Store");
  CloseAll();
  // Held back, every request went to the front.
  EXPECT_THAT(_opened, ElementsAre("Info", "Quests", "Friends", "Settings", "Store"));

  // Nor is a second one taken while the first stands open.
  TolLog::IsDebugModeOn = true;
  _opened.clear();
  Request("Store");
  RunSeconds(1);
  Request("Store");
  CloseAll();
  EXPECT_THAT(_opened, ElementsAre("Store"));
  EXPECT_THAT(TakeLog(engine::LogChannel::Warning),
              testing::Contains(
                  "[PopupManager] : Same content with type Store exists in queue. Discarding..."));
}

TEST_F(PopupsTest, TheCloseButtonWorksOnlyWhileThePopupStandsOpen) {
  std::vector<bool> results;
  auto params = std::make_shared<PopupParams>("Settings", NavigationType::Queue);
  params->CloseCallback = [&](bool isSuccess) { results.push_back(isSuccess); };
  _popups.Register(params);
  // After three frames the popup is active but still opening, so the click below is ignored and
  // its button is not shown yet.
  RunFrames(3);
  _popups.CloseButtonClicked();
  RunSeconds(0.1);
  EXPECT_TRUE(_popups.ActiveView() && !Shows("CloseButton"));
  RunSeconds(0.3);
  Tap("CloseButton");
  RunSeconds(0.3);
  EXPECT_FALSE(_popups.ActiveView());
  // Closing by the button reports false, since nothing marked the popup as a success.
  EXPECT_THAT(results, ElementsAre(false));

  // Without a close button, only the manager closes it.
  EXPECT_NE(_popups.Open("Info", NavigationType::Queue), nullptr);
  RunSeconds(1);
  _popups.CloseButtonClicked();
  EXPECT_TRUE(_popups.CompareActiveContentType("Info"));
  // A key limits the closing to that popup: Store is not the open one, so Info stays.
  _popups.Close("Store");
  EXPECT_TRUE(_popups.CompareActiveContentType("Info"));
  // CloseNow takes effect within the call, so no time has to pass before the checks.
  _popups.CloseNow("Info");
  EXPECT_FALSE(_popups.ActiveView() || Shows("Info"));
}

TEST_F(PopupsTest, APopupOpenedBeforeCanBeRestoredAheadOfTheOthers) {
  // Store has not been opened yet, so there is nothing to restore.
  EXPECT_FALSE(_popups.Restore("Store", 1));
  Request("Store");
  CloseAll();
  Request("Settings");
  // No frame has run since Settings was requested, so it still waits and Store goes in front of
  // it. The first Store in the expected list is the earlier opening.
  EXPECT_TRUE(_popups.Restore("Store", 1));
  CloseAll();
  EXPECT_THAT(_opened, ElementsAre("Store", "Store", "Settings"));
}

TEST_F(PopupsTest, AllPopupsClosedComesWhenNoneIsOpenAndNoneWaits) {
  int closings = 0;
  _popups.AllPopupsClosed.Subscribe(engine::Forever, [&] { ++closings; });
  Request("Store");
  Request("Settings");
  CloseAll();
  // Closing Store raises nothing because Settings is still waiting; only the closing of Settings
  // counts.
  EXPECT_EQ(closings, 1);
}

TEST(StackQueueTest, TheFrontIsPoppedAndTheBackDequeued) {
  StackQueue<std::shared_ptr<int>> list;
  // An empty list answers null in each of the three ways of reading it.
  EXPECT_EQ(list.Pop(), nullptr);
  EXPECT_EQ(list.Dequeue(), nullptr);
  EXPECT_EQ(list.PeekStack(), nullptr);
  for (int i = 1; i <= 3; ++i) list.Enqueue(std::make_shared<int>(i));
  list.Push(std::make_shared<int>(0));
  EXPECT_EQ(*list.PeekStack(), 0);
  // The list is now 0, 1, 2, 3. Dequeue takes the newest enqueued entry from the back, so requests
  // are served in turn only by Pop. After the two pops, 2 is left.
  EXPECT_EQ(*list.Dequeue(), 3);
  EXPECT_EQ(*list.Pop(), 0);
  EXPECT_EQ(*list.Pop(), 1);
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace TollikNavigation
