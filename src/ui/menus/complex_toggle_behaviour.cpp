/*
 * Draws the key as two complete looks, idle and pressed, of which one is active at a time, and
 * shifts the shared UiElements to match. Toggle changes arrive through OnToggleValueChanged and
 * end in ShowPressed, as do the two Make methods. Colours are derived from _mainColor alone and
 * are painted again on each enable.
 */
#include "ui/menus/complex_toggle_behaviour.h"

#include "ui/kit/kit.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 PressedShift{-3.3f, -24.5f};
constexpr float KeyDepth = 32;
constexpr float Rim = 7;

Color Tone(Color color, float factor) { return color * Color{factor, factor, factor, 1}; }

}  // namespace

ComplexToggleBehaviour::Look ComplexToggleBehaviour::AddLook(Object& parent, std::string_view name,
                                                             bool isPressed) {
  // The pressed look starts 24.5 lower and leaves 32 - 24.5 = 7.5 of its side plate showing
  // instead of 32. The face therefore keeps its height in both looks and only seems to sink.
  const float drop = isPressed ? -PressedShift.y : 0;
  ui::Box& root = ui::AddBox(parent, name).Stretch({0, drop, 0, 0});
  root.Host().SetActive(!isPressed);
  ui::Image& side = AddPlate(root, "MiddleBorder", Plate::White);
  side.Bounds().Stretch();
  ui::Image& top = AddPlate(root, "UpperBorder", Plate::White);
  top.Bounds().Stretch({0, 0, 0, KeyDepth - drop});
  ui::Image& fill = AddPlate(top, "Fill", Plate::Plain);
  fill.Bounds().Stretch(2 * Rim);
  return {root.Host(), side, top, fill};
}

ComplexToggleBehaviour& ComplexToggleBehaviour::Build(Object& parent, std::string_view name,
                                                      Vec2 size) {
  return Object::Instantiate(std::string(name), &parent, [size](Object& object) -> auto& {
    ui::BoxOf(object).SetSize(size);
    auto& key = object.Add<ComplexToggleBehaviour>();
    key._idle = AddLook(object, "Idle", false);
    key._pressed = AddLook(object, "Pressed", true);
    key._pressedGlow = ui::AddImage(key._pressed.Root, "Glow", "ui/glow");
    // The negative inset lets the glow reach 64 beyond the pressed look on every side. It is made
    // the first sibling so that the plates are drawn over it.
    key._pressedGlow->Bounds().Stretch(-2 * KeyDepth);
    key._pressedGlow->Host().SetAsFirstSibling();
    key.UiElements = ui::AddBox(object, "Elements").Stretch({0, 0, 0, KeyDepth}).Host();
    key.UpperText = AddText(key.UiElements, "Text", Outlined(FontSize::Body));
    key.UpperText->Bounds().Stretch(3 * Rim);
    key.Toggle = object.Add<ui::Toggle>();
    key.Toggle->Changed.Subscribe(&key, &ComplexToggleBehaviour::OnToggleValueChanged);
    return key;
  });
}

void ComplexToggleBehaviour::ChangeColor(Color newColor) {
  _mainColor = newColor;
  ChangeColorToneOfUiElements();
}

void ComplexToggleBehaviour::ChangeColorToneOfUiElements() {
  UpperText->SetTint(_mainColor);
  // The looks swap their contrast: the idle key has a full-colour rim and a dark fill, the pressed
  // one a dark rim, a lighter fill and a full-colour side.
  _idle.UpperBorder->SetTint(_mainColor);
  _idle.Fill->SetTint(Tone(_mainColor, 0.45f));
  _idle.MiddleBorder->SetTint(Tone(_mainColor, 0.61f));
  _pressedGlow->SetTint(_mainColor);
  _pressed.Fill->SetTint(Tone(_mainColor, 0.75f));
  _pressed.UpperBorder->SetTint(Tone(_mainColor, 0.37f));
  _pressed.MiddleBorder->SetTint(_mainColor);
}

void ComplexToggleBehaviour::OnToggleValueChanged(bool isSelected) {
  // The pressed look's own active flag serves as the record of the state, so a repeated value does
  // not move the elements again.
  if (isSelected != _pressed.Root->IsActiveSelf()) ShowPressed(isSelected);
}

void ComplexToggleBehaviour::MakeToggleSelected() { ShowPressed(true); }

void ComplexToggleBehaviour::MakeToggleIdle() { ShowPressed(false); }

void ComplexToggleBehaviour::ShowPressed(bool isPressed) {
  _pressed.Root->SetActive(isPressed);
  _idle.Root->SetActive(!isPressed);
  // The shift is relative to the current position, so calls must alternate between pressed and
  // idle for the elements to return to where they began.
  UiElements->SetLocalPosition(UiElements->LocalPosition() +
                               (isPressed ? PressedShift : -PressedShift));
}

}  // namespace zubo
