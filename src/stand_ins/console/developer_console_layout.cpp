/*
 * Builds the developer console: a gear button that opens a panel with categories on the left and
 * the chosen category's options on the right. `Build` makes the fixed parts once, while
 * `ShowCategories` and `ShowRows` throw away and remake the changing ones. Each row's controls
 * call `Run` or `Write` with the option's index, and these remake the rows, so the values shown
 * are read again from the options.
 */
#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "stand_ins/console/developer_console_stand_in.h"
#include "ui/kit/kit.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;
using Kind = platform::DeveloperOption::Kind;

// Above every screen of the game and of the other stand-ins.
constexpr int ConsoleOrder = CanvasOrder::Entrance + 95;
constexpr Vec2 FrameSize{1340, 880};
constexpr Vec2 CategorySize{300, 80};
constexpr Vec2 RunSize{180, 80};
constexpr float NameWidth = 400;
constexpr float ValueWidth = 260;
constexpr Color Dim = Color::Hex(0x1b1226);

// Names of objects may hold no blanks, so that journeys can name them.
// At once, so that the new rows' names are the only ones by the next tap.
void Clear(Object& parent, std::string_view kept = {}) {
  // The loop walks a copy of the list, so destroying children cannot disturb the iteration.
  const std::vector<Object*> children(parent.Children().begin(), parent.Children().end());
  for (Object* child : children) {
    if (child->Name() != kept) child->DestroyNow();
  }
}

// Drops spaces only: "Show All Ads" becomes "ShowAllAds". Texts that differ only in spaces get the
// same tag.
std::string Tag(std::string_view text) {
  std::string tag;
  for (const char c : text) {
    if (c != ' ') tag += c;
  }
  return tag;
}

}  // namespace

void DeveloperConsoleStandIn::Build() {
  Object& canvas = AddOverlayCanvas(Host(), "DeveloperConsoleCanvas", ConsoleOrder).Host();
  PushButton& gear =
      AddRoundButton(canvas, "DeveloperConsoleButton", "ui/symbol_gear", Hue::Purple, 96);
  gear.Bounds().Place(Anchor::BottomLeft, {24, 24});
  gear.Clicked.Subscribe(this, &DeveloperConsoleStandIn::Open);
  // The gear hangs on the canvas and not on the cover, so it stays when the panel closes.
  _gear = gear.Host();

  ui::Box& cover = ui::AddBlocker(canvas, "DeveloperConsole");
  cover.Stretch();
  ui::AddFill(cover, "Dim", Dim.WithAlpha(0.6f)).Bounds().Stretch();
  const PopupFrame frame = AddFrame(cover, "StandIns/Console/Title", FrameSize, Hue::Purple);
  frame.Frame.Place(Anchor::Center);
  PushButton& close =
      AddRoundButton(frame.Frame, "DeveloperConsoleClose", "ui/symbol_close", Hue::Red, 110);
  close.Bounds().Place(Anchor::TopRight, {10, 10});
  close.Clicked.Subscribe(this, &DeveloperConsoleStandIn::Close);

  ui::StackLayout& body = ui::AddRow(frame.Body, "Body", 24, {20, 40, 20, 20});
  body.Bounds().Stretch();
  // A short list of options starts level with the first category, as a long one does.
  body.SetAlignment(Anchor::Top);
  ui::StackLayout& categories = ui::AddColumn(body, "Categories", 10);
  // The plate is the column's background: it ignores the layout so as not to take a place among
  // the buttons, and `ShowCategories` spares it by name when it clears the column.
  AddPlate(categories, "Plate", Plate::Stone).Bounds().Stretch().SetIgnoresLayout();
  _categories = categories.Host();
  ui::StackLayout& rows = ui::AddColumn(body, "Options", 12);
  _rows = rows.Host();
  // The panel is the cover with everything in it, so one switch hides the dimming and the frame
  // together.
  _panel = cover.Host();
  _panel->SetActive(false);
}

void DeveloperConsoleStandIn::ShowCategories() {
  Clear(*_categories, "Plate");
  std::vector<std::string> seen;
  for (const platform::DeveloperOption& option : _options) {
    // Each category gets one button, in order of first appearance: options in Ads, Shop, Ads give
    // the buttons Ads and Shop.
    if (std::ranges::count(seen, option.Category) != 0) continue;
    seen.push_back(option.Category);
    // The colour is chosen only when a button is made, so picking another category remakes the
    // whole list.
    const bool isShown = option.Category == _category;
    PushButton& button = AddButton(*_categories, "Category" + Tag(option.Category), {},
                                   isShown ? Hue::Gold : Hue::Blue, CategorySize);
    button.Caption->SetText(option.Category);
    // The category is captured by value, since `Register` may replace the options while the button
    // lives.
    button.Clicked.Subscribe(this, [this, category = option.Category] { ShowCategory(category); });
  }
  ShowRows();
}

void DeveloperConsoleStandIn::ShowRows() {
  Clear(*_rows);
  for (size_t index = 0; index < _options.size(); ++index) {
    // The index is the option's place in all of `_options`, not in the shown list, because `Run`
    // and `Write` look it up there. With categories Ads, Shop, Ads, showing Ads passes 0 and 2.
    if (_options[index].Category == _category) AddRow(*_rows, _options[index], index);
  }
}

void DeveloperConsoleStandIn::AddRow(Object& list, const platform::DeveloperOption& option,
                                     size_t index) {
  ui::StackLayout& row = ui::AddRow(list, "Option" + Tag(option.DisplayName), 18);
  ui::Label& name = AddText(row, "Name", Inked(FontSize::Body));
  name.SetText(option.DisplayName);
  name.Bounds().SetSize({NameWidth, 84});
  // Every row is as wide as one with a field, so that the controls stand in one column.
  const auto gap = [&row](float width) { ui::AddBox(row, "Gap").SetSize({width, 84}); };
  // An action has no value, so a gap takes its place: 400 for the name, 260 for the gap and 180
  // for the button, the same widths as a row with a field.
  if (option.Type == Kind::Action) {
    gap(ValueWidth);
    PushButton& run = AddButton(row, "Run", "StandIns/Console/Run", Hue::Green, RunSize);
    run.Clicked.Subscribe(this, [this, index] { Run(index); });
    return;
  }
  // An option without a reader counts as empty, which a read-only row shows as "-".
  const std::string value = option.Read ? option.Read() : "";
  // A truth value gets a switch only if it can be written; otherwise it falls through to the
  // read-only text below.
  if (option.Type == Kind::Truth && option.Write) {
    ui::Toggle& toggle = AddSwitch(row, "Switch");
    // Set silently, so that showing the row does not count as a change and write the value back.
    // Only the exact text "True" turns the switch on, matching what the handler writes.
    toggle.SetOnSilently(value == "True");
    gap(RunSize.x);
    toggle.Changed.Subscribe(this,
                             [this, index](bool isOn) { Write(index, isOn ? "True" : "False"); });
    return;
  }
  if (!option.Write) {
    ui::Label& shown = AddText(row, "Value", Outlined(FontSize::Body, Palette::Gold));
    shown.SetText(value.empty() ? "-" : value);
    shown.Bounds().SetSize({ValueWidth, 84});
    gap(RunSize.x);
    return;
  }
  ui::TextField& field = AddTextField(row, "Field", "StandIns/Console/Value", ValueWidth);
  field.SetText(value);
  PushButton& set = AddButton(row, "Set", "StandIns/Console/Set", Hue::Gold, RunSize);
  // The handler keeps a handle to the field and checks it, because rows are destroyed and remade
  // while the console is in use.
  set.Clicked.Subscribe(this, [this, index, field = Handle<ui::TextField>(&field)] {
    if (field) Write(index, field->Text());
  });
}

}  // namespace zubo
