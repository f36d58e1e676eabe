// Shows a page of the web site in the game, in a web view under a bar with the page's title and a
// close button: the help desk, the privacy policy and the terms of use. One page at a time; the
// popup `HtmlScreenPopupView` frames it in the popup queue.
#pragma once

#include <functional>
#include <map>

#include "foundation/prelude.h"
#include "platform/web_view.h"
#include "ui_framework/content_params.h"

namespace engine::ui {
class Box;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}

class HTMLScreen : public Component, public platform::WebViewListener {
 public:
  enum class HTMLScreenType : int32_t {
    Campaign = 0,
    Support = 1,
    PrivacyPolicy = 2,
    TermsOfUse = 3
  };
  // Adds a web view to the object given, for each page.
  using WebViewFactory = std::function<platform::WebView&(Object& host)>;

  static inline Event<HTMLScreenType> HTMLScreenCreated;
  static inline Event<HTMLScreenType> HTMLScreenClosed;

  static HTMLScreen& Build(Object& scene, WebViewFactory makeWebView);
  // Opens the page as the screens do: the popup that frames it, then the page. `afterClose` runs
  // once the page and its frame have closed.
  static void OpenPage(HTMLScreenType type, NavigationType navigationType,
                       std::function<void()> afterClose = {});

  void HTMLScreenShow();
  void HTMLScreenHide();
  void CreateWebView(HTMLScreenType type);
  // Closes the page; the web view may close.
  bool WebView_OnWebViewShouldClose();
  void CloseButtonClicked();
  platform::WebViewInsets InsetsForScreenOreitation() const;
  // For a screen of that many pixels.
  platform::WebViewInsets InsetsFor(int width, int height) const;
  static float DeviceDiagonalSizeInInches();

  void WebView_OnLoadComplete(bool success, const std::string& errorMessage);
  void OnLoadComplete(bool success, const std::string& errorMessage) override {
    WebView_OnLoadComplete(success, errorMessage);
  }
  void OnReceivedMessage(const std::string& path) override;
  bool OnShouldClose() override { return WebView_OnWebViewShouldClose(); }

  // The addresses of the pages, settings of the build.
  std::map<HTMLScreenType, std::string> PageAddresses;
  bool isLoading = false;
  HTMLScreenType currentHtmlScreenType = HTMLScreenType::Campaign;
  Handle<kit::PushButton> CloseButton;
  Handle<ui::Box> TopBar;
  Handle<ui::Label> TopBarTitle;
  Handle<ui::Box> HTMLScreenView;
  float screenHeightDivideModifier2 = 64;
  float screenHeightDivideModifier3 = 12;

 private:
  void OnEnable() override;
  void PlaceTopBar(const platform::WebViewInsets& insets);
  void DestroyWebView();

  WebViewFactory _makeWebView;
  platform::WebView* _webView = nullptr;
  Handle<Object> _webViewHost;
  const QenLog _log{"HTMLScreen", DebugLevels::Info};
};

}  // namespace zubo
