/*
 * Assembles the buttons, tabs, switches, sliders and text fields from the kit's smaller pieces.
 * The captioned and round buttons start from `AddBareButton`, fill its `Content`, and get their
 * face last. The toggles are given one object for each state, and the sliders a rail whose insets
 * decide how far the knob travels.
 */
#include "ui/kit/kit.h"
#include "ui_framework/widgets/switch.h"

namespace zubo::kit {
namespace {

// The sizes at which a face's rims are drawn at their full scale of 1.
constexpr float NaturalButtonHeight = 118;
constexpr Vec2 NaturalRoundButton{140, 152};
constexpr float TrackHeight = 48;

// A face under the content, whose rims shrink with a small button.
void AddFace(PushButton& button, std::string kind, Hue hue, float scale) {
  auto& face = ui::Add<ui::Image>(button, "Face");
  face.Bounds().Stretch();
  face.BorderScale = scale;
  // The content is there already, so the face has to be moved below it.
  face.Host().SetAsFirstSibling();
  // Comes last: `SetFace` shows the state at once, which lifts the content in proportion to the
  // `BorderScale` set above.
  button.SetFace(face, std::move(kind), hue);
}

// Builds one whole look of the switch: a full track with the knob at the right for on, an empty
// one with the knob at the left for off.
Object& AddSwitchState(ui::Toggle& toggle, bool isOn) {
  ui::Box& state = ui::AddBox(toggle, isOn ? "On" : "Off").Stretch();
  const ProgressBar track = AddProgressBar(state, "Track", {150, 64});
  track.Fill.SetFillAmount(isOn ? 1 : 0);
  ui::AddImage(state, "Knob", "ui/knob")
      .Bounds()
      .Place(isOn ? Anchor::Right : Anchor::Left, {0, -3});
  return state.Host();
}

}  // namespace

PushButton& AddBareButton(Parent parent, std::string_view name, Vec2 size) {
  auto& button = ui::Add<PushButton>(parent, name);
  button.Bounds().SetSize(size);
  // `ShowState` moves or shrinks this box and does nothing until it is set.
  button.Content = ui::AddBox(button, "Content").Stretch();
  return button;
}

PushButton& AddButton(Parent parent, std::string_view name, std::string_view term, Hue hue,
                      Vec2 size, std::string_view icon) {
  PushButton& button = AddBareButton(parent, name, size);
  // All measures follow from the height. At the default 122 the letters are 50 high, the gap is
  // 10, the padding at the sides 27 and the icon 62.5.
  const float fontSize = size.y * 0.41f;
  auto& row = button.Content->Host().Add<ui::StackLayout>();
  row.SetSpacing(fontSize * 0.2f);
  row.SetPadding({size.y * 0.22f, 0});
  // Added before the caption so that it stands first in the row.
  if (!icon.empty()) button.Icon = AddIcon(row, "Icon", icon, fontSize * 1.25f);
  button.Caption = AddTerm(row, "Caption", term, Outlined(fontSize));
  // The rims grow with the height, 122 giving 1.03, but no further than 1.3, which is reached at
  // about 153.
  AddFace(button, "button", hue, std::min(size.y / NaturalButtonHeight, 1.3f));
  return button;
}

PushButton& AddRoundButton(Parent parent, std::string_view name, std::string_view icon, Hue hue,
                           float diameter) {
  // The diameter is the width. The height keeps the proportion of the natural size, so 124 wide
  // gives about 135 high.
  const float scale = diameter / NaturalRoundButton.x;
  PushButton& button = AddBareButton(parent, name, NaturalRoundButton * scale);
  button.Icon = AddIcon(button.Content, "Icon", icon, diameter * 0.58f);
  AddFace(button, "round", hue, scale);
  return button;
}

PushButton& AddBackButton(Parent panel) {
  PushButton& button = AddRoundButton(panel, "BackButton", "ui/symbol_back", Hue::Red);
  button.Bounds().Place(Anchor::TopLeft, {28, -20});
  return button;
}

ui::Toggle& AddTab(Parent parent, std::string_view name, std::string_view term,
                   Handle<ui::ToggleGroup> group, Vec2 size) {
  auto& tab = ui::Add<ui::Toggle>(parent, name);
  tab.Bounds().SetSize(size);
  Object& off = ui::AddImage(tab, "Off", "ui/tab_off").Bounds().Stretch().Host();
  Object& on = ui::AddImage(tab, "On", "ui/tab_on").Bounds().Stretch().Host();
  // Added after both backgrounds, so the one caption lies over whichever is shown.
  AddTerm(tab, "Caption", term, Outlined(FontSize::Body)).Bounds().Stretch({22, 22, 22, 4});
  tab.SetMarks(on, off);
  tab.SetGroup(group);
  return tab;
}

ui::Toggle& AddSwitch(Parent parent, std::string_view name) {
  auto& toggle = ui::Add<ui::Toggle>(parent, name);
  toggle.Bounds().SetSize({166, 88});
  // A statement of its own fixes the order of the children, as C++ does not fix the order of calls
  // within one argument list.
  Object& on = AddSwitchState(toggle, true);
  toggle.SetMarks(on, AddSwitchState(toggle, false));
  toggle.Host().Add<Switch>();
  return toggle;
}

ui::Slider& AddSlider(Parent parent, std::string_view name, float width) {
  auto& slider = ui::Add<ui::Slider>(parent, name);
  slider.Bounds().SetSize({width, 88});
  const ProgressBar track = AddProgressBar(slider, "Track", {width, TrackHeight});

  // The knob stops short of the track's ends, and the fill reaches back from it to the start.
  ui::Box& rail = ui::AddBox(slider, "Rail").Stretch({40, 26});
  ui::Box& filled = ui::AddBox(rail, "Filled").Stretch();
  // The fill leaves the track for `filled`, the box given to the slider, and so follows its width
  // instead of the track's.
  track.Fill.Host().SetParent(&filled.Host());
  // The rail starts 40 inside the slider, so reaching back 34 starts the fill 6 inside the track,
  // about the rim that `AddProgressBar` leaves at this height (48 * 0.13 = 6.24).
  track.Fill.Bounds().Stretch({-34, 0, -10, 0});
  slider.SetParts(filled, ui::AddImage(rail, "Knob", "ui/knob").Bounds());
  return slider;
}

ui::Slider& AddScrollSlider(Parent parent, float thickness) {
  auto& slider = ui::Add<ui::Slider>(parent, "SliderScroller");
  slider.SetDirection(Edge::Bottom);
  AddPlate(slider, "Track", Plate::Pill).Bounds().Stretch({8, 0});
  // The insets keep the knob's middle half a thickness from either end. At a thickness of 40 the
  // knob is 48 wide and overhangs the end by 4.
  ui::Box& rail = ui::AddBox(slider, "Rail").Stretch({0, thickness / 2});
  ui::Image& knob = ui::AddImage(rail, "Knob", "ui/knob");
  knob.Bounds().SetSize({thickness + 8, thickness + 8});
  // The first part is empty because this slider has no fill.
  slider.SetParts({}, knob.Bounds());
  return slider;
}

ui::TextField& AddTextField(Parent parent, std::string_view name, std::string_view placeholderTerm,
                            float width) {
  constexpr ui::Insets Margins{30, 8};
  ui::Image& plate = AddPlate(parent, name, Plate::Field, {width, 104});
  TextStyle style = LeftAligned(Inked(FontSize::Heading));
  // Set before either label is made, so what is typed and the placeholder both keep to one line.
  style.Wraps = false;
  ui::Label& text = AddText(plate, "Text", style);
  text.Bounds().Stretch(Margins);
  // Only the colour changes between the two labels. With the same size and margins, the
  // placeholder stands just where the text will.
  style.Fill = Palette::Faded.WithAlpha(0.7f);
  ui::Label& placeholder = AddTerm(plate, "Placeholder", placeholderTerm, style);
  placeholder.Bounds().Stretch(Margins);

  // The field sits on the plate's own object, so its bounds are those of the plate and callers can
  // place it directly.
  auto& field = plate.Host().Add<ui::TextField>();
  field.SetParts(text, placeholder.Host());
  return field;
}

}  // namespace zubo::kit
