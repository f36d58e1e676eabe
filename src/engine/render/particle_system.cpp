/*
 * Simulates particles once a frame and draws them in between. After each frame the living ones are
 * aged and moved, the dead are dropped, and then the emission that is due adds new ones, so that
 * these are first drawn at age 0. Drawing changes no particle: size, colour and trail are worked
 * out from its age and velocity. A system counts as playing while it runs or has particles, which
 * is what delays its removal of its own object.
 */
#include "engine/render/particle_system.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/batcher.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Four colours at a share of 0.5 give place 1.5, halfway between the second and third. At a share
// of 1 the next index is held to the last. No colours give white, which leaves a product
// unchanged.
Color ColorAlong(std::span<const Color> colors, float share) {
  if (colors.empty()) return Color::White();
  const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], glm::fract(place));
}

// A length of 0 means no fade, and is not divided by.
float Ramp(float share, float length) { return length > 0 ? Clamp01(share / length) : 1; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : Settings(std::move(settings)) {}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Host().FindAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Host().FindAllInChildren<ParticleSystem>()) {
    system->_isRunning = false;
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Host().FindAllInChildren<ParticleSystem>()) {
    system->_particles.clear();
  }
}

void ParticleSystem::Emit(int count) {
  // Particles in world space are transformed once, here at birth; the others are stored in the
  // object's space and transformed at each draw. Doing both, or neither, would misplace them.
  const Affine space = Settings.UsesWorldSpace ? Host().DrawTransform() : Affine{};
  // A particle has one size for both axes, so it takes the geometric mean of the scales: 2 by 8
  // gives 4.
  const float scale = std::sqrt(std::abs(space.Determinant()));
  // What does not fit under the maximum is dropped, not owed to a later frame.
  for (; count > 0 && ParticleCount() < Settings.MaxParticles; --count) {
    const Vec2 direction = Rotated({1, 0}, Pick(Settings.Direction));
    const Vec2 inArea = Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * Settings.Area;
    _particles.push_back({
        .Position = space.Point(inArea + direction * Pick(Settings.Radius)),
        .Velocity = space.Direction(direction * Pick(Settings.Speed)),
        .Age = 0,
        .Lifetime = Pick(Settings.Lifetime),
        .Size = Pick(Settings.Size) * scale,
        .Rotation = Pick(Settings.Rotation),
        .Spin = Pick(Settings.Spin),
        .StartColor = ColorAlong(Settings.StartColors, _random.Value()),
        .SpriteIndex = _random.Next(),
    });
  }
}

void ParticleSystem::Draw(Batcher& batcher) {
  const Affine space = Settings.UsesWorldSpace ? Affine{} : Host().DrawTransform();
  const Sprite dot = Sprite::SoftDot();
  const std::span<const Sprite> sprites =
      Settings.Sprites.empty() ? std::span(&dot, 1) : std::span<const Sprite>(Settings.Sprites);
  for (const Particle& particle : _particles) {
    // The stored index is any random number, reduced only here, so it stays valid if the list of
    // sprites changes length while particles live.
    const Sprite& sprite = sprites[particle.SpriteIndex % sprites.size()];
    const float width =
        particle.Size * Lerp(1, Settings.EndScale, particle.Age / particle.Lifetime);
    Rect area = sprite.AreaAroundPivot(sprite.Size() * width / sprite.Size().x);
    float rotation = particle.Rotation;
    if (Settings.TrailTime > 0) {
      rotation = AngleOf(particle.Velocity);
      // Only the rear edge moves back, so the head stays at the particle's position: a speed of 5
      // with a TrailTime of 0.1 adds 0.5 behind it.
      if (AreTrailsEnabled) area.Min.x -= Length(particle.Velocity) * Settings.TrailTime;
    }
    batcher.Quad(sprite, space * Affine::From(particle.Position, rotation, {1, 1}), area,
                 {ColorOf(particle), Settings.IsAdditive});
  }
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (Settings.PlaysOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  _isRunning = false;
  _particles.clear();
}

void ParticleSystem::OnAfterFrame() {
  if (!IsPlaying()) return;
  Advance(Settings.UsesRealTime ? Time::RealDelta() : Time::Delta());
  // Reached only if it was playing before the step, so a system that was never started does not
  // destroy its object.
  if (IsPlaying() || !Settings.DestroysObjectWhenDone) return;
  if (Settings.LetsPagesGoWhenDone) {
    for (const Sprite& sprite : Settings.Sprites) {
      if (sprite.Page()) sprite.Page()->LetGo();
    }
  }
  Host().Destroy();
}

// Particles of an earlier run are left to live out their time.
void ParticleSystem::Restart() {
  _isRunning = true;
  _isBurstDue = true;
  _time = 0;
  _emissionDebt = 0;
}

void ParticleSystem::Advance(float seconds) {
  // The exponential makes the drag alone independent of the frame rate: two half steps keep as
  // much speed as a whole one.
  const float speedKept = std::exp(-Settings.Drag * seconds);
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    particle.Velocity = (particle.Velocity + Settings.Gravity * seconds) * speedKept;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& one) { return one.Age >= one.Lifetime; });
  if (_isRunning) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
  _emissionDebt += Settings.Rate * seconds;
  // The fraction is carried over: at a Rate of 10 and steps of 0.25 seconds, 2.5 emits 2 and keeps
  // 0.5, and the next step emits 3.
  const int steady = TruncateToInt(_emissionDebt);
  _emissionDebt -= static_cast<float>(steady);
  const int burst = std::exchange(_isBurstDue, false) ? Settings.Burst : 0;
  // The debt and the burst are used up even while emission is off, so turning it on again releases
  // no backlog.
  if (IsEmissionEnabled) Emit(steady + burst);

  _time += seconds;
  if (_time < Settings.Duration) return;
  // The excess counts towards the next cycle, whose burst goes out with the next step.
  _time -= Settings.Duration;
  _isRunning = Settings.Loops;
  _isBurstDue = Settings.Loops;
}

float ParticleSystem::Pick(FloatRange range) { return _random.Range(range.Min, range.Max); }

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float share = particle.Age / particle.Lifetime;
  const Color color = Tint * particle.StartColor * ColorAlong(Settings.ColorOverLife, share);
  // The two fades multiply. With a FadeOut of 0.4, a share of 0.9 leaves 0.1 / 0.4 = 0.25 of the
  // alpha.
  return color.WithAlpha(color.A * Ramp(share, Settings.FadeIn) *
                         Ramp(1 - share, Settings.FadeOut));
}

}  // namespace engine
