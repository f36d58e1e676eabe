#include "support/navigation_test.h"

#include "engine/device/device.h"
#include "ui/kit/kit.h"
#include "ui_framework/navigation/async_popup_view.h"

namespace zubo {
namespace {

using enum ContentType;
using enum PanelTransitionType;
using testing::ElementsAre;

struct VictoryPanel : PanelView, IPanelAnimationsHandler {
  bool IsAnimationsFinished() const override { return false; }
};

struct SlowPopup : AsyncPopupView {
  Routine InitializeContent() override {
    co_await Until([this] { return HasData; });
  }
  bool HasData = false;
};

class ScreensTest : public NavigationTest {
 protected:
  ScreensTest() {
    for (const ContentType key : {MainMenuPanel, CampaignMapPanel, PvpLobbyPanel, LeagueSelectPanel,
                                  MultiplayerGamePanel}) {
      Add<PanelView>(_nav.Panels, key);
    }
    for (const ContentType key : {SettingsPopup, StorePopup, FriendsPopup}) {
      kit::AddPopupFrame(Add<PopupView>(_nav.Popups, key), "", {900, 600});
    }
    for (const ContentType key : {GeneralInformationNotification, RewardGainedNotification}) {
      auto& banner = Add<NotificationView>(_nav.Notifications, key);
      ui::BoxOf(banner).Place(ui::Anchor::Top, {0, 0}, {800, 200});
      banner.NotificationCloseButton = banner.Host().Add<ui::Button>();
    }
    _nav.Panels.Open(MainMenuPanel, Crossfade);
    RunSeconds(1);
    for (ContentManagerBase* manager :
         std::array<ContentManagerBase*, 3>{&_nav.Panels, &_nav.Popups, &_nav.Notifications}) {
      manager->Opening.Subscribe([this](ContentType key) { _opened.push_back(key); });
    }
  }

  template <class View>
  View& Add(ContentManagerBase& manager, ContentType key) {
    View& view = kit::AddScreen<View>(manager, NameOf(key));
    manager.Definitions.Add(key, view);
    return view;
  }
  void GoTo(ContentType panel) {
    _nav.Panels.ChangePanel(panel, Crossfade);
    RunSeconds(1);
  }
  void CloseAllPopups() {
    for (RunSeconds(1); _nav.Popups.ActiveView(); RunSeconds(1)) Tap("CloseButton");
  }
  void Notify(ContentType key, NavigationType type = NavigationType::Queue) {
    _nav.Notifications.Register(key, LocationType::Top, 1, 1, 3, type);
  }
  bool IsScreenFree() { return !Shows("CrossfadeCover") && !Shows("PopupRaycastBlocker"); }

  std::vector<ContentType> _opened;
};

TEST_F(ScreensTest, EventsAndCallbacksComeInOrder) {
  std::string trace;
  const auto note = [&](const char* what) { return [&trace, what](auto&&...) { trace += what; }; };
  PopupView& view = _nav.Popups.GetPopupView(SettingsPopup);
  _nav.Popups.Opening.Subscribe(note("Opening "));
  _nav.Popups.ActiveViewChanged.Subscribe(note("Changed "));
  _nav.Popups.Opened.Subscribe(note("Opened "));
  _nav.Popups.Closing.Subscribe(note("Closing "));
  _nav.Popups.Closed.Subscribe(note("Closed "));
  _nav.Popups.AllPopupsClosed.Subscribe(note("All"));
  view.Opening.Subscribe(note("opening "));
  view.Opened.Subscribe(note("opened "));
  view.Closed.Subscribe(note("closed "));
  PopupParams params(SettingsPopup, NavigationType::Queue);
  params.OpenCallback = note("onOpen ");
  params.CloseCallback = note("onClose ");

  _nav.Popups.Register(params);
  CloseAllPopups();
  EXPECT_EQ(trace,
            "Opening Changed opening opened Opened onOpen Closing closed Closed onClose All");
  EXPECT_TRUE(IsScreenFree());
}

TEST_F(ScreensTest, ASuccessIsNotReportedAgainAtTheNextShowing) {
  std::vector<bool> results;
  PopupParams params(StorePopup, NavigationType::Queue);
  params.CloseCallback = [&](bool isSuccess) { results.push_back(isSuccess); };
  _nav.Popups.Open(params)->IsSuccess = true;
  _nav.Popups.Register(params);
  CloseAllPopups();
  EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(ScreensTest, AChangeDuringTheFadeInDoesNotUncoverTheScreen) {
  _nav.Panels.ChangePanel(CampaignMapPanel, Crossfade);
  ASSERT_TRUE(RunUntilShown("CampaignMapPanel"));
  _nav.Panels.ChangePanel(MainMenuPanel, Crossfade);
  for (; Shows("CampaignMapPanel"); RunFrames()) {
    ASSERT_GT(_nav.Panels.FadeInOutBackgroundImage->Alpha(), 0.9f);
  }
  RunSeconds(1);
  EXPECT_TRUE(Shows("MainMenuPanel") && IsScreenFree());
}

TEST_F(ScreensTest, EveryPairOfTransitionsEndsOnTheNewPanelAlone) {
  for (const PanelTransitionType own : {None, Slide, Crossfade}) {
    for (const PanelTransitionType next : {None, Slide, Crossfade}) {
      SCOPED_TRACE(NameOf(own) + " to " + NameOf(next));
      _nav.Panels.ChangePanel(CampaignMapPanel, own);
      RunSeconds(2);
      _nav.Panels.ChangePanel(MainMenuPanel, next);
      EXPECT_EQ(Shows("CrossfadeCover"), own == Crossfade || next == Crossfade);
      EXPECT_EQ(Shows("CampaignMapPanel"), own != None || next == Crossfade);
      RunSeconds(2);
      EXPECT_FALSE(Shows("CampaignMapPanel"));
      EXPECT_EQ(Find("MainMenuPanel").Position(), Vec2(0, 0));
      EXPECT_TRUE(IsScreenFree() && _nav.Popups.ShouldOpenPopup);
    }
  }
}

TEST_F(ScreensTest, AChangeInTheGapBetweenTwoPanelsReplacesThePendingOne) {
  _nav.Panels.Closed.Subscribe([&] { _nav.Panels.ChangePanel(PvpLobbyPanel, Slide); });
  GoTo(CampaignMapPanel);
  EXPECT_THAT(_opened, ElementsAre(PvpLobbyPanel));
  EXPECT_TRUE(IsScreenFree());
}

TEST_F(ScreensTest, UnknownKeysLeaveTheScreenUsable) {
  GoTo(ItemsPanel);
  _nav.Popups.Register(QuestPopup, NavigationType::Queue);
  RunSeconds(1);
  EXPECT_TRUE(Shows("MainMenuPanel") && IsScreenFree());
}

TEST_F(ScreensTest, ABlockedPanelOpensASecondAfterTheResolutionHasChanged) {
  _nav.Panels.IsBlocked = true;
  GoTo(CampaignMapPanel);
  _nav.Panels.IsBlocked = false;
  _nav.Links.ResolutionFinished.Raise();
  RunSeconds(0.9);
  EXPECT_FALSE(Shows("CampaignMapPanel"));
  RunSeconds(0.2);
  EXPECT_TRUE(Shows("CampaignMapPanel"));
}

TEST_F(ScreensTest, PopupsQueueAndStackAndBlockedOnesJumpAhead) {
  _nav.Popups.ForbidDuplicates(SettingsPopup);
  _nav.Popups.Register(SettingsPopup, NavigationType::Queue);
  _nav.Popups.Register(SettingsPopup, NavigationType::Queue);
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  _nav.Popups.Register(FriendsPopup, NavigationType::Stack);
  CloseAllPopups();
  EXPECT_THAT(std::exchange(_opened, {}), ElementsAre(FriendsPopup, SettingsPopup, StorePopup));

  _nav.Popups.BlockedByTutorial = true;
  _nav.Popups.Register(SettingsPopup, NavigationType::Queue);
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  RunSeconds(1);
  EXPECT_TRUE(_opened.empty());
  _nav.Popups.BlockedByTutorial = false;
  CloseAllPopups();
  EXPECT_THAT(_opened, ElementsAre(StorePopup, SettingsPopup));
}

TEST_F(ScreensTest, APanelsAllowListHoldsBackAllButForcedPopups) {
  _nav.Popups.SetWhiteList(MainMenuPanel, {});
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  _nav.Popups.Register(PopupParams(FriendsPopup, NavigationType::Queue, {}, true));
  CloseAllPopups();
  EXPECT_TRUE(IsScreenFree());
  GoTo(CampaignMapPanel);
  EXPECT_THAT(_opened, ElementsAre(FriendsPopup, CampaignMapPanel, StorePopup));
}

TEST_F(ScreensTest, PopupsWaitForThePanelsOwnAnimations) {
  auto& victory = Add<VictoryPanel>(_nav.Panels, CampaignVictoryPanel);
  GoTo(CampaignVictoryPanel);
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  RunSeconds(1);
  EXPECT_FALSE(Shows("StorePopup"));
  victory.AllAnimationsFinished.Raise(false);
  EXPECT_TRUE(RunUntilShown("StorePopup"));
}

TEST_F(ScreensTest, AnAsyncPopupShowsOnlyOnceItsContentIsReady) {
  auto& popup = Add<SlowPopup>(_nav.Popups, LeaderboardPopup);
  int closings = 0;
  PopupParams params(LeaderboardPopup, NavigationType::Queue);
  params.CloseCallback = [&](bool) { ++closings; };
  _nav.Popups.Register(params);
  RunSeconds(1);
  EXPECT_TRUE(Shows("InGameLoadingOverlay") && !Shows("LeaderboardPopup"));

  _nav.Popups.Close();
  _nav.Popups.Close();
  popup.HasData = true;
  RunSeconds(1);
  EXPECT_FALSE(Shows("InGameLoadingOverlay") || Shows("LeaderboardPopup"));
  EXPECT_EQ(closings, 1);

  _nav.Popups.Register(params);
  RunSeconds(1);
  EXPECT_TRUE(!Shows("InGameLoadingOverlay") && Shows("LeaderboardPopup"));
}

TEST_F(ScreensTest, ABannerClosedEarlyDoesNotCutTheNextOneShort) {
  Notify(GeneralInformationNotification);
  Notify(GeneralInformationNotification);
  RunSeconds(1.1);
  Tap("GeneralInformationNotification");
  RunSeconds(3.5);
  EXPECT_EQ(ui::BoxOf(Find("GeneralInformationNotification")).AnchoredPosition(), Vec2(0, 0));
  RunSeconds(2);
  EXPECT_FALSE(Shows("GeneralInformationNotification"));
  EXPECT_EQ(_opened.size(), 2U);
}

TEST_F(ScreensTest, BannersWaitBehindADeniedPanelUntilAPopupCoversIt) {
  _nav.Notifications.BlacklistDefinitions = {MainMenuPanel};
  Notify(GeneralInformationNotification);
  Notify(RewardGainedNotification, NavigationType::Stack);
  RunSeconds(1);
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  RunSeconds(6);
  EXPECT_THAT(_opened,
              ElementsAre(StorePopup, RewardGainedNotification, GeneralInformationNotification));
}

TEST_F(ScreensTest, AnInterstitialRestartsTheBanner) {
  Notify(GeneralInformationNotification);
  RunSeconds(2);
  _nav.Links.InterstitialVideoStarted.Raise();
  RunSeconds(10);
  _nav.Links.InterstitialVideoEnded.Raise();
  RunSeconds(3.9);
  EXPECT_TRUE(_nav.Notifications.ActiveView());
  RunSeconds(0.3);
  EXPECT_FALSE(_nav.Notifications.ActiveView());
}

TEST_F(ScreensTest, TheBackKeyClosesPopupsThenStepsBackThenQuits) {
  const auto back = [this](double thenWait) {
    Nav::HandleEscapeButton();
    RunSeconds(thenWait);
  };
  GoTo(MultiplayerGamePanel);
  back(1);
  EXPECT_TRUE(Shows("MultiplayerGamePanel"));

  GoTo(PvpLobbyPanel);
  _nav.Popups.Open(StorePopup, NavigationType::Queue);
  Object& blocker = Object::Create("Tutorial");
  Nav::BlockBackKeyWhile(&blocker, [] { return true; });
  back(1);
  EXPECT_TRUE(Shows("StorePopup"));

  blocker.DestroyNow();
  for (const char* shown : {"PvpLobbyPanel", "LeagueSelectPanel", "MainMenuPanel"}) {
    back(1);
    EXPECT_TRUE(Shows(shown) && !Shows("StorePopup")) << shown;
  }
  back(1);
  back(0.98);
  EXPECT_FALSE(Device::IsQuitRequested());
  back(0);
  EXPECT_TRUE(Device::IsQuitRequested());
}

}  // namespace
}  // namespace zubo
