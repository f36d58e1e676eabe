/*
 * Describes how five episodes look and hands out the look of a given one. A builder for each fills
 * in the atlas name, the sky, the repeated pictures of the distance, the small things in the air
 * and the colours of the rock. `EpisodeLook::Of` runs the builders once and then picks by the
 * episode's place after River. In each look the distance is listed by pace, which never falls from
 * one entry to the next.
 */
#include "race/level_art/episode_look.h"

#include <array>

namespace zubo {
namespace {

// The width of the large pictures, which those that belong in them must keep to.
constexpr float Panorama = 32;

EpisodeLook River() {
  // The cliffs and the waterfall share a pace, or the water would slide off its cliff. With the
  // camera 10 units past `Band::HomeX`, both have moved back 1.6 units across the view; at a pace
  // of 0.2 the waterfall would have moved 2. It also repeats once every `Panorama`, as the cliffs
  // do, and neither drifts.
  constexpr float CliffPace = 0.16f;
  // The stops run from the top down, and a `Sky` paints nothing above the first or below the last.
  // Halfway between 8 and 2.5, at 5.25, the two shades mix evenly. The equal shades at -2 and -8
  // keep the bottom flat.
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

EpisodeLook Swamp() {
  // The mist's `Pulse` of 0.3 takes its opacity from 1 down to 0.7 and back in each 7 seconds,
  // while its drift carries it about one unit.
  return {
      .Atlas = "swamp",
      .SkyStops = {{8, Color::Hex(0x3d7a70)},
                   {3, Color::Hex(0x8fbf9a)},
                   {-2, Color::Hex(0xe4ecba)},
                   {-8, Color::Hex(0xe4ecba)}},
      .Distance = {{.Picture = "sun", .Pace = 0, .Spacing = 2 * Panorama},
                   {.Picture = "treeline", .Pace = 0.07f},
                   {.Picture = "willows", .Pace = 0.18f},
                   {.Picture = "mist", .Pace = 0.26f, .Drift = 0.15f, .Pulse = 0.3f, .Period = 7},
                   {.Picture = "marsh", .Pace = 0.38f},
                   {.Picture = "canopy", .Pace = 0.6f}},
      .Life = {{.Picture = "firefly",
                .Count = 16,
                .Bottom = -5.5f,
                .Top = 3,
                .Velocity = {0.15f, 0.05f},
                .Wander = 0.9f,
                .Twinkle = 0.85f},
               {.Picture = "dragonfly",
                .Count = 3,
                .Bottom = -4,
                .Top = 2,
                .Velocity = {1.4f, 0},
                .Wander = 0.6f},
               {.Picture = "wisp", .Count = 5, .Bottom = -5, .Top = -1, .Velocity = {0.25f, 0}}},
      .Current = 0.4f,
      .RockShade = Color::Hex(0x1f3a2a, 0.45f),
      .RockLight = Color::Hex(0xeef5c0, 0.45f),
      .RockLine = Color::Hex(0x263222),
  };
}

EpisodeLook Volcano() {
  // Holds the lavafall to its crags. The plume and the cone are matched in the same way, by equal
  // pace and spacing.
  constexpr float CragPace = 0.1f;
  // Embers rise at 1.1 times a nearness of 0.6 to 1.2, so they cross the default 13 units of
  // height in roughly 10 to 20 seconds. They fade at both ends, which hides the jump back.
  return {
      .Atlas = "volcano",
      .SkyStops = {{8, Color::Hex(0x4a1430)},
                   {3, Color::Hex(0xa8323a)},
                   {-2, Color::Hex(0xf2843e)},
                   {-8, Color::Hex(0xffc062)}},
      .Distance = {{.Picture = "plume", .Pace = 0.03f, .Spacing = 2 * Panorama},
                   {.Picture = "cone", .Pace = 0.03f, .Spacing = 2 * Panorama},
                   {.Picture = "smoke", .Pace = 0.05f, .Drift = -0.2f},
                   {.Picture = "crags", .Pace = CragPace},
                   {.Picture = "lavafall", .Pace = CragPace, .Spacing = Panorama},
                   {.Picture = "haze", .Pace = 0.2f, .Drift = 0.2f, .Pulse = 0.3f, .Period = 5},
                   {.Picture = "spires", .Pace = 0.34f},
                   {.Picture = "boulders", .Pace = 0.55f}},
      .Life = {{.Picture = "ember",
                .Count = 22,
                .Pace = 0.8f,
                .Velocity = {0.3f, 1.1f},
                .Wander = 0.6f,
                .Twinkle = 0.6f},
               {.Picture = "ash", .Count = 10, .Velocity = {-0.5f, -0.4f}, .Spin = 90}},
      .Current = 0.3f,
      .RockShade = Color::Hex(0x1a0610, 0.5f),
      .RockLight = Color::Hex(0xffb070, 0.45f),
      .RockLine = Color::Hex(0x24121a),
      .RockRounding = 0.3f,
  };
}

EpisodeLook Horror() {
  // Bats fly at about 1 to 1.9 units a second, so one comes round the 42 units of the mote field
  // in roughly 22 to 44 seconds.
  return {
      .Atlas = "horror",
      .SkyStops = {{8, Color::Hex(0x120c34)},
                   {3, Color::Hex(0x2e2470)},
                   {-2, Color::Hex(0x6a52a8)},
                   {-8, Color::Hex(0x8a70c0)}},
      .Distance = {{.Picture = "moon", .Pace = 0, .Spacing = 2 * Panorama},
                   {.Picture = "clouds", .Pace = 0.03f, .Drift = -0.1f},
                   {.Picture = "hill", .Pace = 0.07f},
                   {.Picture = "graveyard", .Pace = 0.2f},
                   {.Picture = "fog", .Pace = 0.3f, .Drift = 0.25f, .Pulse = 0.35f, .Period = 6},
                   {.Picture = "woods", .Pace = 0.55f}},
      .Life = {{.Picture = "wisp",
                .Count = 9,
                .Bottom = -5,
                .Top = 2,
                .Velocity = {0.2f, 0.1f},
                .Wander = 1.2f,
                .Twinkle = 0.7f},
               {.Picture = "ghost",
                .Count = 2,
                .Bottom = -4,
                .Top = 3,
                .Pace = 0.45f,
                .Velocity = {-0.5f, 0},
                .Wander = 0.9f,
                .Twinkle = 0.3f},
               {.Picture = "bat",
                .Count = 5,
                .Bottom = 1,
                .Top = 6,
                .Pace = 0.3f,
                .Velocity = {1.6f, 0},
                .Wander = 0.5f}},
      .Current = 0.6f,
      .RockShade = Color::Hex(0x120a30, 0.5f),
      .RockLight = Color::Hex(0xd8d0ff, 0.4f),
      .RockLine = Color::Hex(0x1c1438),
  };
}

EpisodeLook Temple() {
  // Shared so that the torches stay on the ruins. Their spacing of 8 must divide the ruins' 32, or
  // each repeat would have them in other places. As it is, four pivots fall in each repeat, at 4,
  // 12, 20 and 28 from its left end.
  constexpr float RuinPace = 0.2f;
  return {
      .Atlas = "temple",
      .SkyStops = {{8, Color::Hex(0xf08a3a)},
                   {3, Color::Hex(0xffc46a)},
                   {-2, Color::Hex(0xfff0c4)},
                   {-8, Color::Hex(0xfff0c4)}},
      .Distance = {{.Picture = "sun", .Pace = 0, .Spacing = 2 * Panorama},
                   {.Picture = "clouds", .Pace = 0.03f, .Drift = -0.08f},
                   {.Picture = "pyramids", .Pace = 0.07f},
                   {.Picture = "ruins", .Pace = RuinPace},
                   {.Picture = "torches", .Pace = RuinPace, .Spacing = Panorama / 4},
                   {.Picture = "jungle", .Pace = 0.45f},
                   {.Picture = "canopy", .Pace = 0.6f}},
      .Life = {{.Picture = "mote",
                .Count = 12,
                .Velocity = {0.2f, 0.15f},
                .Wander = 0.7f,
                .Twinkle = 0.6f},
               {.Picture = "parrot",
                .Count = 3,
                .Bottom = 1,
                .Top = 5.5f,
                .Pace = 0.25f,
                .Velocity = {1.3f, 0},
                .Wander = 0.3f},
               {.Picture = "butterfly",
                .Count = 5,
                .Bottom = -5.5f,
                .Top = -1.5f,
                .Velocity = {0.3f, 0},
                .Wander = 0.8f}},
      .Current = 1,
      .RockShade = Color::Hex(0x5a2a10, 0.4f),
      .RockLight = Color::Hex(0xfff4d0, 0.55f),
      .RockLine = Color::Hex(0x4a2a14),
      .RockRounding = 0.25f,
  };
}

}  // namespace

const EpisodeLook& EpisodeLook::Of(EpisodeType episode) {
  // Built at the first call and kept until the program ends, so the references handed out stay
  // valid. The order must follow that of the enum.
  static const std::array looks{River(), Swamp(), Volcano(), Horror(), Temple()};
  // River gives 0 and the value after it gives 1. A value below River wraps round to a huge
  // unsigned number, so the one bound check catches both ends, and River's look stands in.
  const auto index = static_cast<size_t>(episode) - static_cast<size_t>(EpisodeType::River);
  return index < looks.size() ? looks[index] : looks[0];
}

}  // namespace zubo
