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
  const int frame = _picture.FrameAt(seconds);
  const Sprite& sprite = _picture.Frame(frame);
  if (!sprite) return;
  const Rect view = batcher.View();
  const std::optional<Vec2> pixel = batcher.OwnPixel();
  // Lengths of whole pixels along an axis, at least one, and places a whole number of pixels from
  // the view's corner.
  const auto whole = [&](float length, int axis) {
    if (!pixel) return length;
    return std::max(std::round(length / (*pixel)[axis]), 1.0f) * (*pixel)[axis];
  };
  const auto onGrid = [&](float place, int axis) {
    if (!pixel) return place;
    const float corner = view.Min[axis];
    return corner + std::round((place - corner) / (*pixel)[axis]) * (*pixel)[axis];
  };
  const auto rounded = [&](float length, int axis) {
    return pixel ? std::round(length / (*pixel)[axis]) * (*pixel)[axis] : length;
  };

  const Rect area = sprite.AreaAroundPivot(sprite.WorldSize());
  const float spacing = whole(_style.Spacing > 0 ? _style.Spacing : area.Width(), 0);
  const float left = onGrid(OriginX(view, _style.Pace) - spacing / 2 + area.Min.x +
                                Repeat(_style.Drift * seconds, spacing),
                            0);
  const float swing = Oscillation(seconds, _style.Period);
  const float bottom = onGrid(area.Min.y + _style.Bob * swing, 1);
  const Color tint = Tint.WithAlpha(1 - _style.Pulse * (1 + swing) / 2);

  // What the page holds of the picture, on whole pixels too: a copy holds that alone.
  const Rect& content = sprite.Content();
  const Vec2 corner{rounded(content.Min.x * area.Width(), 0),
                    rounded(content.Min.y * area.Height(), 1)};
  // Until its own copy is made, or behind a cover, a camera draws a copy made for another, as a
  // swayed camera's smaller picture draws the screen's in its first frames: the page may be gone.
  const PixelCopies::Copy* copy =
      pixel && batcher.WasShown() ? CopyOn(frame, *pixel, IsKept(batcher)) : nullptr;
  if (!copy) copy = CopyMade(frame);
  // A copy may be a clear texel wider than the sprite's place.
  const Vec2 size = copy ? Vec2(copy->Picture.Page()->Size()) * copy->Pixel
                         : Vec2(whole(content.Width() * area.Width(), 0),
                                whole(content.Height() * area.Height(), 1));
  const auto edge = [&](int repeat) { return left + static_cast<float>(repeat) * spacing; };
  for (int i = FloorToInt((view.Min.x - left) / spacing); edge(i) < view.Max.x; ++i) {
    const Rect place = Rect::FromCorner(Vec2(edge(i), bottom) + corner, size);
    if (copy) {
      batcher.Quad(copy->Picture, {}, place, tint);
    } else {
      batcher.Quad(sprite, {}, place, content, tint);
    }
  }
}

// The other frames' copies are kept with it.
const PixelCopies::Copy* Band::CopyMade(int frame) const {
  PixelCopies& copies = GetSystem<PixelCopies>();
  for (int index = 0; index < _picture.Count(); ++index) {
    if (index != frame) copies.Made(_picture.Frame(index));
  }
  return copies.Made(_picture.Frame(frame));
}

// Every frame's copy is made, the one shown first, before the pages go: a frame that comes round
// later would read them again.
// Those of a camera drawn at the size that it is shown at, on whole pixels: a swayed camera's
// smaller picture, or a blurred one's, passes with its filter.
bool Band::IsKept(const Batcher& batcher) {
  const std::optional<float> shown = batcher.PixelOnGrid();
  const std::optional<Vec2> own = batcher.OwnPixel();
  return shown && own && glm::all(glm::lessThan(glm::abs(*own - *shown), Vec2(*shown * 1e-4f)));
}

const PixelCopies::Copy* Band::CopyOn(int frame, Vec2 pixel, bool isKept) const {
  PixelCopies& copies = GetSystem<PixelCopies>();
  const auto find = [&](int index) {
    const Sprite& sprite = _picture.Frame(index);
    const Vec2 pixels =
        glm::max(glm::round(sprite.Content().Size() * sprite.WorldSize() / pixel), Vec2(1));
    return copies.Find(sprite, PixelSize(pixels), pixel, isKept);
  };
  const PixelCopies::Copy* copy = find(frame);
  bool isWhole = copy != nullptr;
  for (int index = 0; index < _picture.Count(); ++index) {
    if (index != frame) isWhole &= find(index) != nullptr;
  }
  if (isWhole) {
    for (int index = 0; index < _picture.Count(); ++index) {
      if (const TexturePtr& page = _picture.Frame(index).Page()) page->LetGo();
    }
  }
  return copy;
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
