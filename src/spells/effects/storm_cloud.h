// The looks of lightning: a cloud, and a flickering bolt from it to whatever it strikes.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace zubo {

class StormCloud final : public Component {
 public:
  // Unseen until it has an alpha.
  static StormCloud& Build(Object& parent, Vec2 localPosition);

  void SetAlpha(float alpha);
  // From white at 0 to thundery at 1.
  void SetDarkness(float darkness);
  // The bolt follows the object, ending `height` above it.
  void Strike(Object& target, float height, float seconds);
  // Turns a bolt that is showing to another object.
  void Aim(Object& target, float height);
  Object& Bolt() const;

 private:
  void OnAfterFrame() override;
  void OnDisable() override { _secondsLeft = 0; }
  void Fork(Vec2 from, Vec2 to);

  Handle<SpriteRenderer> _cloud;
  Handle<LineRenderer> _bolt;
  Handle<ParticleSystem> _sparks;
  Handle<Object> _target;
  float _height = 0;
  float _secondsLeft = 0;
};

}  // namespace zubo
