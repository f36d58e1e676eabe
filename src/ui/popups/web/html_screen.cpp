/*
 * Runs a web page from opening to closing. OpenPage switches the screen on, registers the popup
 * that frames the page, then creates the web view and its title bar. The close button, the web
 * view and a "Buy" message from the page end in WebView_OnWebViewShouldClose, which destroys the
 * view and raises HTMLScreenClosed; the frame listens to that event and closes too. The frame's
 * own close callback leads back to the same method, so closing has to tolerate a page that has
 * already gone.
 */
#include "ui/popups/web/html_screen.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "race/zubo.h"
#include "ui/kit/push_button.h"
#include "ui/popups/web/html_screen_popup_view.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr float TabletInches = 6;
constexpr float CanvasHeight = 1080;
constexpr std::string_view LoadingText = "Loading...";

// Campaign leaves the switch with break, so it shares the last return with a value outside the
// enum.
std::string_view TitleTerm(HTMLScreen::HTMLScreenType type) {
  switch (type) {
    case HTMLScreen::HTMLScreenType::Support: return "WebPages/Support";
    case HTMLScreen::HTMLScreenType::PrivacyPolicy: return "WebPages/PrivacyPolicy";
    case HTMLScreen::HTMLScreenType::TermsOfUse: return "WebPages/TermsOfUse";
    case HTMLScreen::HTMLScreenType::Campaign: break;
  }
  return "WebPages/Campaign";
}

}  // namespace

void HTMLScreen::OpenPage(HTMLScreenType type, NavigationType navigationType,
                          std::function<void()> afterClose) {
  const Handle<HTMLScreen> screen = ZuBo::Instance()->HtmlScreen;
  // Without a screen nothing is registered, and afterClose is not run.
  if (!screen) return;
  // The canvas is built switched off; switching it on runs OnEnable, which connects the close
  // button.
  screen->Host().SetActive(true);
  PopupParams params(ContentType::HtmlScreen, navigationType);
  params.OpenCallback = [] {
    Nav::Popup()->GetDefinition<HtmlScreenPopupView>().SetCloseButtonVisibility(true);
  };
  // Has to be read before the next statement moves afterClose away, or the flag could come out
  // false for a callback that exists.
  params.PassCallbackToOpeningPopup = static_cast<bool>(afterClose);
  params.CloseCallback = [screen, afterClose = std::move(afterClose)](bool) {
    // The popup can outlive the screen, so the captured handle is tested again when the popup
    // closes.
    if (screen) screen->CloseButtonClicked();
    Nav::Popup()->GetDefinition<HtmlScreenPopupView>().SetCloseButtonVisibility(false);
    if (afterClose) afterClose();
  };
  Nav::Popup()->Register(std::move(params));
  screen->HTMLScreenShow();
  screen->CreateWebView(type);
}

void HTMLScreen::OnEnable() {
  CloseButton->Clicked.Subscribe(WhileEnabled(this), &HTMLScreen::CloseButtonClicked);
  // Measured again at each enabling, as the screen's size may have changed while the page was off.
  PlaceTopBar(InsetsForScreenOreitation());
}

void HTMLScreen::HTMLScreenShow() { HTMLScreenView->Host().SetActive(true); }

void HTMLScreen::HTMLScreenHide() { HTMLScreenView->Host().SetActive(false); }

void HTMLScreen::CreateWebView(HTMLScreenType type) {
  // One page at a time: a new one takes the place of the last.
  DestroyWebView();
  // Set after the old view is destroyed and before the new one can report back, as the closing
  // event carries this value.
  currentHtmlScreenType = type;
  Object& host = Object::Create(fmt::format("WebView{}", NameOf(type)), &Host());
  _webViewHost = host;
  _webView = &_makeWebView(host);
  _webView->SetListener(this);
  _webView->SetLoadingSpinner(true, std::string(LoadingText));
  isLoading = true;
  const platform::WebViewInsets insets = InsetsForScreenOreitation();
  _webView->SetInsets(insets);
  if (type == HTMLScreenType::Campaign) {
    // No screen opens this page, and no campaign date is set, so it counts down from now.
    _webView->EvaluateScript("initialize(0,en-US)");
  } else if (const auto address = PageAddresses.find(type); address != PageAddresses.end()) {
    _webView->Load(address->second);
  }
  _webView->Show();
  HTMLScreenCreated.Raise(type);
  TopBarTitle->SetText(Localization::Translate(TitleTerm(type)));
  PlaceTopBar(insets);
  TopBar->Host().SetActive(true);
}

// Can be called with no page open: both parts test for null and the fields end up empty. The
// listener is detached before the host is destroyed, so the old view has no way to call this
// screen during its teardown.
void HTMLScreen::DestroyWebView() {
  if (_webView) {
    _webView->Hide();
    _webView->SetListener(nullptr);
  }
  _webView = nullptr;
  if (_webViewHost) _webViewHost->Destroy();
  _webViewHost = {};
}

bool HTMLScreen::WebView_OnWebViewShouldClose() {
  DestroyWebView();
  isLoading = false;
  // Raised once the view is gone, so subscribers find no page open.
  HTMLScreenClosed.Raise(currentHtmlScreenType);
  TopBar->Host().SetActive(false);
  Host().SetActive(false);
  return true;
}

void HTMLScreen::CloseButtonClicked() {
  WebView_OnWebViewShouldClose();
  HTMLScreenHide();
}

void HTMLScreen::WebView_OnLoadComplete(bool success, const std::string& errorMessage) {
  isLoading = false;
  if (!success) _log.Error("Something wrong in webview loading: " + errorMessage);
}

void HTMLScreen::OnReceivedMessage(const std::string& path) {
  if (path == "Buy") WebView_OnWebViewShouldClose();
}

platform::WebViewInsets HTMLScreen::InsetsForScreenOreitation() const {
  return InsetsFor(engine::Screen::Width(), engine::Screen::Height());
}

// The insets are in screen pixels. With the default divisors, 1920 by 1080 gives a bottom of 1920
// / 64 = 30 and a top of 1080 / 12 + 30 = 120.
platform::WebViewInsets HTMLScreen::InsetsFor(int screenWidth, int screenHeight) const {
  const auto width = static_cast<float>(screenWidth);
  const auto height = static_cast<float>(std::max(1, screenHeight));
  if (DeviceDiagonalSizeInInches() > TabletInches) _log.Info("Detected TABLET");
  const float aspectShare = std::clamp((width / height - 1) / 1.3333333f, 0.0f, 1.0f);
  const int told = static_cast<int>(height * (0.2f - 0.05f * aspectShare));
  _log.Info(fmt::format("INSETS! Top: {}, Left: {}, Bottom: {}, Right: {}", told, 0, told, 0));
  const int bottom = static_cast<int>(width / screenHeightDivideModifier2);
  const int top =
      static_cast<int>(height / screenHeightDivideModifier3 + static_cast<float>(bottom));
  return {.Top = top, .Left = 0, .Bottom = bottom, .Right = 0};
}

float HTMLScreen::DeviceDiagonalSizeInInches() {
  // The floor of 1 prevents a division by zero when the density is reported as 0. At 400 dpi, 1920
  // by 1080 measures 4.8 by 2.7 inches, a diagonal of about 5.5.
  const float dpi = std::max(1.0f, engine::Screen::Dpi());
  const float width = static_cast<float>(engine::Screen::Width()) / dpi;
  const float height = static_cast<float>(engine::Screen::Height()) / dpi;
  const float diagonal = std::sqrt(width * width + height * height);
  Log::Info("Diagonal: {} inches, at {}x{}", diagonal, engine::Screen::Width(),
            engine::Screen::Height());
  return diagonal;
}

// The bar fills the room that the page leaves at the top.
void HTMLScreen::PlaceTopBar(const platform::WebViewInsets& insets) {
  // Converts pixels to units of a canvas 1080 high. At 3840 by 2160 the top inset is 240 pixels
  // and the scale 0.5, so the bar is 120 units high.
  const float scale = CanvasHeight / static_cast<float>(std::max(1, engine::Screen::Height()));
  TopBar->SetHeight(std::max(96.0f, static_cast<float>(insets.Top) * scale));
}

}  // namespace zubo
