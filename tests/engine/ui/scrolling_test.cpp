/*
 * Scrolls a view of twenty buttons, a set of pages and a list of a thousand entries, with fingers,
 * the wheel and code. The view tests check where the content comes to rest and that a drag does
 * not click. In the list tests the fixture is itself the data source: the list asks it for count,
 * sizes and cells, and it takes cells back from the list's spares. Counting the cells it had to
 * build shows whether they are reused.
 */
#include "engine/core/time.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    _view.Bounds().Pin(Anchor::Center, {0, 0}, {400, 400});
    auto& column = _view.Content().Host().Add<StackLayout>();
    column.SetDirection(Axis::Y);
    for (int i = 0; i < 20; ++i) {
      auto& button = Add<Button>(column, fmt::format("Item{}", i));
      button.Bounds().SetSize({400, 100});
      button.Clicked.Subscribe(Forever, [this] { ++_clicks; });
    }
    // The column gets its height from the layout, so until a frame has run there is nothing to
    // scroll.
    RunFrames();
  }

  ScrollView& _view = AddScrollView(Root(), "View");
  int _clicks = 0;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClicking) {
  // The normalized position is 1 at the top and 0 at the bottom, while the offset grows from 0 at
  // the top.
  EXPECT_EQ(_view.NormalizedPosition().y, 1);
  EXPECT_FALSE(Shows("Item5"));
  // The drag ends with entries 3 to 6 in view, so Item5, hidden before, can be tapped.
  Drag("Item3", {0, 300});
  RunSeconds(1);
  EXPECT_EQ(_clicks, 0);
  EXPECT_NEAR(_view.Offset().y, 300, 20);
  Tap("Item5");
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ScrollViewTest, AFlickCoastsAndComesToRestWithinTheEnds) {
  _robot.Flick({0, -150}, {0, 0});
  const float released = _view.Offset().y;
  EXPECT_GT(_view.Velocity().y, 500);
  RunSeconds(4);
  EXPECT_GT(_view.Offset().y, released + 200);
  EXPECT_EQ(_view.Velocity(), Vec2(0, 0));

  _robot.Flick({0, 0}, {0, 100});
  // A touch on a coasting view stops it.
  _robot.TapAt({0, 0});
  EXPECT_EQ(_view.Velocity(), Vec2(0, 0));

  // Pulls the content down past its top. The offset has to go below 0 for a while and then return
  // to exactly 0, at rest.
  _robot.Flick({0, 190}, {0, -500});
  EXPECT_TRUE(RunUntil([&] { return _view.Offset().y < 0; }));
  RunSeconds(2);
  EXPECT_EQ(_view.Offset(), Vec2(0, 0));
  EXPECT_EQ(_view.Velocity(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, CodeAndTheWheelMoveItAndADisabledViewStays) {
  std::vector<float> positions;
  _view.Scrolled.Subscribe(Forever, [&](Vec2 position) { positions.push_back(position.y); });
  // Half way is reported once, though three frames follow. The wheel then reaches the bottom in
  // one step, which is reported as 0.
  _view.SetNormalizedPosition(Axis::Y, 0.5f);
  RunFrames(3);
  _robot.TurnWheel({0, 0}, -100);
  EXPECT_THAT(positions, ElementsAre(0.5f, 0));

  _view.SetEnabled(false);
  Drag("Item18", {0, -300});
  // Twenty entries of 100 in a view of 400 leave 2000 - 400 = 1600 to scroll: still the bottom, as
  // the disabled view ignored the drag.
  EXPECT_EQ(_view.Offset().y, 1600);
}

TEST_F(ScrollViewTest, PagesSnap) {
  ScrollView& view = AddScrollView(Root(), "Pages", Axis::X);
  for (int i = 0; i < 3; ++i) AddBox(view.Content(), "Page");
  auto& snap = view.Host().Add<PageSnap>();
  // Three pages have two steps between them, so one step is half of the normalized range.
  snap.PageStep = 0.5f;

  Drag("Pages", {-300, 0});
  EXPECT_EQ(snap.Page(), 0);
  Drag("Pages", {-700, 0});
  EXPECT_EQ(snap.Page(), 1);
  RunSeconds(1);
  // Half as long as the first drag, which fell back to page 0, but fast: a flick turns the page by
  // its speed.
  _robot.Flick({0, 0}, {-150, 0});
  RunSeconds(1);
  EXPECT_EQ(snap.Page(), 2);
  EXPECT_EQ(view.Content().Host().Child(2).Position(), Vec2(0, 0));
}

struct Row : ListCell {
  Handle<Label> Text;
};

// Every tenth entry is a header, of another kind and size.
class ListViewTest : public UiTest, public ListSource {
 protected:
  ListViewTest() {
    _list.Bounds().Pin(Anchor::Center, {0, 0}, {400, 400});
    _list.SetSource(*this);
    RunFrames();
  }

  CellTemplate<Row> Recipe(int index) {
    const bool isHeader = index % 10 == 0;
    const std::string kind = isHeader ? "Header" : "Row";
    return {kind, isHeader ? 40.0f : 90.0f, [this, kind](Object& parent) -> Row& {
              // Runs only when no spare cell of this kind is left, so the counter tells built
              // cells from reused ones.
              ++_built;
              auto& row = Add<Row>(parent, kind);
              row.Text = AddLabel(row, "Text");
              return row;
            }};
  }

  int GetNumberOfCells() override { return _count; }
  float GetCellViewSize(int index) override { return Recipe(index).Size; }
  ListCell& GetCellView(ListView& list, int index) override {
    Row& row = list.TakeCell(Recipe(index));
    // A reused cell still shows its former entry, so the text has to be set each time.
    row.Text->SetText(std::to_string(index));
    return row;
  }

  int _count = 1000;
  int _built = 0;
  ListView& _list = AddListView(Root(), "List", Axis::Y, 10);
};

TEST_F(ListViewTest, OnlyWhatIsInViewHasCellsAndTheyAreReusedByKind) {
  EXPECT_EQ(TextOf("List"), "0 1 2 3 4");
  // The header takes 200 to 160, the gap 10, and the first row 150 to 60.
  EXPECT_EQ(_list.CellAt(1)->Bounds().WorldArea(), (Rect{{-200, 60}, {200, 150}}));

  for (int i = 0; i < 5; ++i) _robot.Flick({0, -190}, {0, 400});
  EXPECT_TRUE(_list.IsScrolling());
  _list.JumpTo(500);
  // The second jump replaces the first before any frame shows it, and it also ends the coasting.
  _list.JumpTo(498);
  RunFrames();
  EXPECT_FALSE(_list.IsScrolling());
  EXPECT_EQ(TextOf("List"), "498 499 500 501 502");
  EXPECT_EQ(TextOf("Header"), "500");
  EXPECT_LE(_built, 7);
}

TEST_F(ListViewTest, AnEasedJumpCentresTheCellAndCompletesAlsoInAPause) {
  std::vector<std::string> events;
  _list.TweeningChanged.Subscribe(Forever,
                                  [&](bool isOn) { events.emplace_back(isOn ? "on" : "off"); });
  // With the time scale at 0, the jump can only finish if it runs in real time.
  Time::SetScale(0);
  // Both offsets are halves: the middle of the cell goes to the middle of the view, at y = 0.
  _list.JumpTo(55, {.ViewOffset = 0.5f,
                    .CellOffset = 0.5f,
                    .Easing = Ease::OutBack,
                    .Seconds = 0.5f,
                    .OnComplete = [&] { events.emplace_back("done"); }});
  RunSeconds(0.4);
  EXPECT_THAT(events, ElementsAre("on"));
  RunSeconds(0.2);
  EXPECT_THAT(events, ElementsAre("on", "off", "done"));
  EXPECT_NEAR(_list.CellAt(55)->Host().Position().y, 0, 0.01);

  // An index past the end is clamped to the last entry.
  _list.JumpTo(5000);
  EXPECT_EQ(_list.LastVisibleIndex(), 999);
}

TEST_F(ListViewTest, RecyclingNotifiesAndDropsWhatArrivesLate) {
  ListCell& cell = *_list.CellAt(2);
  int arrivals = 0;
  // Wraps the callback so that it runs only during the cell's present use.
  const auto arrive = cell.WhileInUse([&] { ++arrivals; });
  arrive();

  std::vector<std::string> events;
  _list.CellWillRecycle.Subscribe(
      Forever, [&](ListCell& it) { events.push_back(fmt::format("will {}", it.DataIndex())); });
  _list.CellVisibilityChanged.Subscribe(Forever, [&](ListCell& it) {
    events.emplace_back(it.Host().IsActive() ? "shown" : "hidden");
  });
  _list.Recycle(cell);
  RunFrames();
  // The index can still be read before recycling, and the gap at 2 stays until the list is
  // reloaded.
  EXPECT_THAT(events, ElementsAre("will 2", "hidden"));
  EXPECT_EQ(TextOf("List"), "0 1 3 4");

  _count = 2;
  _list.ReloadData();
  // The same cell must be in use again here, or the next call would prove nothing: it is dropped
  // because it belongs to an earlier use, not because the cell is idle.
  ASSERT_TRUE(cell.IsInUse());
  arrive();
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(TextOf("List"), "0 1");
}

// A list emptied for a screen that closes lets its spare cells go, and a reload builds anew.
TEST_F(ListViewTest, DroppedSparesAreDestroyedAndAReloadBuildsItsCellsAgain) {
  const std::size_t objects = Object::TotalCount();
  const int built = _built;
  // With no entries the reload turns every cell into a spare, which DropSpares can then let go.
  _count = 0;
  _list.ReloadData();
  _list.DropSpares();
  RunFrames();
  // Each cell is two objects, the row and its label, and both must be gone after the frame.
  EXPECT_EQ(Object::TotalCount(), objects - 2 * static_cast<std::size_t>(built));

  _count = 1000;
  _list.ReloadData();
  RunFrames();
  EXPECT_EQ(TextOf("List"), "0 1 2 3 4");
  EXPECT_EQ(_built, 2 * built);
}

}  // namespace
}  // namespace engine::ui
