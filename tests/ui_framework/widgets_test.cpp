/*
 * Drives tabs, toggles, buttons and a cell list by taps and direct calls, then checks what shows
 * and what the widgets report. The fixture holds one row for controls and one parent for tab
 * pages, and tests find controls by name. Reports gather in local vectors, so their order and
 * number are checked too.
 */
#include "support/ui_test.h"
#include "ui_framework/widgets/button_lock_handler.h"
#include "ui_framework/widgets/cell_scrollers.h"
#include "ui_framework/widgets/complex_button_behaviour.h"
#include "ui_framework/widgets/qen_toggle_group.h"
#include "ui_framework/widgets/tab_control.h"

namespace zubo {
namespace {

using testing::ElementsAre;

class WidgetsTest : public UiTest {
 protected:
  template <class T>
  T& AddControl(std::string_view name) {
    T& control = ui::Add<T>(_row, name);
    control.Bounds().SetSize({200, 100});
    return control;
  }

  TabControl& AddTabs() {
    auto& tabs = ui::AddCanvas(Root(), "Tabs", 10).Host().Add<TabControl>();
    _row.SetParent(&tabs.Host());
    tabs.TabContainer = _row;
    for (const std::string name : {"A", "B", "C"}) {
      tabs.AddEntry({_pages.AddChild(name), AddControl<ui::Toggle>("Tab" + name)});
    }
    return tabs;
  }

  // Joins the active pages' names in child order, so that an extra page shown fails a comparison
  // too.
  std::string ShownPages() const {
    std::string names;
    for (const Object* page : _pages.Children()) names += page->IsActive() ? page->Name() : "";
    return names;
  }

  Object& _row = ui::AddRow(Root(), "Row").Host();
  Object& _pages = Root().AddChild("Pages");
};

TEST_F(WidgetsTest, TabsShowOnePageAndCanBeTakenOutAndPutBack) {
  TabControl& tabs = AddTabs();
  tabs.HideTabs = true;
  std::vector<int> changes;
  tabs.TabChanged.Subscribe(Forever, [&] { changes.push_back(tabs.LastTabIndex); });
  tabs.DisableEntry(1);
  Tap("TabC");
  EXPECT_EQ(ShownPages(), "C");
  EXPECT_FALSE(CanTap("TabC") || Shows("TabB"));
  // The chosen tab sorts one above the canvas's order of 10, an unchosen one below it.
  EXPECT_EQ(Find("TabC").Get<ui::Canvas>().Order(), 11);
  EXPECT_EQ(Find("TabA").Get<ui::Canvas>().Order(), 9);

  tabs.EnableAllEntries();
  Tap("TabB");
  tabs.SelectTab(7);
  // SelectTab has not taken effect yet; the page changes only as frames run.
  EXPECT_EQ(ShownPages(), "B");
  RunSeconds(0.1);
  EXPECT_EQ(ShownPages(), "A");
  tabs.CloseAll();
  EXPECT_EQ(ShownPages(), "");
  Tap("TabA");
  // C reports 1 while B is out, B reports 2 as it comes back behind C, the out-of-range 7 falls to
  // the first tab, and A reports again after all were closed.
  EXPECT_THAT(changes, ElementsAre(1, 2, 0, 0));
}

TEST_F(WidgetsTest, TabsSelectNothingUntilTheOwnerDoes) {
  TabControl& tabs = AddTabs();
  std::vector<int> changes;
  tabs.TabChanged.Subscribe(Forever, [&] { changes.push_back(tabs.LastTabIndex); });
  RunSeconds(0.1);
  EXPECT_EQ(ShownPages(), "ABC");
  EXPECT_EQ(tabs.LastTabIndex, -1);
  EXPECT_TRUE(changes.empty());
  tabs.SelectTab(2);
  RunSeconds(0.1);
  EXPECT_EQ(ShownPages(), "C");
  EXPECT_THAT(changes, ElementsAre(2));
}

TEST_F(WidgetsTest, AToggleGroupReportsEachSelectionOnce) {
  const auto& first = AddControl<ui::Toggle>("First");
  AddControl<ui::Toggle>("Second");
  auto& group = _row.Add<QenToggleGroup>();
  std::vector<int> changes;
  group.OnChange.Subscribe(Forever, [&](ui::Toggle&, int index) { changes.push_back(index); });
  // Turning the row off and on must not double the reports: each selection below adds one entry,
  // even the repeated 1.
  _row.SetActive(false);
  _row.SetActive(true);
  Tap("First");
  Tap("Second");
  group.SelectToggle(1);
  EXPECT_THAT(changes, ElementsAre(0, 1, 1));
  EXPECT_FALSE(first.IsOn());
}

TEST_F(WidgetsTest, AButtonShrinksAndDarkensOnlyWhilePressed) {
  auto& button = AddControl<ui::Button>("Buy");
  ui::Image& face = ui::AddFill(button, "Face", Color::White());
  button.Host().Add<ComplexButtonBehaviour>().ButtonComponents = {face};
  RunFrames();
  _robot.Press(ui::Robot::AimAt("Buy"));
  EXPECT_LT(button.Host().LocalScale().x, 1);
  EXPECT_EQ(face.Tint().R, 0.75f);
  _robot.Release();
  EXPECT_EQ(button.Host().LocalScale().x, 1);
  // The tint may miss white by less than one 8-bit step, 1/255 or about 0.0039.
  EXPECT_NEAR(face.Tint().R, 1, 0.003f);
}

TEST_F(WidgetsTest, ALockedButtonSwapsItsBadgeForTheLock) {
  auto& button = AddControl<ui::Button>("Play");
  auto& handler = button.Host().Add<ButtonLockHandler>();
  handler.ButtonText = ui::AddLabel(button, "Text");
  handler.ButtonText->SetTint(Color::Black());
  handler.LockContainer = button.Host().AddChild("Lock");
  handler.NotificationContainer = button.Host().AddChild("Badge");
  // Locked comes first, so that the open pass also proves that the label gets its own black back
  // after the disabled tint replaced it.
  for (const bool isOpen : {false, true}) {
    handler.Toggle(isOpen, true);
    EXPECT_EQ(button.IsInteractable(), isOpen);
    EXPECT_EQ(handler.NotificationContainer->IsActive(), isOpen);
    EXPECT_NE(handler.LockContainer->IsActive(), isOpen);
    EXPECT_EQ(handler.ButtonText->Tint(), isOpen ? Color::Black() : button.DisabledTint);
  }
}

TEST_F(WidgetsTest, CachedCellsAreUsedBeforeAnyIsBuilt) {
  struct OneCell : ui::ListSource {
    int GetNumberOfCells() override { return 1; }
    float GetCellViewSize(int /*dataIndex*/) override { return 100; }
    ui::ListCell& GetCellView(ui::ListView& list, int /*dataIndex*/) override {
      return list.TakeCell(ui::CellTemplate<ui::ListCell>{.Kind = "Tile"});
    }
  } source;
  auto& list = ui::AddListView<CachedCellScroller>(Root(), "List");
  list.CacheContainer = Object::CreateInactive("Cache");
  // The cell's name matches the Kind that the source asks for, and it is in place before
  // InitializeCache runs.
  const auto& cached = ui::Add<ui::ListCell>(list.CacheContainer, "Tile");
  list.InitializeCache();
  list.SetSource(source);
  RunFrames(2);
  EXPECT_EQ(list.CellAt(0), &cached);
  // The source is a local of this test, so the list has to go before it does.
  list.Host().DestroyNow();
}

}  // namespace
}  // namespace zubo
