#include "race/level_art/backdrop.h"

#include "engine/core/random.h"
#include "engine/render/batcher.h"

namespace zubo {
namespace {

// Wider than a view of 21:9, so that a mote leaves and comes back unseen.
constexpr float MoteFieldWidth = 42;
constexpr float MoteFadeHeight = 1;

// Where, in the world, something that passes at this pace has its own x = 0.
float OriginX(const Rect& view, float pace) {
  return view.Center().x - (view.Center().x - Band::HomeX) * pace;
}

}  // namespace

void Sky::Draw(Batcher& batcher) {
  const Rect view = batcher.View();
  for (size_t i = 1; i < _stops.size(); ++i) {
    const auto corner = [](float x, const Stop& stop) {
      return MeshVertex{.Position = {x, stop.Y}, .Tint = stop.Shade};
    };
    const std::array corners{corner(view.Min.x, _stops[i]), corner(view.Max.x, _stops[i]),
                             corner(view.Max.x, _stops[i - 1]), corner(view.Min.x, _stops[i - 1])};
    batcher.Triangles(Sprite::White(), {}, corners, QuadIndices);
  }
}

void Band::Draw(Batcher& batcher) {
  const float seconds = Time::GameSeconds();
  const Sprite& sprite = _picture.At(seconds);
  if (!sprite) return;
  const Rect view = batcher.View();
  const Rect area = sprite.AreaAroundPivot(sprite.WorldSize());
  const float spacing = _style.Spacing > 0 ? _style.Spacing : area.Width();
  const float gap = spacing - area.Width();
  const float left = OriginX(view, _style.Pace) - spacing / 2 + area.Min.x +
                     Repeat(_style.Drift * seconds, spacing);
  const auto edge = [&](int repeat) { return left + static_cast<float>(repeat) * spacing; };

  const float swing = Oscillation(seconds, _style.Period);
  const float rise = _style.Bob * swing;
  const Color tint = Tint.WithAlpha(1 - _style.Pulse * (1 + swing) / 2);
  for (int i = FloorToInt((view.Min.x - left) / spacing); edge(i) < view.Max.x; ++i) {
    batcher.Quad(sprite, {}, {{edge(i), area.Min.y + rise}, {edge(i + 1) - gap, area.Max.y + rise}},
                 tint);
  }
}

void Motes::Draw(Batcher& batcher) {
  const Rect view = batcher.View();
  const Vec2 field{MoteFieldWidth, _style.Top - _style.Bottom};
  const Vec2 corner{view.Center().x - field.x / 2, _style.Bottom};
  // The same seed in every frame gives each mote the same traits.
  Random traits(_style.Picture.size());
  for (int i = 0; i < _style.Count; ++i) {
    const Vec2 home = Vec2{traits.Value(), traits.Value()} * field;
    const float nearness = traits.Range(0.6f, 1.2f);
    const float period = traits.Range(3.f, 6.f);
    const float seconds = Time::GameSeconds() + traits.Range(0.f, period);

    const Vec2 stray{Oscillation(seconds, period * 1.3f), Oscillation(seconds, period)};
    const Vec2 course = home + _style.Velocity * nearness * seconds + stray * _style.Wander +
                        Vec2(OriginX(view, _style.Pace * nearness), 0) - corner;
    const Vec2 place{Repeat(course.x, field.x), Repeat(course.y, field.y)};
    const float fade = Clamp01(std::min(place.y, field.y - place.y) / MoteFadeHeight);
    const float gleam = 1 - _style.Twinkle * Clamp01(Oscillation(seconds, period / 2));

    const Sprite& sprite = _picture.At(seconds);
    batcher.Quad(sprite, Affine::From(corner + place, _style.Spin * seconds, Vec2(nearness)),
                 sprite.AreaAroundPivot(sprite.WorldSize()), Tint.WithAlpha(fade * gleam));
  }
}

}  // namespace zubo
