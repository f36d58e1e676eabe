// Stands in for the embedded web view: it fetches the page itself and shows its headings and
// paragraphs as a scrolling page in the game's look, between the insets it is given. When the page
// cannot be had it says so in the page's place, so that the screen around it still offers the way
// back. It records every call; `WebViewScript` makes its loads fail.
#pragma once

#include "engine/net/http.h"
#include "foundation/prelude.h"
#include "platform/web_view.h"
#include "stand_ins/stand_in_recorder.h"

namespace engine::ui {
class Box;
class Label;
class ScrollView;
class StackLayout;
}  // namespace engine::ui

namespace zubo {

struct WebViewScript {
  // Every load fails, as without a network.
  bool FailsLoads = false;

  static WebViewScript& Current();
};

// A page as the stand-in shows it.
struct WebPageText {
  std::string Title;
  // Headings start with "# ".
  std::vector<std::string> Blocks;

  // The title, the headings and the paragraphs of simple HTML, without their tags.
  static WebPageText Parse(std::string_view html);
};

class WebViewStandIn final : public Component, public platform::WebView {
 public:
  void SetListener(platform::WebViewListener* listener) override { _listener = listener; }
  void SetInsets(platform::WebViewInsets insets) override;
  void SetLoadingSpinner(bool isShownWhileLoading, const std::string& text) override;
  void Load(const std::string& url) override;
  void EvaluateScript(const std::string& script) override;
  void Show() override;
  void Hide() override;

  bool IsShown() const;
  bool IsLoading() const { return _isLoading; }
  const StandInRecorder& Recorder() const { return _recorder; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine Fetch(std::string url);
  void ShowPage(const WebPageText& page);
  void ShowFailure();
  void Build();
  void PlaceFrame();

  StandInRecorder _recorder{"web_view"};
  platform::WebViewListener* _listener = nullptr;
  platform::WebViewInsets _insets;
  bool _isLoading = false;
  bool _isShown = false;
  bool _showsSpinner = false;
  RoutineHandle _fetching;

  Handle<Object> _canvas;
  Handle<ui::Box> _frame;
  Handle<ui::ScrollView> _scroll;
  Handle<ui::StackLayout> _column;
  Handle<Object> _spinner;
  Handle<ui::Label> _spinnerText;
  Handle<Object> _failure;
};

}  // namespace zubo
