// Makes a tap area anywhere on screen react as a button does: its sprites turn green while it is
// pressed.
#pragma once

#include <utility>
#include <vector>

#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace zubo {

class MimicAnywhereButton : public Component, public ui::PressHandler {
 public:
  explicit MimicAnywhereButton(std::vector<Handle<SpriteRenderer>> sprites = {})
      : _sprites(std::move(sprites)) {}

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;

 private:
  void Tint(Color color);

  std::vector<Handle<SpriteRenderer>> _sprites;
};

}  // namespace zubo
