/*
 * Draws a picture whose motion follows from game time and its settings alone, and bounds that
 * whole motion with one box.
 */
#include "race/level_art/ornament.h"

#include "engine/render/batcher.h"

namespace zubo {

void Ornament::Draw(Batcher& batcher) {
  const float seconds = Time::GameSeconds() + Lead;
  const Sprite& sprite = _picture.At(seconds);
  const Vec2 rise{0, Bob * Oscillation(seconds, Period)};
  // The quarter period turns the sine into a cosine, so the sway peaks as the picture crosses its
  // middle height.
  const float turn = Sway * Oscillation(seconds + Period / 4, Period) + Repeat(Spin * seconds, 360);
  batcher.Quad(sprite, Host().DrawTransform() * Affine::From(Offset + rise, turn, Scale),
               sprite.AreaAroundPivot(sprite.WorldSize()), Tint);
}

// However it turns, no corner is further from the pivot than this.
std::optional<Rect> Ornament::Bounds() const {
  // Only the first frame is measured, so later frames must not reach further from the pivot.
  const Sprite& sprite = _picture.First();
  const Rect area = sprite.AreaAroundPivot(sprite.WorldSize() * glm::abs(Scale));
  const float reach = Length(glm::max(-area.Min, area.Max)) + Bob;
  return Host().DrawTransform().Bounds(Rect::FromCenter(Offset, Vec2(2 * reach)));
}

Ornament& AddOrnament(Object& object, Flipbook picture, int sortingLayer, int sortingOrder,
                      Vec2 offset) {
  auto& ornament = object.Add<Ornament>(std::move(picture));
  ornament.SortingLayer = sortingLayer;
  ornament.SortingOrder = sortingOrder;
  ornament.Offset = offset;
  return ornament;
}

}  // namespace zubo
