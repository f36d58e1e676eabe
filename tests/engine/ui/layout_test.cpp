/*
 * Checks where boxes end up after anchoring, stacking, wrapping and changing parents, and how
 * little work a change causes. Most tests build a small tree, run a frame so that the queued
 * layout happens, and compare edges in canvas units, with the origin at the centre and y upwards.
 * The last two tests count layout passes and allocations instead, because a needless one would
 * leave every position right.
 */
#include "engine/render/screen.h"
#include "support/allocation_counter.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using LayoutTest = UiTest;

// Compares the edges in the order left, bottom, right, top, and prints the actual ones when it
// fails.
MATCHER_P4(Spans, left, bottom, right, top, "") {
  const Rect area = arg.WorldArea();
  *result_listener << area.Min.x << " " << area.Min.y << " " << area.Max.x << " " << area.Max.y;
  return Distance(area.Min, Vec2(left, bottom)) < 0.01f &&
         Distance(area.Max, Vec2(right, top)) < 0.01f;
}

TEST_F(LayoutTest, AnchoredBoxesFollowTheShapeOfTheScreen) {
  Box& corner = AddBox(Root(), "Corner").Place(Anchor::TopRight, {-20, -10}, {200, 100});
  // The insets go left, top, right, bottom: on a canvas of 1920 by 1080 the bottom edge is -540 +
  // 40 = -500 and the top edge 540 - 20 = 520.
  Box& frame = AddBox(Root(), "Frame").Stretch({10, 20, 30, 40});
  Box& bar = AddBox(frame, "Bar").Dock(Edge::Bottom, 50, 5);
  EXPECT_THAT(corner, Spans(740, 430, 940, 530));
  EXPECT_THAT(frame, Spans(-950, -500, 930, 520));
  EXPECT_THAT(bar, Spans(-945, -495, 925, -445));

  // The canvas keeps its height of 1080 and takes its width from the window's shape: 1080 * 1024 /
  // 768 = 1440, so the right edge moves from 960 to 720.
  Screen::SetWindow({1024, 768}, 2);
  EXPECT_THAT(corner, Spans(500, 430, 700, 530));
  EXPECT_THAT(bar, Spans(-705, -495, 685, -445));
}

TEST_F(LayoutTest, PositionsAreViewsOfOneValueAlsoAcrossParents) {
  Box& left = AddBox(Root(), "Left").Pin(Anchor::Center, {-300, 0}, {200, 200});
  Box& wide = AddBox(Root(), "Wide").Pin(Anchor::Center, {-300, 0}, {600, 200});
  Box& box = AddBox(left, "Box").Place(Anchor::Left, {0, 0}, {10, 10});

  // The anchored position counts from the parent's left edge. That edge is at -400 here, so -350
  // reads as 50; under the wider parent it is at -600, and the same place reads as 250.
  box.Host().SetPosition({-350, 20});
  EXPECT_EQ(box.AnchoredPosition(), Vec2(50, 20));

  box.Host().SetParent(&wide.Host(), Keep::World);
  RunFrames();
  EXPECT_EQ(box.Host().Position(), Vec2(-350, 20));
  EXPECT_EQ(box.AnchoredPosition(), Vec2(250, 20));

  // Without Keep::World the anchored 250 is what stays, so the box moves to -400 + 250 = -150.
  box.Host().SetParent(&left.Host());
  EXPECT_EQ(box.AnchoredPosition(), Vec2(250, 20));
  EXPECT_EQ(box.Host().Position(), Vec2(-150, 20));
}

TEST_F(LayoutTest, AColumnFitsItsActiveChildrenInSiblingOrder) {
  StackLayout& column = AddColumn(Root(), "Column", 10, 5);
  column.SetAlignment(Anchor::TopLeft);
  Box& first = AddBox(column, "First").SetSize({100, 40});
  Box& second = AddBox(column, "Second").SetSize({60, 20});
  // The back takes no part in the stacking but stretches over the column, so its edges show the
  // size the column has given itself.
  Box& back = AddBox(column, "Back").Stretch().SetIgnoresLayout();
  RunFrames();
  // The height is 40 + 20, a gap of 10 and a padding of 5 at both ends: 80, or -40 to 40. The
  // first child starts 5 below the top, at 35.
  EXPECT_THAT(first, Spans(-50, -5, 50, 35));
  EXPECT_THAT(second, Spans(-50, -35, 10, -15));
  EXPECT_THAT(back, Spans(-55, -40, 55, 40));

  second.Host().SetAsFirstSibling();
  RunFrames();
  EXPECT_THAT(second, Spans(-50, 15, 10, 35));

  first.Host().SetActive(false);
  // Rebuilding from a child takes effect at once, with no frame run, and reaches the column above
  // it.
  second.RebuildLayout();
  EXPECT_THAT(back, Spans(-35, -15, 35, 15));

  first.Host().SetActive(true);
  second.Host().Destroy();
  RunFrames(2);
  EXPECT_THAT(back, Spans(-55, -25, 55, 25));
}

TEST_F(LayoutTest, GrowingChildrenShareWhatIsLeft) {
  StackLayout& row = AddRow(Root(), "Row", 10);
  row.Bounds().SetSize({420, 50});
  AddBox(row, "Fixed").Stretch().SetWidth(100);
  Box& one = AddBox(row, "One").Stretch();
  // After the fixed 100 and two gaps of 10, 300 of the 420 are left. The weights 1 and 2 split
  // them into 100 and 200.
  Box& two = AddBox(row, "Two").SetHeight(10).SetGrow(2);
  RunFrames();
  EXPECT_THAT(one, Spans(-100, -25, 0, 25));
  EXPECT_THAT(two, Spans(10, -5, 210, 5));
}

TEST_F(LayoutTest, TextWrapsWhereTheWidthIsShortAndItsParentsGrowDownwards) {
  StackLayout& column = AddColumn(Root(), "Column");
  column.Bounds().SetWidth(400);
  StackLayout& row = AddRow(column, "Row");
  Box& icon = AddBox(row, "Icon").SetSize({100, 10});
  Label& label = AddLabel(row, "Label");
  label.SetText("Short");
  RunFrames();
  const float oneLine = column.Bounds().Height();
  // A short text leaves the row narrower than the column allows, so the later width of 300 comes
  // from the limit: 400 less the icon's 100.
  EXPECT_LT(row.Bounds().Width(), 300);
  EXPECT_EQ(label.Glyphs().LineCount(), 1);

  label.SetText("A sentence that is much too long for one line");
  RunFrames();
  EXPECT_EQ(icon.Width(), 100);
  EXPECT_NEAR(label.Bounds().Width(), 300, 0.01);
  EXPECT_GT(column.Bounds().Height(), 2 * oneLine);
  EXPECT_TRUE(label.Glyphs().Fits());
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
  GridLayout& grid = AddGrid(Root(), "Grid", {100, 50}, {10, 20});
  // Three columns need exactly 3 * 100 + 2 * 10 = 320, so this also checks that an exact fit is
  // not rounded down to two.
  grid.Bounds().SetWidth(320);
  for (int i = 0; i < 4; ++i) AddBox(grid, "Cell");
  RunFrames();
  EXPECT_THAT(BoxOf(grid.Host().Child(2)), Spans(60, 10, 160, 60));
  EXPECT_THAT(BoxOf(grid.Host().Child(3)), Spans(-160, -60, -60, -10));
}

TEST_F(LayoutTest, OnlyWhatHasChangedIsLaidOutAndOnceAFrame) {
  struct CountingRow : StackLayout {
    void Arrange(Axis axis) override {
      // Arrange runs once for each axis, so counting X alone makes one whole pass count as one.
      Passes += axis == Axis::X;
      StackLayout::Arrange(axis);
    }
    int Passes = 0;
  };
  auto& row = Add<CountingRow>(Root(), "Row");
  Label& inside = AddLabel(row, "Inside");
  Label& outside = AddLabel(Root(), "Outside");
  inside.SetText("1");
  RunFrames(3);
  EXPECT_EQ(row.Passes, 1);

  // None of these may cost the row a pass: the text is the same, the other label is outside it,
  // and moving the row leaves its inside as it was.
  inside.SetText("1");
  outside.SetText("2");
  row.SetAnchoredPosition({5, 5});
  RunFrames();
  EXPECT_EQ(row.Passes, 1);

  // Two changes before one frame must share a single pass.
  inside.SetText("22");
  inside.SetFontSize(50);
  RunFrames(2);
  EXPECT_EQ(row.Passes, 2);
}

// A bar that follows the race is reshaped at every step.
TEST_F(LayoutTest, ReshapingABoxEveryFrameAllocatesNothing) {
  Box& bar = AddBox(Root(), "Bar").Pin(Anchor::Center, {0, 0}, {100, 10});
  Box& fill = AddBox(bar, "Fill").Stretch();
  size_t before = 0;
  for (int frame = 1; frame <= 20; ++frame) {
    fill.SetAnchors({0, 0}, {static_cast<float>(frame) / 20, 1});
    RunFrames();
    // The queue's two lists have grown by then.
    if (frame == 2) before = AllocationCount();
  }
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_THAT(fill, Spans(-50, -5, 50, 5));
}

}  // namespace
}  // namespace engine::ui
