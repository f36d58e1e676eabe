#include "foundation/motion/qen_parallax.h"

#include "engine/device/device.h"

namespace zubo {
namespace {

// Of the way to the target, in each frame.
constexpr float LerpFactor = 0.4f;

Vec2 Reading() { return Device::Tilt().value_or(Vec2(0)); }

}  // namespace

void QenParallax::OnStart() {
  _defaultAcceleration = Reading();
  _bounds = Rect::FromCenter(Host().Position(), MaxOffset * 2.0f);
}

void QenParallax::OnFrame() {
  const Vec2 target = _bounds.Center() - (_defaultAcceleration - Reading()) * Speed;
  const Vec2 next = Lerp(Host().Position(), target, LerpFactor);
  Host().SetPosition(glm::clamp(next, _bounds.Min, _bounds.Max));
}

}  // namespace zubo
