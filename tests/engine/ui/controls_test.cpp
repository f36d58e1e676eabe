/*
 * Drives toggles, a slider, a text field and a localized label both as a player would, through
 * taps, drags and typed text, and through calls from code. The first three tests build a control
 * under the root, connect it to its visible parts and collect its notifications in a local list.
 * Comparing that list with the whole expected sequence catches a surplus notification as well as a
 * missing one.
 */
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

using ControlsTest = UiTest;

TEST_F(ControlsTest, OneToggleOfAGroupIsOnAndOnlyChangesNotify) {
  StackLayout& row = AddRow(Root(), "Row");
  auto& group = row.Host().Add<ToggleGroup>();
  std::vector<std::string> changes;
  for (const std::string name : {"A", "B"}) {
    auto& toggle = Add<Toggle>(row, name);
    toggle.Bounds().SetSize({100, 100});
    toggle.SetGroup(group);
    toggle.SetMarks(AddBox(toggle, "Tick").Host());
    toggle.Changed.Subscribe(
        Forever, [&, name](bool isOn) { changes.push_back(name + (isOn ? "+" : "-")); });
  }
  // The repeated call and the repeated tap change nothing, so neither adds an entry. Tapping B
  // switches A off before B comes on, and a second tap cannot leave the group empty; SwitchAllOff
  // can.
  Find("A").Get<Toggle>().SetOn(true);
  Find("A").Get<Toggle>().SetOn(true);
  Tap("B");
  Tap("B");
  EXPECT_THAT(changes, ElementsAre("A+", "A-", "B+"));
  EXPECT_TRUE(Shows("B/Tick"));
  EXPECT_FALSE(Shows("A/Tick"));

  group.SwitchAllOff();
  EXPECT_EQ(changes.back(), "B-");
  EXPECT_FALSE(group.Selected());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  auto& slider = Add<Slider>(Root(), "Slider");
  slider.Bounds().SetSize({400, 60});
  Box& fill = AddBox(slider, "Fill").Stretch();
  slider.SetParts(fill, AddBox(slider, "Knob").SetSize({60, 60}));
  slider.SetRange(0, 10);
  std::vector<float> values;
  slider.Changed.Subscribe(Forever, [&](float value) { values.push_back(value); });

  // The bar runs from -200 to 200, so 100 is three quarters along and gives 7.5 of 10. The second
  // tap lands on the knob, now at 70 to 130, and does not move it; a jump would report 8.
  _robot.TapAt({100, 0});
  _robot.TapAt({120, 0});
  EXPECT_THAT(values, ElementsAre(FloatNear(7.5, 0.001)));
  EXPECT_NEAR(fill.Width(), 300, 0.1);

  Drag("Knob", {-900, 200});
  EXPECT_EQ(slider.Value(), 0);
  values.clear();
  // -3 is clamped to the 0 already set and stays silent, while 12 is clamped to 10.
  slider.SetValue(-3);
  slider.SetValue(12);
  EXPECT_THAT(values, ElementsAre(10));

  slider.SetDirection(Edge::Left);
  EXPECT_EQ(slider.Knob()->Host().Position(), Vec2(-200, 0));
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  auto& field = Add<TextField>(Root(), "Name");
  field.Bounds().SetSize({400, 80});
  Label& label = AddLabel(field, "Text");
  label.Bounds().Stretch();
  field.SetParts(label, AddBox(field, "Hint").Host());
  field.MaxLength = 6;
  field.Accepts = [](char32_t code) { return code != U' '; };
  std::vector<std::string> submitted;
  field.Submitted.Subscribe(Forever, [&](const std::string& text) { submitted.push_back(text); });

  _robot.Type("lost");
  EXPECT_TRUE(Shows("Hint"));
  Tap("Name");
  EXPECT_TRUE(Input::WantsText());
  // The space is refused, the line break neither enters nor submits, and the limit counts
  // characters, not bytes: six fit, so y and z are dropped.
  _robot.Type("<b> çü\nxyz");
  EXPECT_EQ(TextOf("Name"), "<b>çüx");
  EXPECT_FALSE(Shows("Hint"));

  // Left puts the caret before x, Backspace takes the whole ü, the second Backspace finds nothing
  // at the start, and Delete takes the first bracket.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) {
    Input::PressKey(key);
  }
  Input::Type("é");
  _robot.PressKey(Key::Enter);
  EXPECT_THAT(submitted, ElementsAre("éb>çx"));
  EXPECT_FALSE(field.IsEditing());

  Tap("Name");
  _robot.TapAt({800, 400});
  _robot.Type("!");
  EXPECT_EQ(field.Text(), "éb>çx");
  EXPECT_FALSE(Input::WantsText());
}

TEST_F(ControlsTest, ALabelFollowsTheLanguageUntilItIsGivenAText) {
  Localization::AddTerms("en", "Test/Hello = <b>Hello</b> {Name}");
  Localization::AddTerms("xx", "Test/Hello = Hoi {Name}");
  auto& parameters = Root().Add<LocalizationParameters>();
  parameters.Set("Name", "Ann");
  Label& label = AddLabel(Root(), "Label");
  label.SetTerm("Test/Hello", parameters);
  EXPECT_EQ(TextOf("Label"), "Hello Ann");

  Localization::SetLanguage("xx");
  EXPECT_EQ(TextOf("Label"), "Hoi Ann");
  // Tags in a term are markup and do not show in the text read back; tags in a given text stay as
  // characters. The given text also ends the tie to the term.
  label.SetText("<b>Bob");
  Localization::SetLanguage("en");
  EXPECT_EQ(TextOf("Label"), "<b>Bob");
}

}  // namespace
}  // namespace engine::ui
