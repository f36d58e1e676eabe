#include "race/level_art/episode_look.h"

namespace zubo {
namespace {

// The width of the large pictures, which those that belong in them must keep to.
constexpr float Panorama = 32;

EpisodeLook River() {
  constexpr float CliffPace = 0.16f;
  return {
      .Atlas = "river",
      .SkyStops = {{8, Color::Hex(0x3fb4f2)},
                   {2.5f, Color::Hex(0x9fe4f7)},
                   {-2, Color::Hex(0xf6fbd8)},
                   {-8, Color::Hex(0xf6fbd8)}},
      .Distance = {{.Picture = "sun", .Pace = 0, .Spacing = 2 * Panorama},
                   {.Picture = "clouds", .Pace = 0.03f, .Drift = -0.12f},
                   {.Picture = "peaks", .Pace = 0.07f},
                   {.Picture = "cliffs", .Pace = CliffPace},
                   {.Picture = "waterfall", .Pace = CliffPace, .Spacing = Panorama},
                   {.Picture = "jungle", .Pace = 0.36f},
                   {.Picture = "canopy", .Pace = 0.6f}},
      .Life = {{.Picture = "bird",
                .Count = 5,
                .Bottom = 0.5f,
                .Top = 5.5f,
                .Pace = 0.2f,
                .Velocity = {1.1f, 0},
                .Wander = 0.3f},
               {.Picture = "leaf", .Count = 12, .Velocity = {-0.6f, -0.8f}, .Spin = 70},
               {.Picture = "butterfly",
                .Count = 6,
                .Bottom = -5.5f,
                .Top = -1.5f,
                .Velocity = {0.3f, 0},
                .Wander = 0.8f}},
      .Current = 1.2f,
      .RockShade = Color::Hex(0x4a2238, 0.45f),
      .RockLight = Color::Hex(0xfff0c4, 0.55f),
      .RockLine = Color::Hex(0x3a2220),
  };
}

}  // namespace

const EpisodeLook& EpisodeLook::Of(EpisodeType /*episode*/) {
  static const EpisodeLook look = River();
  return look;
}

}  // namespace zubo
