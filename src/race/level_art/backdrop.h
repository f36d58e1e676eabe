// The endless parts of a place. Each fills whatever view draws it, and keeps no state, so neither
// the length of a level nor the shape of the window matters to it.
#pragma once

#include <span>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/pixel_copies.h"
#include "race/level_art/flipbook.h"

namespace zubo {

// Colours that blend from one height to the next.
class Sky final : public Drawable {
 public:
  struct Stop {
    float Y;
    Color Shade;
  };

  // From the top down. They must outlive the sky.
  explicit Sky(std::span<const Stop> stops) : _stops(stops) {}

  void Draw(Batcher& batcher) override;

 private:
  std::span<const Stop> _stops;
};

// A picture repeated from side to side. Its pivot marks the left end of a repeat, at y = 0, so a
// small picture can keep its place in a large one: a waterfall on its cliff. A camera sees it on
// whole pixels of its picture, drawn from copies made at that picture's density.
class Band final : public Drawable {
 public:
  // The middle of a repeat faces a camera that stands here, as it does at the start.
  static constexpr float HomeX = -23;

  struct Style {
    std::string_view Picture;
    // How fast it passes: 0 is infinitely far, 1 moves with the level, and more is nearer.
    float Pace = 1;
    // From one repeat to the next; the picture's own width if 0.
    float Spacing = 0;
    // Units a second, to the right.
    float Drift = 0;
    // In each `Period` it rises and falls by `Bob` units, and fades by the share `Pulse`.
    float Bob = 0;
    float Pulse = 0;
    float Period = 3;
  };

  Band(Flipbook picture, const Style& style) : _picture(std::move(picture)), _style(style) {}

  void Draw(Batcher& batcher) override;

 private:
  // The frame's copy for pixels of this size in the world; null until it is made. Once every frame
  // has its copy, the pages that they were made from are let go.
  const PixelCopies::Copy* CopyOn(int frame, Vec2 pixel, bool isKept) const;
  // Whether the copies that the batcher draws are kept once undrawn (`PixelCopies::Find`).
  static bool IsKept(const Batcher& batcher);
  // The copy that there is of the frame, for any other camera.
  const PixelCopies::Copy* CopyMade(int frame) const;

  Flipbook _picture;
  Style _style;
};

// Small things in the air: fireflies, embers, leaves, birds.
class Motes final : public Drawable {
 public:
  struct Style {
    std::string_view Picture;
    // In a stretch as wide as the widest view.
    int Count = 0;
    // They fade in and out near these heights.
    float Bottom = -6;
    float Top = 7;
    // As a band's.
    float Pace = 0.7f;
    Vec2 Velocity{};
    // How far each strays from its course.
    float Wander = 0.5f;
    // Degrees a second.
    float Spin = 0;
    // The share by which each dims now and then.
    float Twinkle = 0;
  };

  Motes(Flipbook picture, const Style& style) : _picture(std::move(picture)), _style(style) {}

  void Draw(Batcher& batcher) override;

 private:
  Flipbook _picture;
  Style _style;
};

}  // namespace zubo
