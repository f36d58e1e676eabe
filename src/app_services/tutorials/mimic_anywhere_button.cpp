/*
 * Tints the sprites green on press and white on release, through one helper that skips sprites
 * that no longer exist.
 */
#include "app_services/tutorials/mimic_anywhere_button.h"

#include "engine/render/sprite_renderer.h"

namespace zubo {

void MimicAnywhereButton::OnPointerDown(const ui::PointerEvent& /*event*/) { Tint({0, 1, 0, 1}); }

void MimicAnywhereButton::OnPointerUp(const ui::PointerEvent& /*event*/) { Tint(Color::White()); }

void MimicAnywhereButton::Tint(Color color) {
  for (const Handle<SpriteRenderer>& sprite : _sprites) {
    if (sprite) sprite->Tint = color;
  }
}

}  // namespace zubo
