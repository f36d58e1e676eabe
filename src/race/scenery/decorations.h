// Small components that keep a level's background alive.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"

namespace zubo {

// Drifts to the left, like a cloud, and comes back from the far end of the level.
class Move final : public Component {
 private:
  void OnPhysicsStep() override;
};

// Plays the "animation" of its object's skeleton every few seconds.
class PoiBubble final : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  float _deltaTime = 0;
  float _lastTime = 0;
};

// The engine's own renderer already has the sprite, the colour and the two flips.
using BasicSpriteRenderer = SpriteRenderer;

// Shows a whole texture on a quad centred on its object.
class BasicTextureRenderer final : public SpriteRenderer {
 public:
  // These take effect when the component is enabled.
  TexturePtr Texture;
  float Width = 1;
  float Height = 1;

 private:
  void OnEnable() override;
};

}  // namespace zubo
