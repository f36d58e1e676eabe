/*
 * Runs the panel, popup and notification managers together on a set of bare screens and checks
 * what shows, in which order events come and whether the screen is free again afterwards. The
 * fixture opens the main menu first and only then starts to record openings, so `_opened` holds
 * just what a test itself brings up. Much of what is tested lies between the managers: a panel
 * change holds popups back, a popup decides what the cameras draw, and banners may wait for a
 * popup.
 */
#include "support/navigation_test.h"

#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/texture_view.h"
#include "foundation/display/camera_extensions.h"
#include "foundation/display/color_templates.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"
#include "ui_framework/navigation/async_popup_view.h"

namespace zubo {
namespace {

using enum ContentType;
using enum PanelTransitionType;
using testing::ElementsAre;

// Reports its animations as running for good, even after `AllAnimationsFinished` has been raised,
// so a popup that gets through can only have been let in by the event.
struct VictoryPanel : PanelView, IPanelAnimationsHandler {
  bool IsAnimationsFinished() const override { return false; }
};

// Its content is ready once a test sets `HasData`. The flag is not put back on closing, so a
// second showing finds its content ready at once.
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
      const kit::PopupFrame frame =
          kit::AddPopupFrame(Add<PopupView>(_nav.Popups, key), "", {900, 600});
      frame.Ribbon.Title.SetText(NameOf(key));
      kit::AddText(frame.Body, "Message").SetText("Nothing to see here yet.");
    }
    for (const ContentType key : {GeneralInformationNotification, RewardGainedNotification}) {
      auto& banner = Add<NotificationView>(_nav.Notifications, key);
      ui::BoxOf(banner).Place(ui::Anchor::Top, {0, 0}, {800, 200});
      // The banner's own host is its close button, so a tap on the notification by name closes it
      // early.
      banner.NotificationCloseButton = banner.Host().Add<ui::Button>();
    }
    _nav.Panels.Open(MainMenuPanel, Crossfade);
    RunSeconds(1);
    for (ContentManagerBase* manager :
         std::array<ContentManagerBase*, 3>{&_nav.Panels, &_nav.Popups, &_nav.Notifications}) {
      manager->Opening.Subscribe(Forever, [this](ContentType key) { _opened.push_back(key); });
    }
  }

  // The view is named after its key, which is what lets `Shows` and `Find` look it up by that
  // name, and the entry in `Definitions` is what makes the key known to the manager.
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
    // Waits a second before each look, so that the next popup in the queue has come up by then.
    // The loop ends when no popup is active, which leaves popups that are being held back still
    // waiting.
    for (RunSeconds(1); _nav.Popups.ActiveView(); RunSeconds(1)) Tap("CloseButton");
  }
  void Notify(ContentType key, NavigationType type = NavigationType::Queue) {
    _nav.Notifications.Register(key, LocationType::Top, 1, 1, 3, type);
  }
  // Either object left showing after a change or a popup would mean that the transition had not
  // cleaned up behind it.
  bool IsScreenFree() { return !Shows("CrossfadeCover") && !Shows("PopupRaycastBlocker"); }
  // Plays on for so long, drawing each frame.
  void DrawFor(double seconds) {
    (void)RunUntil(
        [] {
          // The drawing is a side effect of the check that `RunUntil` makes, and the constant
          // false lets it use up its full time. Its result can then only say that the time ran
          // out, so it is dropped.
          Renderer::DrawFrame();
          return false;
        },
        seconds);
  }

  std::vector<ContentType> _opened;
};

TEST_F(ScreensTest, EventsAndCallbacksComeInOrder) {
  std::string trace;
  // In the trace a capital marks an event of the manager, a small letter one of the view, and "on"
  // a callback from the parameters. The returned function takes any arguments, because the events
  // pass different ones.
  const auto note = [&](const char* what) { return [&trace, what](auto&&...) { trace += what; }; };
  // Writes the callbacks into `params`, so it has to run before they are handed to the manager.
  // The subscriptions last, so a second call for the same manager would note its events twice.
  const auto listen = [&](ContentManagerBase& manager, ContentType key, ContentParams& params) {
    manager.Opening.Subscribe(Forever, note("Opening "));
    manager.ActiveViewChanged.Subscribe(Forever, note("Changed "));
    manager.Opened.Subscribe(Forever, note("Opened "));
    manager.Closing.Subscribe(Forever, note("Closing "));
    manager.Closed.Subscribe(Forever, note("Closed "));
    ContentBase& view = *manager.Definitions.At(key);
    view.Opening.Subscribe(Forever, note("opening "));
    view.Opened.Subscribe(Forever, note("opened "));
    view.Closed.Subscribe(Forever, note("closed "));
    params.OpenCallback = note("onOpen ");
    params.CloseCallback = note("onClose ");
  };

  PopupParams popup(SettingsPopup, NavigationType::Queue);
  listen(_nav.Popups, SettingsPopup, popup);
  _nav.Popups.AllPopupsClosed.Subscribe(Forever, note("All"));
  _nav.Popups.Register(popup);
  CloseAllPopups();
  EXPECT_EQ(std::exchange(trace, {}),
            "Opening Changed opening opened Opened onOpen Closing closed Closed onClose All");
  EXPECT_TRUE(IsScreenFree());

  // The menu closes first, and the map opens a physics step after it has gone.
  PanelParams panel(CampaignMapPanel, Crossfade);
  listen(_nav.Panels, CampaignMapPanel, panel);
  _nav.Panels.ChangePanel(panel);
  RunSeconds(1);
  // Only the map's view and parameters are listened to. The menu therefore leaves just "Closing
  // Closed" when it goes and "Opening Changed Opened" when it returns; the small words and the
  // callbacks between them are the map's.
  _nav.Panels.ChangePanel(MainMenuPanel, Slide);
  RunSeconds(1);
  EXPECT_EQ(std::exchange(trace, {}),
            "Closing Closed Opening Changed opening opened Opened onOpen "
            "Closing closed Closed onClose Opening Changed Opened ");
  EXPECT_TRUE(IsScreenFree());

  // A banner that goes by itself is not closed through its manager.
  NotificationParams banner(RewardGainedNotification, LocationType::Top, 1, 1, 3,
                            NavigationType::Queue);
  listen(_nav.Notifications, RewardGainedNotification, banner);
  _nav.Notifications.AllNotificationsClosed.Subscribe(Forever, note("All"));
  _nav.Notifications.Register(banner);
  RunSeconds(5);
  EXPECT_EQ(trace, "Opening Changed opening opened Opened onOpen closed Closed onClose All");
}

TEST_F(ScreensTest, ASuccessIsNotReportedAgainAtTheNextShowing) {
  std::vector<bool> results;
  PopupParams params(StorePopup, NavigationType::Queue);
  params.CloseCallback = [&](bool isSuccess) { results.push_back(isSuccess); };
  // `Open` gives the view at once, and the showing registered next uses that same view again. Were
  // the flag not reset between the two, the results would be true, true.
  _nav.Popups.Open(params)->IsSuccess = true;
  _nav.Popups.Register(params);
  CloseAllPopups();
  EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(ScreensTest, APopupCanHandItsCloseCallbackOnToTheNextOne) {
  std::vector<ContentType> closedBefore;
  PopupParams settings(SettingsPopup, NavigationType::Queue);
  settings.PassCallbackToOpeningPopup = true;
  settings.CloseCallback = [&](bool) { closedBefore.push_back(_nav.Popups.ActiveType()); };
  _nav.Popups.Register(settings);
  RunSeconds(1);

  PopupView& opener = *_nav.Popups.ActivePopupView();
  ASSERT_TRUE(opener.CarryCallback);
  PopupParams store(StorePopup, NavigationType::Queue);
  store.CloseCallback = opener.CloseCallback;
  _nav.Popups.Register(store);
  // The store took its copy of the callback two steps earlier; cleaned before that, there would be
  // nothing left to copy. Not cleaned at all, the callback would run as the settings close, and
  // `closedBefore` would not be empty.
  opener.CleanCloseCallback();
  _nav.Popups.Close();
  RunSeconds(1);
  EXPECT_TRUE(Shows("StorePopup") && closedBefore.empty());
  CloseAllPopups();
  // One entry, so the callback ran once, and `Unknown`, so no popup was active any more when it
  // did.
  EXPECT_THAT(closedBefore, ElementsAre(Unknown));
}

TEST_F(ScreensTest, AChangeDuringTheFadeInDoesNotUncoverTheScreen) {
  _nav.Panels.ChangePanel(CampaignMapPanel, Crossfade);
  ASSERT_TRUE(RunUntilShown("CampaignMapPanel"));
  _nav.Panels.ChangePanel(MainMenuPanel, Crossfade);
  // The map has only just appeared, so the cover has hardly begun to fade. It must stay nearly
  // opaque in each frame until the map has gone, or the player would see the panels being swapped.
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
      // One crossfade on either side is enough to bring the cover: the one the map came with or
      // the one now asked for.
      EXPECT_EQ(Shows("CrossfadeCover"), own == Crossfade || next == Crossfade);
      // The map is gone right after the call only if it came without a transition and the next one
      // needs no cover. From `None` to `Slide` it vanishes at once; from `Slide` to `None` it
      // still has to slide out.
      EXPECT_EQ(Shows("CampaignMapPanel"), own != None || next == Crossfade);
      RunSeconds(2);
      EXPECT_FALSE(Shows("CampaignMapPanel"));
      EXPECT_EQ(Find("MainMenuPanel").Position(), Vec2(0, 0));
      EXPECT_TRUE(IsScreenFree() && _nav.Popups.ShouldOpenPopup);
    }
  }
}

TEST_F(ScreensTest, PopupsAskedForDuringAChangeWaitForTheNewPanel) {
  _nav.Panels.ChangePanel(CampaignMapPanel, Crossfade);
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  bool isShownUnderCover = false;
  ASSERT_TRUE(RunUntil([&] {
    // Noted before the return, so that the frame in which the store first shows, where the wait
    // ends, is looked at as well.
    isShownUnderCover |= Shows("StorePopup") && Shows("CrossfadeCover");
    return Shows("StorePopup");
  }));
  EXPECT_FALSE(isShownUnderCover);
  EXPECT_EQ(_nav.Panels.ActiveType(), CampaignMapPanel);
  CloseAllPopups();

  // A panel that slides in counts as open as soon as it starts to move.
  _nav.Panels.ChangePanel(MainMenuPanel, Slide);
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  ASSERT_TRUE(RunUntilShown("StorePopup"));
  EXPECT_GT(_nav.Panels.GetPanelView(MainMenuPanel).Host().LocalPosition().y, 100);
}

TEST_F(ScreensTest, AChangeInTheGapBetweenTwoPanelsReplacesThePendingOne) {
  // `Closed` comes after the menu has gone and before the map opens, which is the gap meant here.
  // The map is dropped without ever opening, so the lobby is the only entry in `_opened`.
  _nav.Panels.Closed.Subscribe(Forever, [&] { _nav.Panels.ChangePanel(PvpLobbyPanel, Slide); });
  GoTo(CampaignMapPanel);
  EXPECT_THAT(_opened, ElementsAre(PvpLobbyPanel));
  EXPECT_TRUE(IsScreenFree());
}

TEST_F(ScreensTest, UnknownKeysLeaveTheScreenUsable) {
  // The fixture defines neither this panel nor the popup below. Asking for them must leave the
  // menu standing, with no cover or blocker over it.
  GoTo(ItemsPanel);
  _nav.Popups.Register(QuestPopup, NavigationType::Queue);
  RunSeconds(1);
  EXPECT_TRUE(Shows("MainMenuPanel") && IsScreenFree());
}

TEST_F(ScreensTest, ABlockedPanelOpensASecondAfterTheResolutionHasChanged) {
  // A change asked for during the block is kept, not lost. Once the block is lifted and
  // `ResolutionFinished` raised, the map is still absent after 0.9 s and there after 1.1 s.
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
  // Stacked, so it goes ahead of the two already waiting, though it was asked for last. The second
  // request for the settings is dropped as a duplicate.
  _nav.Popups.Register(FriendsPopup, NavigationType::Stack);
  CloseAllPopups();
  EXPECT_THAT(std::exchange(_opened, {}), ElementsAre(FriendsPopup, SettingsPopup, StorePopup));

  // While blocked, each new request goes to the front of those waiting, even one marked `Queue`:
  // the settings come first, the store is put before them, and so the store opens first.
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
  // The last argument forces the popup, which takes it past the menu's empty list. The store stays
  // in the queue and opens only on the map, which has no list.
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

TEST_F(ScreensTest, PopupsStandOverABlurredOrDarkenedPanelThatIsThenNotDrawn) {
  // So that the snapshot behind the popup is drawn, as it is on a display.
  Renderer::UseOffscreen();
  Object& menu = Find("MainMenuPanel");
  ui::AddFill(menu, "Sky", Color::Hex(0x8fd8f2));
  kit::AddMenuBackdrop(menu);
  kit::AddText(menu, "Title", kit::Inked(kit::FontSize::Title)).SetText("ZuBo");
  kit::AddRoundButton(menu, "Play", "ui/icon_banana").Bounds().Place(ui::Anchor::Bottom, {0, 200});
  ui::TextureView& background = *_nav.Popups.BackgroundImage;
  Camera& uiCamera = *_nav.Links.UiCamera;
  // Tells whether the UI camera still draws the layer of the panels. Under a blurred popup the
  // snapshot takes their place, and the layer is left out.
  const auto drawsPanels = [&] {
    return CameraExtensions::LayerCullingIncludes(uiCamera, PanelLayer);
  };

  _nav.Popups.Register(SettingsPopup, NavigationType::Queue);
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  RunSeconds(1);
  const TexturePtr snapshot = background.GetTexture();
  ASSERT_TRUE(Shows("PopupBackground") && snapshot);
  // No larger than the picture that the blur reads, which a larger one would only spread.
  EXPECT_EQ(snapshot->Size(), PixelSize(480, BlurFilter::PictureHeight));
  EXPECT_EQ(background.Tint(), ColorTemplates::Background::LightGrey);
  EXPECT_FALSE(drawsPanels());
  Screenshot("popup_over_blurred_panel");

  Tap("CloseButton");
  RunSeconds(1);
  EXPECT_TRUE(Shows("StorePopup") && Shows("PopupBackground"));
  // The second popup stands over the same snapshot. The panel is not being drawn at this point, so
  // the picture has to last until the final popup closes, and only then is it let go.
  EXPECT_EQ(background.GetTexture(), snapshot);
  CloseAllPopups();
  EXPECT_FALSE(Shows("PopupBackground"));
  EXPECT_TRUE(drawsPanels() && IsScreenFree());
  EXPECT_FALSE(background.GetTexture());

  // Without the blur there is no picture to stand in for the panel. It shows through a black tint
  // of 0.8 and so must go on being drawn.
  _nav.Popups.GetPopupView(StorePopup).UseBlurredBackground = false;
  _nav.Popups.Register(StorePopup, NavigationType::Queue);
  RunSeconds(1);
  EXPECT_EQ(background.Tint(), Color(0, 0, 0, 0.8f));
  EXPECT_TRUE(drawsPanels());
  Screenshot("popup_over_dark_panel");
  CloseAllPopups();

  GoTo(MultiplayerGamePanel);
  _nav.Popups.Register(SettingsPopup, NavigationType::Queue);
  RunSeconds(1);
  // Over the race it is the main camera that is turned off while the panel layer stays, where over
  // the menu the layer was what went.
  EXPECT_FALSE(_nav.Links.MainCamera->IsEnabled());
  EXPECT_TRUE(drawsPanels());
  CloseAllPopups();
  EXPECT_TRUE(_nav.Links.MainCamera->IsEnabled());
}

// A banner turns no camera off, so one that goes, by itself or tapped, while a blurred popup stands
// over the race leaves the race's camera off until the popup goes.
TEST_F(ScreensTest, ABannerThatGoesUnderAPopupOverTheRaceLeavesTheRacesCameraOff) {
  GoTo(MultiplayerGamePanel);
  const Camera& race = *_nav.Links.MainCamera;
  _nav.Popups.Register(SettingsPopup, NavigationType::Queue);
  RunSeconds(1);
  ASSERT_FALSE(race.IsEnabled());

  for (const bool isTapped : {false, true}) {
    SCOPED_TRACE(isTapped ? "tapped" : "by itself");
    Notify(GeneralInformationNotification);
    RunSeconds(1.1);
    ASSERT_TRUE(Shows("GeneralInformationNotification"));
    if (isTapped) Tap("GeneralInformationNotification");
    // A tapped banner is gone within two seconds, while one left alone must first use up its time.
    // The popup stays open through both rounds, so the second also starts with the camera off.
    RunSeconds(isTapped ? 2 : 5);
    ASSERT_FALSE(Shows("GeneralInformationNotification"));
    EXPECT_FALSE(race.IsEnabled());
  }
  CloseAllPopups();
  EXPECT_TRUE(race.IsEnabled());
}

// The snapshot behind a popup over the race hides the racers, which the race drew small from a
// sheet: a piece that the popup draws small takes a sheet without them, not one grown around them.
TEST_F(ScreensTest, APopupOverTheRaceDrawsItsSmallPiecesFromASheetThatLeavesTheRacersOut) {
  Renderer::UseOffscreen();
  GoTo(MultiplayerGamePanel);
  const Sprite head = Sprite::Named("racer/body/head");
  // An eighth of its natural size, small enough for the renderer to draw it from a miniature.
  Object::Create("Racer").Add<SpriteRenderer>(head).SetSize(head.WorldSize() / 8.0f);
  DrawFor(0.5);
  // Secures the starting point: had the racer never been on a sheet, the check at the end that it
  // is gone would prove nothing.
  ASSERT_TRUE(Renderer::HasMiniature(*head.Page()));

  const Sprite badge = Sprite::Named("achievement_icons/CastSpellsCommon");
  ui::AddImage(_nav.Popups.GetPopupView(SettingsPopup).Host(), "Badge", badge.Name())
      .Bounds()
      .SetSize({32, 32});
  _nav.Popups.Register(SettingsPopup, NavigationType::Queue);
  RunFrames();
  DrawFor(1);
  ASSERT_TRUE(Shows("Badge"));
  EXPECT_TRUE(Renderer::HasMiniature(*badge.Page()));
  EXPECT_FALSE(Renderer::HasMiniature(*head.Page()));
  CloseAllPopups();
}

// A panel that shows over the last lets the last one's miniatures go as its first frame is drawn,
// though what it draws small itself would fit on the sheet beside them.
TEST_F(ScreensTest, APanelThatShowsOverTheLastKeepsOnlyItsOwnMiniaturesOnTheSheet) {
  struct ShowingPanel : PanelView {
    void Open(const PanelParams& params) override {
      PanelView::Open(params);
      LetUndrawnPagesGoAsShown();
    }
  };
  Renderer::UseOffscreen();
  const ShowingPanel& result = Add<ShowingPanel>(_nav.Panels, LeaguePanel);
  const ShowingPanel& podium = Add<ShowingPanel>(_nav.Panels, MultiplayerVictoryPanel);
  const Sprite head = Sprite::Named("racer/body/head");
  const Sprite badge = Sprite::Named("achievement_icons/CastSpellsCommon");
  // The first panel draws both pictures small and the second only the badge. After the change the
  // badge's page must therefore stay and the head's page go.
  for (const auto& [panel, sprite] :
       {std::pair{&result, head}, {&result, badge}, {&podium, badge}}) {
    ui::AddImage(panel->Host(), sprite.Name(), sprite.Name()).Bounds().SetSize({32, 32});
  }
  GoTo(LeaguePanel);
  DrawFor(0.5);
  ASSERT_TRUE(Renderer::HasMiniature(*head.Page()) && Renderer::HasMiniature(*badge.Page()));

  _nav.Panels.ChangePanel(MultiplayerVictoryPanel, Crossfade);
  DrawFor(1);
  ASSERT_TRUE(Shows("MultiplayerVictoryPanel") && !Shows("LeaguePanel"));
  EXPECT_TRUE(Renderer::HasMiniature(*badge.Page()));
  EXPECT_FALSE(Renderer::HasMiniature(*head.Page()));
}

TEST_F(ScreensTest, AnAsyncPopupShowsOnlyOnceItsContentIsReady) {
  auto& popup = Add<SlowPopup>(_nav.Popups, LeaderboardPopup);
  int closings = 0;
  PopupParams params(LeaderboardPopup, NavigationType::Queue);
  params.CloseCallback = [&](bool) { ++closings; };
  _nav.Popups.Register(params);
  RunSeconds(1);
  EXPECT_TRUE(Shows("InGameLoadingOverlay") && !Shows("LeaderboardPopup"));

  // Closed while its content is still loading, and then once more. The close callback may run only
  // once, and the data that arrives afterwards must not bring the popup up.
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
  // This is 4.6 s after the first banner was asked for, when that one, left alone, would be near
  // its end. If its countdown still ran, it would pull the second banner off its place about now.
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
  // Long enough for the first banner to run its course and the second to open. The stacked one
  // comes first, though it was asked for later.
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
  // The two seconds shown before the video do not count: the banner is still active 3.9 s after
  // the video ends and gone by 4.2 s.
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
  // The condition is constantly true, so the block lasts as long as the blocker object.
  // `DestroyNow` then lifts it at once, in time for the next press.
  Nav::BlockBackKeyWhile(&blocker, [] { return true; });
  back(1);
  EXPECT_TRUE(Shows("StorePopup"));

  blocker.DestroyNow();
  // The first press closes only the store and leaves the lobby. The league choice was not opened
  // in this test, so the steps back follow a set order and not the panels visited.
  for (const char* shown : {"PvpLobbyPanel", "LeagueSelectPanel", "MainMenuPanel"}) {
    back(1);
    EXPECT_TRUE(Shows(shown) && !Shows("StorePopup")) << shown;
  }
  // Two presses quit only if they come close enough together. The second comes a full second after
  // the first, too late, but starts the wait anew; the third follows it after 0.98 s and quits.
  back(1);
  back(0.98);
  EXPECT_FALSE(Device::IsQuitRequested());
  back(0);
  EXPECT_TRUE(Device::IsQuitRequested());
}

}  // namespace
}  // namespace zubo
