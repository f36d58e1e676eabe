// Shows the part of the world around its object.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

// Enabled cameras draw each frame, in the order of their depth. They ignore rotation and scale.
class Camera : public Component {
 public:
  // Half the height of the view: 540 shows a canvas.
  float OrthographicSize = 5;
  int Depth = 0;
  LayerMask CullingMask = LayerMask::All();
  // None draws over what the cameras before it drew.
  std::optional<Color> Background;
  // Keeps the view's corner on a whole pixel of the screen's resolution, counted from the world's
  // origin, so that what stands still lies on the same pixels in every frame.
  bool SnapsToPixels = false;

  // The enabled cameras, in drawing order.
  static std::vector<Camera*> All();
  // The same into a list that the caller keeps, which allocates nothing once it has grown.
  static void All(std::vector<Camera*>& cameras);

  Rect View() const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;
  // The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 point) const;

  // Draws once into a `Texture::RenderTarget`, through the filters that are enabled now. Does
  // nothing while there is neither a window nor `Renderer::UseOffscreen`.
  void Render(Texture& target);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// On a camera's object: blurs its picture while enabled.
class BlurFilter : public Component {
 public:
  // The blur softens the picture anyway, so what it reads is drawn this high at most, and a
  // picture of it made larger holds only what drawing this one larger gives.
  static constexpr int PictureHeight = 270;

  // As a share of the picture's height.
  float Radius = 0.012f;
};

// On a camera's object: makes its picture sway and double while enabled.
class SwayFilter : public Component {
 public:
  float Strength = 1;

  // Game seconds since it was enabled.
  float Elapsed() const;

 protected:
  void OnEnable() override;

 private:
  TimeSpan _startTime;
};

}  // namespace engine
