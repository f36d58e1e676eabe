// Emits and draws short-lived sprites, in the world or among the widgets of a canvas.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// Each particle draws its own value from the range.
struct FloatRange {
  FloatRange(float value = 0) : Min(value), Max(value) {}
  FloatRange(float min, float max) : Min(min), Max(max) {}

  float Min;
  float Max;
};

// Lengths are in the object's units, angles in degrees and times in seconds.
struct ParticleSettings {
  // Each particle takes one of them; a soft dot when there is none.
  std::vector<Sprite> Sprites;
  bool IsAdditive = false;

  float Duration = 1;
  bool Loops = true;
  bool PlaysOnEnable = true;
  bool UsesRealTime = false;
  // Particles stay behind when the object moves.
  bool UsesWorldSpace = false;
  bool DestroysObjectWhenDone = false;
  // For art drawn seldom, such as a spell's: as such a system removes itself, its sprites' pages
  // go, unless something else draws them in the next frame, and are read again when next drawn.
  bool LetsPagesGoWhenDone = false;
  int MaxParticles = 200;

  float Rate = 10;
  // Emitted at once at the start of each cycle.
  int Burst = 0;
  // Particles are born in a box of this size, and then up to `Radius` along their direction.
  Vec2 Area{0, 0};
  FloatRange Radius;
  // Anticlockwise from the object's x axis.
  FloatRange Direction{0, 360};

  FloatRange Lifetime = 1;
  FloatRange Speed = 1;
  // The width; the height follows the sprite's shape.
  FloatRange Size = 0.2f;
  FloatRange Rotation;
  FloatRange Spin;
  // Each particle takes a colour from anywhere along these.
  std::vector<Color> StartColors;

  Vec2 Gravity{0, 0};
  // The speed falls by a factor of e in 1 / Drag seconds.
  float Drag = 0;
  // The size at the end of a life, relative to its start.
  float EndScale = 1;
  // Evenly spaced over a life; multiplies the start colour.
  std::vector<Color> ColorOverLife;
  // Shares of a life.
  float FadeIn = 0;
  float FadeOut = 0.4f;
  // Turns particles along their motion and stretches them over this much time of it.
  float TrailTime = 0;
};

class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  ParticleSettings Settings;
  bool IsEmissionEnabled = true;
  bool AreTrailsEnabled = true;

  // These three also act on the systems below the object. Stopping lets particles live on.
  void Play();
  void Stop();
  void Clear();

  void Emit(int count);
  // While it emits or has particles.
  bool IsPlaying() const { return _isRunning || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  void Draw(Batcher& batcher) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float Age;
    float Lifetime;
    float Size;
    float Rotation;
    float Spin;
    Color StartColor;
    std::size_t SpriteIndex;
  };

  void OnAfterFrame() override;
  void Restart();
  void Advance(float seconds);
  void EmitDue(float seconds);
  float Pick(FloatRange range);
  Color ColorOf(const Particle& particle) const;

  std::vector<Particle> _particles;
  // Its own generator, so that effects never change what the game draws from the shared one.
  Random _random;
  bool _isRunning = false;
  bool _isBurstDue = false;
  float _time = 0;
  float _emissionDebt = 0;
};

}  // namespace engine
