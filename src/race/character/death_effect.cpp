/*
 * Builds each death's effect out of short particle bursts laid over one another. The reason for
 * the death picks a recipe, and the recipe makes one or more pieces, each with its own sprite,
 * motion and colours. All of them go through one helper that forces the settings of a single burst
 * and gives the piece its own object. Nothing is kept between calls, so several deaths can show at
 * the same time.
 */
#include "race/character/death_effect.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "race/layers.h"

namespace zubo::DeathEffect {
namespace {

// The deep tone is used only for drops; the light one also colours the ring and the spray.
struct WaterTones {
  Color Deep;
  Color Light;
};

// An episode without a case of its own gets the blue water.
WaterTones WaterOf(EpisodeType episode) {
  switch (episode) {
    case EpisodeType::Swamp: return {Color::Hex(0x7cc43a), Color::Hex(0xd4f27a)};
    case EpisodeType::Volcano: return {Color::Hex(0xff6a1a), Color::Hex(0xffd04a)};
    case EpisodeType::Horror: return {Color::Hex(0x6f62c8), Color::Hex(0xbcb2ff)};
    case EpisodeType::Temple: return {Color::Hex(0x22b8b0), Color::Hex(0x9ff0e4)};
    default: return {Color::Hex(0x2f9be8), Color::Hex(0xa8e6ff)};
  }
}

std::vector<Sprite> Art(std::string_view name) {
  return {Sprite::Named(fmt::format("racer/mishaps/{}", name))};
}

// The ring and the smoke spread past their own size, so that their page is held with every level
// while they show, and they show only as a racer falls: their page goes with each burst of them,
// rather than stand from the first fall to the end of the race. The specks' page stays, since the
// glows that spells hold on the racers share it.
bool Spreads(const ParticleSettings& settings) {
  // The ring stands for the whole page: a sprite counts as spreading when it lies on the same
  // page. An empty list must be ruled out first, because a test of all its sprites would pass, and
  // a flash, which names none, would count too.
  const TexturePtr page = Sprite::Named("racer/mishaps/ring").Page();
  return !settings.Sprites.empty() &&
         std::ranges::all_of(settings.Sprites,
                             [&](const Sprite& sprite) { return sprite.Page() == page; });
}

// One burst, on an object of its own that goes when its particles have.
ParticleSystem& Piece(Vec2 at, ParticleSettings settings, Vec2 scale = {1, 1}) {
  // These override whatever the recipe passed. With a rate of 0 and no loop, the burst is all that
  // is emitted, so the piece can come to its end.
  settings.Duration = 0.05f;
  settings.Loops = false;
  settings.Rate = 0;
  settings.DestroysObjectWhenDone = true;
  // Has to be worked out before the settings are moved into the particle system below.
  settings.LetsPagesGoWhenDone = Spreads(settings);
  Object& object = Object::Create(std::string(PieceName));
  object.SetPosition(at);
  object.SetLocalScale(scale);
  auto& particles = object.Add<ParticleSystem>(std::move(settings));
  particles.SortingLayer = SortingLayers::Effects;
  return particles;
}

// Names no sprite and has no speed, so it is a single glow that swells in place and is gone after
// 0.22 seconds.
void Flash(Vec2 at, Color color, float size) {
  Piece(at, {.IsAdditive = true,
             .Burst = 1,
             .Direction = 0,
             .Lifetime = 0.22f,
             .Speed = 0,
             .Size = size,
             .StartColors = {color},
             .EndScale = 1.6f,
             .FadeOut = 0.8f});
}

// A flattened ring that spreads on the surface.
void Ripple(Vec2 at, Color color) {
  // The two rings draw their lifetimes and sizes from ranges, so they need not spread in step. The
  // object's scale of 0.3 in height is what flattens them.
  Piece(at,
        {.Sprites = Art("ring"),
         .Burst = 2,
         .Direction = 0,
         .Lifetime = {0.45f, 0.7f},
         .Speed = 0,
         .Size = {1.2f, 1.8f},
         .StartColors = {color},
         .EndScale = 2.6f,
         .FadeOut = 0.7f},
        {1, 0.3f});
}

void Splash(Vec2 at, EpisodeType episode) {
  const WaterTones water = WaterOf(episode);
  Ripple(at, water.Light);
  // Gravity turns the drops within their lifetime: one thrown straight up at 16 stops after 16 /
  // 32 = 0.5 seconds, about 4 units up, and then falls until it fades.
  Piece(at, {.Sprites = Art("drop"),
             .Burst = 30,
             .Area = {1, 0.2f},
             .Direction = {50, 130},
             .Lifetime = {0.6f, 0.95f},
             .Speed = {9, 16},
             .Size = {0.35f, 0.6f},
             .Rotation = {-25, 25},
             .StartColors = {water.Deep, water.Light, Color::White()},
             .Gravity = {0, -32},
             .EndScale = 0.6f,
             .FadeOut = 0.3f});
  // Low spray that hugs the surface: it starts slowly, and drag soon stops it.
  Piece(at, {.Sprites = Art("puff"),
             .Burst = 4,
             .Area = {1.4f, 0.1f},
             .Direction = {80, 100},
             .Lifetime = {0.35f, 0.5f},
             .Speed = {1, 2},
             .Size = {0.6f, 0.9f},
             .Spin = {-40, 40},
             .StartColors = {water.Light, Color::White()},
             .Drag = 3,
             .EndScale = 1.5f});
  // Lava smokes as well as splashing. This smoke lives for up to 1.1 seconds, so it can outlast
  // the drops, which end by 0.95.
  if (episode == EpisodeType::Volcano) {
    Piece(at, {.Sprites = Art("puff"),
               .Burst = 6,
               .Area = {1, 0.2f},
               .Direction = {75, 105},
               .Lifetime = {0.8f, 1.1f},
               .Speed = {2, 4},
               .Size = {1, 1.5f},
               .Spin = {-50, 50},
               .StartColors = {Color::Hex(0x5a5058), Color::Hex(0x8c8088)},
               .Drag = 1.5f,
               .EndScale = 1.8f,
               .FadeIn = 0.1f});
  }
}

void Burn(Vec2 at) {
  Flash(at, Color::Hex(0xff9a2a), 3.5f);
  // Dark smoke drifts up and outlives both the flash and the embers; the fade-in keeps it from
  // popping up at full strength over the flash.
  Piece(at, {.Sprites = Art("puff"),
             .Burst = 9,
             .Area = {0.8f, 0.8f},
             .Direction = {70, 110},
             .Lifetime = {0.7f, 1.1f},
             .Speed = {1.5f, 3.5f},
             .Size = {0.9f, 1.5f},
             .Spin = {-60, 60},
             .StartColors = {Color::Hex(0x4a4048), Color::Hex(0x7a7078)},
             .Drag = 1,
             .EndScale = 1.9f,
             .FadeIn = 0.1f});
  // Gravity points up here, so embers keep rising while drag takes away their first speed.
  Piece(at, {.Sprites = Art("ember"),
             .Burst = 16,
             .Area = {0.8f, 0.8f},
             .Direction = {30, 150},
             .Lifetime = {0.4f, 0.8f},
             .Speed = {3, 7},
             .Size = {0.22f, 0.4f},
             .StartColors = {Color::Hex(0xff7a1a), Color::Hex(0xffc83a), Color::Hex(0xffee8a)},
             .Gravity = {0, 4},
             .Drag = 2,
             .EndScale = 0.3f});
}

// Stars about the head and bits of what was hit: a blow from a block, a jaw or a pendulum.
void Impact(Vec2 at, int stars, float ringSize) {
  // The ring grows to 2.5 times its size: 1.2 for a block ends at 3, and 1.6 for a pendulum at 4.
  Piece(at, {.Sprites = Art("ring"),
             .Burst = 1,
             .Direction = 0,
             .Lifetime = 0.3f,
             .Speed = 0,
             .Size = ringSize,
             .StartColors = {Color::White()},
             .EndScale = 2.5f,
             .FadeOut = 0.8f});
  // Stars have strong drag and no gravity, so they leap out and then hang around the spot.
  Piece(at, {.Sprites = Art("star"),
             .Burst = stars,
             .Direction = {0, 360},
             .Lifetime = {0.55f, 0.8f},
             .Speed = {4, 8},
             .Size = {0.45f, 0.7f},
             .Spin = {-320, 320},
             .StartColors = {Color::Hex(0xffe04a), Color::Hex(0xffc21f)},
             .Drag = 4,
             .EndScale = 0.4f});
  // Pebbles start upwards and have weight, so they drop away while the stars hang.
  Piece(at, {.Sprites = Art("pebble"),
             .Burst = 10,
             .Direction = {20, 160},
             .Lifetime = {0.5f, 0.8f},
             .Speed = {4, 9},
             .Size = {0.2f, 0.38f},
             .Spin = {-400, 400},
             .StartColors = {Color::Hex(0xb09a86), Color::Hex(0x8a7a70)},
             .Gravity = {0, -28}});
}

// Smoke where the racer was, for a fall with no other mark: the clock, or a racer far away.
void Poof(Vec2 at) {
  // Leaves in all directions and slows quickly, which makes a round cloud instead of a rising
  // column.
  Piece(at, {.Sprites = Art("puff"),
             .Burst = 10,
             .Area = {0.6f, 0.6f},
             .Direction = {0, 360},
             .Lifetime = {0.5f, 0.8f},
             .Speed = {2, 4},
             .Size = {0.8f, 1.3f},
             .Spin = {-60, 60},
             .StartColors = {Color::Hex(0xf4eef8), Color::Hex(0xcfc6d8)},
             .Drag = 3,
             .EndScale = 1.6f});
}

void Shock(Vec2 at) {
  Flash(at, Color::Hex(0xfff08a), 4);
  // Additive stars are faster and shorter-lived than those of a blow, so they read as sparks.
  Piece(at, {.Sprites = Art("star"),
             .IsAdditive = true,
             .Burst = 14,
             .Direction = {0, 360},
             .Lifetime = {0.3f, 0.55f},
             .Speed = {5, 11},
             .Size = {0.25f, 0.45f},
             .Spin = {-400, 400},
             .StartColors = {Color::Hex(0xfff37a), Color::White()},
             .Drag = 5});
  Poof(at);
}

}  // namespace

// The episode matters only for water; the other recipes look the same in every level.
void Show(DeathReason reason, Vec2 at, EpisodeType episode) {
  switch (reason) {
    case DeathReason::Water: return Splash(at, episode);
    case DeathReason::Fire: return Burn(at);
    case DeathReason::Block: return Impact(at, 6, 1.2f);
    case DeathReason::Pendulum: return Impact(at, 9, 1.6f);
    case DeathReason::Spell: return Shock(at);
    // Running out of time shows smoke and a small blow with 4 stars.
    case DeathReason::Time: Poof(at); return Impact(at, 4, 0.8f);
    // Any other reason, an unknown one included, still leaves smoke.
    default: return Poof(at);
  }
}

}  // namespace zubo::DeathEffect
