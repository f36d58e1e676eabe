/*
 * Takes a content manager through opening, updating, closing and looking up its views, and checks
 * which events that raises and in what order. The fixture registers three views with one manager
 * under text keys. Manager events and the callbacks of the params write to the same trace, so a
 * single comparison proves the order across both. Initialize makes a view active, the test itself
 * then calls Open and OnOpened on it, and Close ends it.
 */
#include "service_kit/navigation/models/content_manager_base.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"

namespace TollikNavigation::Models {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The classes are empty but distinct, because GetDefinition finds a view by its class. The fixture
// leaves LateView out, so a test can add it after the others.
struct PlainView : ContentBase {};
struct SecondView : ContentBase {};
struct OtherView : ContentBase {};
struct LateView : ContentBase {};

// A manager that closes its view at once, as the panels' does.
struct PlainManager : ContentManagerBase {
  void Close() override {
    // With no active view, only this base part of the closing runs.
    ContentManagerBase::Close();
    if (const auto view = ActiveView()) {
      view->Close();
      view->OnClosed();
    }
  }
};

class ContentModelTest : public engine::UiTest {
 protected:
  ContentModelTest() {
    Add<PlainView>("First");
    Add<SecondView>("Second");
    Add<OtherView>("Other");
  }

  template <class View>
  View& Add(const std::string& key) {
    // A key that is already taken still gets a new view here, and that new view is what the caller
    // receives; the manager answers with a warning.
    View& view = zubo::kit::AddScreen<View>(_manager.Host(), key);
    _manager.AddDefinition(key, view);
    return view;
  }
  // Only for keys that are registered: the entry found is dereferenced without a check.
  ContentBase& View(const std::string& key) { return *_manager.Definitions().at(key); }
  void Listen() {
    // Builds one handler for each event name. The handler accepts whatever arguments the event
    // carries and puts each in brackets, so Opening raised with First adds "Opening(First) ". The
    // name is captured by value because the handlers outlive this call.
    const auto note = [this](std::string what) {
      return [this, what](auto&&... args) {
        _trace += what;
        ((_trace += fmt::format("({})", args)), ...);
        _trace += " ";
      };
    };
    _manager.Opening.Subscribe(Forever, note("Opening"));
    _manager.ActiveViewChanged.Subscribe(Forever, note("Changed"));
    _manager.Opened.Subscribe(Forever, note("Opened"));
    _manager.Closing.Subscribe(Forever, note("Closing"));
    _manager.Closed.Subscribe(Forever, note("Closed"));
  }
  // Both callbacks write to the fixture's trace, so the params must not be used after the fixture
  // is gone.
  std::shared_ptr<ContentParams> Params(const std::string& key) {
    auto params = std::make_shared<ContentParams>(key);
    params->OpenCallback = [this] { _trace += "onOpen "; };
    params->CloseCallback = [this](bool isSuccess) {
      _trace += fmt::format("onClose({}) ", isSuccess);
    };
    return params;
  }

  PlainManager& _manager = Root().AddChild("Manager").Add<PlainManager>();
  std::string _trace;
};

TEST_F(ContentModelTest, AViewReportsItsOpeningAndClosingThroughItsManager) {
  Listen();
  // The manager's events come before the active view changes, then after.
  _manager.Opening.Subscribe(Forever, [this](const std::string&) {
    _trace += _manager.ActiveView() ? "[busy] " : "[idle] ";
  });
  ContentBase* view = _manager.Initialize(Params("First"));
  ASSERT_EQ(view, &View("First"));
  // The manager kept the params at Initialize, so the view is opened with the ones that are active
  // now.
  view->Open(_manager.ActiveParams());
  EXPECT_TRUE(Shows("First"));
  view->OnOpened();
  view->OnOpened();
  // Must be set before the closing, which hands this value to CloseCallback and so yields
  // onClose(true).
  view->IsSuccess = true;
  _manager.Close();
  EXPECT_FALSE(Shows("First") || _manager.ActiveView() || _manager.ActiveParams());
  // The second report of an opening reaches only the view's own callback.
  EXPECT_EQ(_trace,
            "Opening(First) [idle] Changed(First) Opened(First) onOpen onOpen Closing(First) "
            "Closed(First) onClose(true) ");
}

TEST_F(ContentModelTest, MissesChangeNothingAndRaiseNothing) {
  TolLog::IsDebugModeOn = true;
  _manager.Initialize(Params("First"));
  // Listening starts after the first Initialize, so the trace stays empty unless one of the misses
  // below raises an event.
  Listen();
  EXPECT_EQ(_manager.Initialize(nullptr), nullptr);
  EXPECT_EQ(_manager.Initialize(Params("Nowhere")), nullptr);
  _manager.UpdateContent("Second");
  EXPECT_EQ(_trace, "");
  EXPECT_TRUE(_manager.CompareActiveContentType("First"));
  EXPECT_FALSE(_manager.CompareActiveContentType("Second"));

  // Updating the open view goes through its initialisation again.
  _manager.UpdateContent("First");
  EXPECT_EQ(_trace, "Opening(First) Changed(First) ");
  EXPECT_EQ(View("First").Params, _manager.ActiveParams());
  // Initialised twice, the view is still heard once.
  View("First").OnOpened();
  EXPECT_EQ(_trace, "Opening(First) Changed(First) Opened(First) ");

  // First is already taken, which is expected to bring a warning and no failure.
  Add<PlainView>("First");
  // A definition with a variation is kept under that variation's name, which is created on first
  // use.
  _manager.AddDefinition("Late", View("Second"), "Wide");
  EXPECT_EQ(_manager.Variations.at("Wide").at("Late"), &View("Second"));
  const std::vector<std::string> warnings = TakeLog(engine::LogChannel::Warning);
  EXPECT_THAT(warnings, Contains("[ContentManagerBase] : Content Params could NOT be found!"));
  EXPECT_THAT(warnings, Contains("[ContentManagerBase] : Content Definition could NOT be found!"));
  EXPECT_THAT(warnings, Contains("[ContentManagerBase] : First alreadys EXISTS in definitions!"));
  EXPECT_THAT(warnings,
              Contains("[ContentManagerBase] : Variation Wide does not exist. Adding new."));
}

TEST_F(ContentModelTest, CloseAndDoWaitsAPhysicsStepAfterTheClosing) {
  int runs = 0;
  // With no view open there is nothing to wait for, so the action runs within the call.
  _manager.CloseAndDo([&] { ++runs; });
  EXPECT_EQ(runs, 1);

  _manager.Initialize(Params("First"))->Open(_manager.ActiveParams());
  // When the closing is reported, the second action has not run yet.
  _manager.Closed.Subscribe(Forever, [&](const std::string&) { EXPECT_EQ(runs, 1); });
  _manager.CloseAndDo([&] { ++runs; });
  // A later call without an action keeps the one that waits.
  _manager.CloseAndDo({});
  EXPECT_EQ(runs, 1);
  // Half a step is too short for the action and one and a half steps are enough. The further
  // second shows that it does not run again.
  RunSeconds(engine::Time::StepSeconds * 0.5);
  EXPECT_EQ(runs, 1);
  RunSeconds(engine::Time::StepSeconds);
  EXPECT_EQ(runs, 2);
  RunSeconds(1);
  EXPECT_EQ(runs, 2);
}

TEST_F(ContentModelTest, AViewIsFoundByItsClass) {
  // An empty entry is passed over.
  _manager.AddDefinition("Empty", {});
  Add<PlainView>("Copy");
  Add<LateView>("Late");
  // The views are mapped by class at the manager's start, so the additions above have to come
  // before these frames.
  RunFrames();
  // Of two views of one class, the first is mapped, and the start throws at the second.
  EXPECT_THAT(TakeFaults(), Contains(HasSubstr("PlainView")));
  EXPECT_EQ(_manager.GetDefinition<OtherView>(), &View("Other"));
  EXPECT_EQ(_manager.GetDefinition<PlainView>(), &View("First"));
  // The start stops at Copy, the second PlainView. LateView was added after it and is never
  // mapped, so its lookup throws.
  EXPECT_ANY_THROW(_manager.GetDefinition<LateView>());

  // A class that was mapped but whose view is destroyed gives null, whereas a class that was never
  // mapped throws.
  View("First").Host().DestroyNow();
  EXPECT_EQ(_manager.GetDefinition<PlainView>(), nullptr);
  // Nor is a view that is gone opened.
  EXPECT_EQ(_manager.Initialize(Params("First")), nullptr);
  EXPECT_FALSE(_manager.ActiveView());
  EXPECT_ANY_THROW(_manager.GetDefinition<PlainManager>());
}

}  // namespace
}  // namespace TollikNavigation::Models
