/*
 * Shows the state of a button through its sprite and the place of its content. A change of state,
 * hue or face ends in `ShowState`, which works out the whole look afresh from the current values,
 * so these may change in any order.
 */
#include "ui/kit/push_button.h"

#include "ui/kit/kit.h"

namespace zubo::kit {
namespace {

constexpr float PressedScale = 0.94f;
// How far the drawn face lies above the middle of its sprite, and how far it drops when pressed.
constexpr float FaceLift = 10;
constexpr float PressedDrop = 9;
constexpr Vec2 PadlockSize{60, 60};

}  // namespace

void PushButton::OnAttach() {
  ui::Button::OnAttach();
  StateChanged.Subscribe(this, &PushButton::ShowState);
}

void PushButton::SetFace(ui::Image& face, std::string kind, Hue hue) {
  _face = face;
  _faceKind = std::move(kind);
  DisabledTint = Color::Hex(0xd8d8d8);
  SetHue(hue);
}

void PushButton::SetHue(Hue hue) {
  _hue = hue;
  ShowState();
}

void PushButton::SetLocked(bool isLocked) {
  // The padlock is made on the first locking and then only shown or hidden. A button that was
  // never locked has none.
  if (isLocked && !_padlock) {
    ui::Image& padlock = AddIcon(*this, "Padlock", "ui/icon_lock", PadlockSize.x);
    padlock.Bounds().Pin(ui::Anchor::TopRight, {-20, -16});
    _padlock = padlock.Host();
  }
  if (_padlock) _padlock->SetActive(isLocked);
  SetInteractable(!isLocked);
}

void PushButton::ShowState() {
  if (!Content) return;
  if (!_face) return Content->Host().SetLocalScale(IsPressed() ? PressedScale : 1);

  // Grey replaces the hue only in the sprite's name; `_hue` is kept and returns with the
  // unlocking.
  const std::string face = SpriteOf(_faceKind, IsInteractable() ? _hue : Hue::Grey);
  _face->SetSprite(IsPressed() ? face + "_pressed" : face);
  // The content rides on the face: 10 up at rest and 1 when pressed, or 5 and 0.5 on a face whose
  // rims are at half scale.
  const float lift = IsPressed() ? FaceLift - PressedDrop : FaceLift;
  Content->SetAnchoredPosition({0, lift * _face->BorderScale});
}

}  // namespace zubo::kit
