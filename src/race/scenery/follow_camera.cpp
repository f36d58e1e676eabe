#include "race/scenery/follow_camera.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "race/scenery/camera_2d_follow.h"

namespace zubo {
namespace {

// The pace follows slowly, or the view would pump with every swing.
constexpr float PaceSeconds = 0.9f;
// Makes up for the lag of the smoothing, and shows a little more at speed.
constexpr float LeadSeconds = 0.26f;
constexpr float TeleportSpeed = 100;

}  // namespace

Vec2 FollowCamera::TargetPosition() const {
  return Target ? Target->DrawPosition() : Host().Position();
}

void FollowCamera::MoveInstantlyTo(Vec2 position) {
  Host().SetPosition(position);
  _speed = 0;
  _pace = 0;
}

void FollowCamera::OnAfterFrame() {
  const float seconds = Time::Delta();
  if (!Target || seconds <= 0) return;
  MeasureTarget(seconds);
  if (!FollowHorizontal) {
    _speed = 0;
    return;
  }
  const Vec2 position = Host().Position();
  const float goal = _targetX + RestingLead + _pace * LeadSeconds;
  Host().SetPosition(
      {SmoothDamp(position.x, goal, _speed, HorizontalFollowSmoothness, seconds), position.y});
}

void FollowCamera::MeasureTarget(float seconds) {
  const float earlierX = std::exchange(_targetX, TargetPosition().x);
  const float speed = (_targetX - earlierX) / seconds;
  _pace = std::abs(speed) > TeleportSpeed ? 0 : Lerp(_pace, speed, seconds / PaceSeconds);
}

FollowCamera& BuildPlayerCamera(Object* target, Object* parent) {
  return Object::Instantiate("PlayerCamera", parent, [&](Object& object) -> FollowCamera& {
    Audio::SetListener(object);
    auto& camera = object.Add<Camera>();
    camera.OrthographicSize = FollowCamera::OrthographicSize;
    camera.CullingMask = ~LayerMask(Layer::Ui);
    camera.Background = Color::Black();
    // The rocks are drawn from pictures held on the pixels' grid.
    camera.SnapsToPixels = true;
    auto& follow = object.Add<FollowCamera>();
    follow.Target = target;
    object.Add<Camera2DFollow>();
    return follow;
  });
}

}  // namespace zubo
