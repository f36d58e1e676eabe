#include "engine/render/screen.h"
#include "menus_fixture.h"
#include "stand_ins/web_view/web_view_stand_in.h"
#include "ui/popups/web/html_screen.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using Type = HTMLScreen::HTMLScreenType;

class WebPagesTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    RunSeconds(5);
    // The queues are emptied before the open popup is closed, so that closing it does not bring up
    // the next one in line. The five seconds before give the menu time to ask for its opening
    // popups.
    Nav::Notification()->EmptyQueue();
    Nav::Popup()->EmptyQueue();
    if (Nav::Popup()->ActivePopupView()) Nav::Popup()->Close();
    RunSeconds(2);
    // The event is static and outlives the fixture, so the subscription belongs to the member
    // `_listener`; one made with `Forever` would go on calling into a fixture that is gone.
    HTMLScreen::HTMLScreenClosed.Subscribe(&_listener,
                                           [this](Type type) { _closed.push_back(type); });
  }

  static HTMLScreen& Screen() { return *Scene().HtmlScreen; }
  // Looks the page up anew at each call and gives null while there is none, which is why the waits
  // below test `Page()` before they ask whether it is loading.
  static WebViewStandIn* Page() { return Object::FindInScene<WebViewStandIn>(); }

  Trackable _listener;
  std::vector<Type> _closed;
};

TEST_F(WebPagesTest, TheInsetsLeaveRoomForTheBarAndTheEdge) {
  const platform::WebViewInsets insets = Screen().InsetsFor(1920, 1080);
  // Of the 1080 rows, 120 go to the top and 30 to the bottom, which leaves 930 for the page at its
  // full width.
  EXPECT_EQ(insets.Bottom, 30);
  EXPECT_EQ(insets.Top, 120);
  EXPECT_EQ(insets.Left, 0);
  EXPECT_EQ(insets.Right, 0);
}

TEST_F(WebPagesTest, EachPageLoadsFromTheSiteAndEveryWayOfClosingEndsClosed) {
  for (const Type type : {Type::Support, Type::PrivacyPolicy, Type::TermsOfUse}) {
    HTMLScreen::OpenPage(type, NavigationType::Queue);
    ASSERT_TRUE(RunUntil([] { return Page() && !Page()->IsLoading(); }));
    EXPECT_TRUE(Shows("WebViewPage/Page/PageScroll")) << NameOf(type);
    EXPECT_FALSE(Shows("WebViewPage/Page/PageUnavailable"));
    EXPECT_TRUE(Shows("HTMLScreen/TopBar"));
    TapAndWait("HTMLScreen/CloseButton");
    EXPECT_FALSE(Shows("WebViewPage"));
    EXPECT_FALSE(Shows("HtmlScreenPopup"));
  }
  // A "Buy" message closes the page; the frame's close callback after it finds nothing to close.
  HTMLScreen::OpenPage(Type::Support, NavigationType::Queue);
  RunSeconds(2);
  _closed.clear();
  Screen().OnReceivedMessage("Buy");
  RunSeconds(1);
  EXPECT_FALSE(Shows("HtmlScreenPopup"));
  EXPECT_FALSE(Screen().isLoading);
  Screen().WebView_OnWebViewShouldClose();
  EXPECT_EQ(_closed.size(), 3U);
}

TEST_F(WebPagesTest, WithoutTheSiteThePageSaysSoAndTheBackKeyLeadsBack) {
  // Set before the page opens, since the load starts with it.
  WebViewScript::Current().FailsLoads = true;
  HTMLScreen::OpenPage(Type::Support, NavigationType::Queue);
  ASSERT_TRUE(RunUntilShown("WebViewPage/Page/PageUnavailable"));
  EXPECT_TRUE(Shows("HTMLScreen/CloseButton"));
  _robot.PressKey(Key::Escape);
  RunSeconds(1.5f);
  EXPECT_FALSE(Shows("WebViewPage"));
  EXPECT_FALSE(Shows("HTMLScreen/TopBar"));
  EXPECT_TRUE(Shows("MainMenuPanel"));
}

// The subscription offer's links show the page in its place, and bring it back after, with the
// caller's close callback, which runs once when the offer finally closes.
TEST_F(WebPagesTest, TheOffersLegalLinksComeBackToTheOffer) {
  Show(SubscriptionOfferParams());
  ASSERT_TRUE(Shows("SubscriptionOfferPopup/TermsOfUseButton"));
  TapAndWait("SubscriptionOfferPopup/TermsOfUseButton", 2);
  ASSERT_TRUE(RunUntil([] { return Page() && !Page()->IsLoading(); }));
  EXPECT_EQ(TextOf("HTMLScreen/TopBar/Line/Title"), "Terms of Use");
  // The offer has left the screen for the page, but for its caller it is not over: an outcome here
  // would mean that the swap had run the close callback.
  EXPECT_TRUE(_outcomes.empty());
  TapAndWait("HTMLScreen/CloseButton", 2);
  ASSERT_TRUE(RunUntilShown("SubscriptionOfferPopup/PrivacyPolicyButton"));
  TapAndWait("SubscriptionOfferPopup/PrivacyPolicyButton", 2);
  EXPECT_EQ(TextOf("HTMLScreen/TopBar/Line/Title"), "Privacy Policy");
  TapAndWait("HTMLScreen/CloseButton", 2);
  ASSERT_TRUE(RunUntilShown("SubscriptionOfferPopup"));
  EXPECT_TRUE(_outcomes.empty());
  Nav::Popup()->Close();
  RunSeconds(2);
  EXPECT_EQ(_outcomes.size(), 1U);
}

// The store's VIP links show the page in the store's place, and bring the store back on that page.
TEST_F(WebPagesTest, TheVipPagesLegalLinksComeBackToTheVipPage) {
  Show(StorePopupParams(StoreTab::Vip, LeagueId::Amateur, NavigationType::Stack));
  ASSERT_TRUE(RunUntilShown("StorePopup/TermsOfUseButton"));
  TapAndWait("StorePopup/TermsOfUseButton", 2);
  EXPECT_FALSE(Shows("StorePopup"));
  ASSERT_TRUE(RunUntil([] { return Page() && !Page()->IsLoading(); }));
  EXPECT_EQ(TextOf("HTMLScreen/TopBar/Line/Title"), "Terms of Use");
  TapAndWait("HTMLScreen/CloseButton", 2);
  ASSERT_TRUE(RunUntilShown("StorePopup/PrivacyPolicyButton"));
  TapAndWait("StorePopup/PrivacyPolicyButton", 2);
  EXPECT_EQ(TextOf("HTMLScreen/TopBar/Line/Title"), "Privacy Policy");
  TapAndWait("HTMLScreen/CloseButton", 2);
  // Waits for the button and not just for the store, because the button stands on the VIP page and
  // so tells that page from another tab.
  EXPECT_TRUE(RunUntilShown("StorePopup/PrivacyPolicyButton"));
}

}  // namespace
}  // namespace zubo
