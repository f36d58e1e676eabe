/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport (0 to 1
 * across the view) and the screen. The conversions all go through `View`, so they follow its
 * snapping to pixels.
 */
#include "engine/render/camera.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Each takes itself off the list when it is disabled, which an engine reset does to all.
std::vector<Camera*> enabled;

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras;
  All(cameras);
  return cameras;
}

// Inserting at the upper bound sorts by rising depth and leaves cameras of equal depth in the
// order they were enabled.
void Camera::All(std::vector<Camera*>& cameras) {
  cameras.clear();
  for (Camera* camera : enabled) {
    cameras.insert(std::ranges::upper_bound(cameras, camera->Depth, {}, &Camera::Depth), camera);
  }
}

Rect Camera::View() const {
  const Rect view =
      Rect::FromCenter(Host().DrawPosition(), Vec2(Screen::Aspect(), 1) * 2.0f * OrthographicSize);
  // Without rows there is no pixel size to divide by.
  if (!SnapsToPixels || Screen::Resolution().y <= 0) return view;
  const float pixel = view.Height() / static_cast<float>(Screen::Resolution().y);
  // Only the corner moves; the size stays. With a height of 10 over 1000 rows a pixel is 0.01, so
  // a corner at 1.234 goes to 1.23.
  return Rect::FromCorner(glm::round(view.Min / pixel) * pixel, view.Size());
}

Vec2 Camera::WorldToScreen(Vec2 point) const { return WorldToViewport(point) * Screen::Size(); }
Vec2 Camera::ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / Screen::Size()); }

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Rect view = View();
  return (point - view.Min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
  const Rect view = View();
  return view.Min + point * view.Size();
}

void Camera::Render(Texture& target) { Renderer::DrawInto(target, *this); }
void Camera::OnEnable() { enabled.push_back(this); }
void Camera::OnDisable() { std::erase(enabled, this); }

float SwayFilter::Elapsed() const {
  return static_cast<float>((Time::Game() - _startTime).TotalSeconds());
}

// Enabling again restarts `Elapsed` from zero.
void SwayFilter::OnEnable() { _startTime = Time::Game(); }

}  // namespace engine
