/*
 * Turns the web view's calls into a fetched page drawn with the game's own labels. Load resets the
 * view and starts the Fetch routine, which gets the HTML, has it parsed into a title and text
 * blocks, and then shows either the page or the failure notice before telling the listener.
 * Visibility is separate from loading: Show and Hide touch only the canvas. The widgets come from
 * Build, which OnCreate runs, and the other methods use their handles without a check.
 */
#include "stand_ins/web_view/web_view_stand_in.h"

#include <regex>

#include "engine/core/statics.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "foundation/coroutine_controller.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using namespace std::chrono_literals;

constexpr float CanvasHeight = 1080;
constexpr auto LoadTimeout = 10s;

// Replaces six common entities and leaves others as they are. The ampersand comes last so that
// nothing is decoded twice: "&amp;lt;" ends as "&lt;", not as "<".
std::string Decoded(std::string text) {
  static const std::pair<std::string_view, std::string_view> entities[] = {
      {"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
      {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [entity, letter] : entities) {
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at)) {
      text.replace(at, entity.size(), letter);
      at += letter.size();
    }
  }
  return text;
}

// Without its tags, and with its spaces and line breaks run together.
std::string PlainText(const std::string& html) {
  static const std::regex tags("<[^>]*>");
  static const std::regex spaces("\\s+");
  // Tags go before entities are decoded, so an escaped "&lt;b&gt;" survives as the visible text
  // "<b>".
  std::string text = std::regex_replace(std::regex_replace(html, tags, ""), spaces, " ");
  text.erase(0, text.find_first_not_of(' '));
  // For blank text the line above has already erased everything; here npos + 1 wraps to 0, which
  // is valid on the empty string.
  text.erase(text.find_last_not_of(' ') + 1);
  return Decoded(text);
}

WebViewScript script;
const engine::StaticReset reset(script);

}  // namespace

WebViewScript& WebViewScript::Current() { return script; }

WebPageText WebPageText::Parse(std::string_view html) {
  WebPageText page;
  // Scripts and styles are no text of the page, even where they hold tags.
  static const std::regex hidden("<(script|style)[^>]*>[\\s\\S]*?</\\1>", std::regex::icase);
  // Kept in a named string because the matches and the iterator below point into it.
  const std::string text = std::regex_replace(std::string(html), hidden, "");
  static const std::regex title("<title[^>]*>([\\s\\S]*?)</title>", std::regex::icase);
  std::smatch found;
  if (std::regex_search(text, found, title)) page.Title = PlainText(found[1]);
  // The back-reference makes an h2 end at its own closing tag, and [\s\S] lets a block span line
  // breaks, which a dot would not.
  static const std::regex block("<(h[1-3]|p)[^>]*>([\\s\\S]*?)</\\1>", std::regex::icase);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), block);
       it != std::sregex_iterator(); ++it) {
    std::string words = PlainText((*it)[2]);
    if (words.empty()) continue;
    // The match ignores case but keeps the page's spelling, hence both letters. "<H2>Our
    // rules</H2>" becomes "# Our rules"; levels 1 to 3 share the one marker.
    const bool isHeading = (*it)[1].str()[0] == 'h' || (*it)[1].str()[0] == 'H';
    page.Blocks.push_back(isHeading ? "# " + words : words);
  }
  return page;
}

void WebViewStandIn::OnCreate() { Build(); }

void WebViewStandIn::OnDestroy() {
  if (_canvas) _canvas->Destroy();
}

void WebViewStandIn::SetInsets(platform::WebViewInsets insets) {
  _recorder.Record("SetInsets", {{"top", insets.Top}, {"bottom", insets.Bottom}});
  _insets = insets;
  PlaceFrame();
}

void WebViewStandIn::SetLoadingSpinner(bool isShownWhileLoading, const std::string& text) {
  _recorder.Record("SetLoadingSpinner", {{"shown", isShownWhileLoading}, {"text", text}});
  _showsSpinner = isShownWhileLoading;
  _spinnerText->SetText(text);
}

void WebViewStandIn::PlaceFrame() {
  // The insets are the screen's pixels; the page is laid out on the canvas.
  const float scale = CanvasHeight / static_cast<float>(std::max(1, engine::Screen::Height()));
  // With a screen 2160 pixels high the scale is 0.5, so a top inset of 100 pixels becomes 50
  // canvas units. The lower bound of 1 on the height avoids a division by zero.
  _frame->Stretch(
      {static_cast<float>(_insets.Left) * scale, static_cast<float>(_insets.Top) * scale,
       static_cast<float>(_insets.Right) * scale, static_cast<float>(_insets.Bottom) * scale});
}

void WebViewStandIn::Load(const std::string& url) {
  _recorder.Record("Load", {{"url", url}});
  _isLoading = true;
  _spinner->SetActive(_showsSpinner);
  _failure->SetActive(false);
  _scroll->Host().SetActive(false);
  // A load still under way is stopped first, so that its result does not replace the new page's.
  _fetching.Stop();
  _fetching = StartRoutine(Fetch(url));
}

// Scripts are recorded but not run.
void WebViewStandIn::EvaluateScript(const std::string& script) {
  _recorder.Record("EvaluateScript", {{"script", script}});
}

void WebViewStandIn::Show() {
  _recorder.Record("Show");
  _isShown = true;
  _canvas->SetActive(true);
}

void WebViewStandIn::Hide() {
  _recorder.Record("Hide");
  _isShown = false;
  _canvas->SetActive(false);
}

bool WebViewStandIn::IsShown() const { return _isShown; }

// The address is taken by value because the routine outlives the call to Load that passed it. An
// empty error stands for success from here to the end.
Routine WebViewStandIn::Fetch(std::string url) {
  std::string error;
  WebPageText page;
  if (WebViewScript::Current().FailsLoads) {
    error = "The network is unreachable";
  } else if (!url.starts_with("https://")) {
    error = "Only secure pages load";
  } else {
    const engine::HttpRequest request = engine::Http::Get(url, {.Timeout = LoadTimeout});
    co_await request;
    if (request.Succeeded()) {
      page = WebPageText::Parse(request.Body());
    } else {
      // An answer such as a 404 may carry no error text, so its status code is reported instead.
      error =
          request.Error().empty() ? fmt::format("HTTP {}", request.StatusCode()) : request.Error();
    }
  }
  // Told on a later frame, as a web view tells it.
  co_await NextFrame();
  _isLoading = false;
  _spinner->SetActive(false);
  if (error.empty()) {
    ShowPage(page);
  } else {
    ShowFailure();
  }
  _recorder.Record("LoadComplete", {{"success", error.empty()}, {"error", error}});
  // The listener comes last, when the loading flag, the widgets and the record already show the
  // outcome.
  if (_listener) _listener->OnLoadComplete(error.empty(), error);
}

void WebViewStandIn::ShowPage(const WebPageText& page) {
  Object& column = _column->Host();
  // The column still holds the previous page's labels, if there was one.
  column.DestroyChildren();
  using namespace kit;
  int index = 0;
  const auto add = [&](std::string_view text, const TextStyle& style) {
    ui::Label& label = AddText(column, fmt::format("Block{}", index++), style);
    label.SetText(text);
    label.Bounds().SetHeight(ui::Fit);
  };
  if (!page.Title.empty()) add(page.Title, Inked(FontSize::Title, Palette::Ink));
  for (const std::string& block : page.Blocks) {
    // Undoes the marker that Parse put before headings, so it picks the style and is not shown.
    if (block.starts_with("# ")) {
      add(std::string_view(block).substr(2), LeftAligned(Inked(FontSize::Heading, Palette::Ink)));
    } else {
      add(block, LeftAligned(Inked(FontSize::Body)));
    }
  }
  _scroll->SetNormalizedPosition(ui::Axis::Y, 1);
  _scroll->Host().SetActive(true);
}

void WebViewStandIn::ShowFailure() {
  _scroll->Host().SetActive(false);
  _failure->SetActive(true);
}

}  // namespace zubo
