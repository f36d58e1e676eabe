// A picture that stirs by itself. It follows the clock as it is drawn, so out of sight it is free.
#pragma once

#include "engine/render/drawable.h"
#include "race/level_art/flipbook.h"

namespace zubo {

class Ornament final : public Drawable {
 public:
  explicit Ornament(Flipbook picture) : _picture(std::move(picture)) {}

  // Where the picture's pivot lies in the object's space, and how it is scaled about it.
  Vec2 Offset{};
  Vec2 Scale{1, 1};
  // It rises and falls by `Bob` units and rocks by `Sway` degrees in each `Period`.
  float Bob = 0;
  float Sway = 0;
  float Period = 2;
  // Degrees a second.
  float Spin = 0;
  // Seconds by which it is ahead of the clock, so that neighbours do not move as one.
  float Lead = 0;

  void Draw(Batcher& batcher) override;
  std::optional<Rect> Bounds() const override;

 private:
  Flipbook _picture;
};

// Adds an ornament with its pivot at `offset` in the object's space.
Ornament& AddOrnament(Object& object, Flipbook picture, int sortingLayer, int sortingOrder = 0,
                      Vec2 offset = {});

}  // namespace zubo
