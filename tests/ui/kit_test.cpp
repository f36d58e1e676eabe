/*
 * Builds one screen holding the kit's widgets, then works it by pointer and keyboard and measures
 * it at several window sizes. The fixture's constructor lays out four rows in a popup frame and
 * keeps handles to the controls whose state is read later. The test first taps and types, checks
 * the resulting state, and then reuses the same screen for the size checks, so a widget added to a
 * row is measured without further code.
 */
#include "ui/kit/kit.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/render/screen.h"
#include "support/ui_test.h"

namespace zubo::kit {
namespace {

// Every widget of the kit on one screen.
class KitTest : public UiTest {
 protected:
  KitTest() {
    ui::AddFill(Root(), "Sky", Color::Hex(0x3f9f8a));
    const PopupFrame frame = AddFrame(Root(), "", {1340, 900});
    frame.Ribbon.Title.SetText("Every widget");
    ui::StackLayout& column = ui::AddColumn(frame.Body, "Column", 10);
    column.Bounds().Stretch();
    AddButtons(ui::AddRow(column, "Buttons", 12));
    AddControls(ui::AddRow(column, "Controls", 24));
    AddTabs(ui::AddRow(column, "Tabs", 8));
    AddPlates(ui::AddRow(column, "Plates", 16));
  }

  void AddButtons(Parent row) {
    PushButton& play = AddButton(row, "PlayButton", "", Hue::Green, {290, 122}, "ui/symbol_play");
    play.Caption->SetText("Play");
    play.Clicked.Subscribe(Forever, [this] { ++_clicks; });
    PushButton& buy = AddButton(row, "BuyButton", "", Hue::Gold, {290, 122}, "ui/icon_banana");
    buy.Caption->SetText("1,250");
    PushButton& locked = AddButton(row, "LockedButton", "", Hue::Purple, {290, 122});
    // No icon here, but a longer caption: the label check at the end of the test needs it to fit
    // the 290 wide button.
    locked.Caption->SetText("A long caption");
    locked.SetLocked(true);
    AddBadge(AddRoundButton(row, "GearButton", "ui/symbol_gear"), "Badge").Count.SetText("12");
    AddRoundButton(row, "HomeButton", "ui/symbol_home", Hue::Red);
  }

  void AddControls(Parent row) {
    _switch = AddSwitch(row, "Switch");
    _slider = AddSlider(row, "Slider", 440);
    _field = AddTextField(row, "Field", "Overlays/Loading", 480);
  }

  void AddTabs(ui::StackLayout& row) {
    auto& group = row.Host().Add<ui::ToggleGroup>();
    // Both tabs join one group. The handle is overwritten on each pass and so ends on SecondTab,
    // the tab that the test taps.
    for (const char* name : {"FirstTab", "SecondTab"}) {
      ui::Toggle& tab = AddTab(row, name, "", group);
      tab.Host().FindInChildren<ui::Label>()->SetText(name);
      _lastTab = tab;
    }
    const ProgressBar bar = AddProgressBar(row, "Bar", {380, 56}, Hue::Blue);
    // The fill and the text are set separately, so 0.6 has to be kept in step with 60 / 100 by
    // hand.
    bar.Fill.SetFillAmount(0.6f);
    bar.Text.SetText("60 / 100");
    AddAmount(row, "Amount", "ui/icon_crystal").Text.SetText("345");
  }

  // The widths have to stay inside the 1340 wide frame: 280 + 520 + 340 and two gaps of 16 make
  // 1172. In height, the two signs take 156 + 8 + 156 = 320, just under the 330 of the card and
  // the list.
  void AddPlates(Parent row) {
    ui::Image& card = AddPlate(row, "Card", Plate::Card, {280, 330});
    AddRays(card, 280);
    Object& stand = ui::AddBox(card, "Racer").Pin(Anchor::Bottom, {0, 36}).Host();
    stand.SetLocalScale(0.55f);
    stand.Add<ui::SkeletonGraphic>("racer").Tracks().Set(0, "Stand", true);

    ui::StackLayout& list =
        AddPlate(row, "List", Plate::Inset, {520, 330}).Host().Add<ui::StackLayout>();
    list.SetDirection(ui::Axis::Y);
    for (const char* text : {"First row", "Second row", "Third row"}) {
      AddText(AddPlate(list, "Row", Plate::Row, {490, 100}), "Text").SetText(text);
    }
    ui::StackLayout& signs = ui::AddColumn(row, "Signs", 8);
    for (const Plate plate : {Plate::Wood, Plate::Stone}) {
      ui::Image& sign = AddPlate(signs, "Sign", plate, {340, 156});
      AddText(sign, "Text", Outlined(FontSize::Heading)).SetText(NameOf(plate));
    }
  }

  int _clicks = 0;
  Handle<ui::Toggle> _switch;
  Handle<ui::Toggle> _lastTab;
  Handle<ui::Slider> _slider;
  Handle<ui::TextField> _field;
};

TEST_F(KitTest, EveryControlAnswersThePointerAndFitsEveryScreen) {
  Tap("PlayButton");
  Tap("Switch");
  Tap("SecondTab");
  Tap("Slider");
  Tap("Field");
  _robot.Type("Swinger");
  EXPECT_EQ(_clicks, 1);
  EXPECT_FALSE(CanTap("LockedButton"));
  EXPECT_TRUE(_switch->IsOn() && _lastTab->IsOn());
  // The tap on the slider is expected to land in the middle of its track, hence a value of one
  // half.
  EXPECT_NEAR(_slider->Value(), 0.5f, 0.01f);
  EXPECT_EQ(_field->Text(), "Swinger");

  for (const PixelSize& size :
       {PixelSize{1280, 720}, PixelSize{2340, 1080}, PixelSize{1024, 768}}) {
    Screen::SetWindow(size);
    Screenshot(fmt::format("kit_{}x{}", size.x, size.y));
    // Read again for each window, since the canvas size may change with it. The extra unit absorbs
    // rounding at the edges.
    const Rect canvas = Rect::FromCenter({0, 0}, ui::Canvas::Size()).Expanded({1, 1});
    for (const ui::Graphic* graphic : Root().FindAllInChildren<ui::Graphic>()) {
      const Rect area = graphic->Bounds().WorldArea();
      // An area equals its intersection with the canvas only when it lies wholly inside, so a
      // graphic that sticks out on one side fails here and is named by its path.
      EXPECT_EQ(canvas.Intersection(area), area) << graphic->Host().Path();
    }
    for (const ui::Label* label : Root().FindAllInChildren<ui::Label>()) {
      EXPECT_TRUE(label->Glyphs().Fits()) << label->Host().Path();
    }
  }
}

}  // namespace
}  // namespace zubo::kit
