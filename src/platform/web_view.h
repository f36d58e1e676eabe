// What the game needs of an embedded web view: load a page over a secure connection, keep clear
// of the edges given, show and hide itself, and tell how the load went, which links in its message
// scheme are followed and when the page asks to be closed. Its answers come on the main thread,
// never inside the call that caused them.
#pragma once

#include <string>

namespace platform {

// In pixels of the screen.
struct WebViewInsets {
  int Top = 0;
  int Left = 0;
  int Bottom = 0;
  int Right = 0;
};

class WebViewListener {
 public:
  virtual ~WebViewListener() = default;

  virtual void OnLoadComplete(bool success, const std::string& errorMessage) = 0;
  // A link of the message scheme, by its path.
  virtual void OnReceivedMessage(const std::string& path) = 0;
  // The page asks to be closed. True lets it close.
  virtual bool OnShouldClose() = 0;
};

class WebView {
 public:
  WebView() = default;
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;
  virtual ~WebView() = default;

  // Null stops the answers.
  virtual void SetListener(WebViewListener* listener) = 0;
  virtual void SetInsets(WebViewInsets insets) = 0;
  // The view's own spinner, with its label, over the page while it loads.
  virtual void SetLoadingSpinner(bool isShownWhileLoading, const std::string& text) = 0;
  // Only "https" addresses load.
  virtual void Load(const std::string& url) = 0;
  virtual void EvaluateScript(const std::string& script) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace platform
