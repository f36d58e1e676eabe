/*
 * Builds the sprites and particle systems that the spells show. What belongs to a spell is added
 * as a child of its object and moves with it, while hits and blasts are placed as objects of their
 * own where a racer stands. The helpers at the top settle the sorting layer and the lifetime, so
 * the public functions mostly supply numbers. Nothing here keeps state between calls.
 */
#include "spells/effects/spell_looks.h"

#include "race/hazards/bats.h"
#include "race/layers.h"

namespace zubo::SpellLooks {
namespace {

constexpr Color Frost = Color::Hex(0xbfefff);
constexpr Color Violet = Color::Hex(0xd27bff);

// Gives a list of one, because the particle settings take several sprites to choose from;
// AddSprite takes the front of it.
std::vector<Sprite> Art(std::string_view name) {
  return {Sprite::Named(fmt::format("spells/{}", name))};
}

// Whatever is made here is drawn on the effects layer unless the caller changes it afterwards, as
// AddWake does.
ParticleSystem& AddParticles(Object& object, ParticleSettings settings) {
  auto& particles = object.Add<ParticleSystem>(std::move(settings));
  particles.SortingLayer = SortingLayers::Effects;
  return particles;
}

// For what trails a racer, and must not hide it.
ParticleSystem& AddWake(Object& parent, ParticleSettings settings) {
  // In world space the particles stay where they were emitted while the parent moves on, which is
  // what makes a wake. This overrides whatever the caller has set.
  settings.UsesWorldSpace = true;
  ParticleSystem& particles = AddParticles(parent.AddChild("Wake"), std::move(settings));
  particles.SortingLayer = SortingLayers::Racers - 1;
  return particles;
}

SpriteRenderer& AddSprite(Object& object, std::string_view name, int order = 0) {
  auto& renderer = object.Add<SpriteRenderer>(Art(name).front(), order);
  renderer.SortingLayer = SortingLayers::Effects;
  return renderer;
}

// The new object has no parent here, so it stays behind when the racer moves on.
Object& PlaceAt(const Object& racer, std::string name) {
  Object& object = Object::Create(std::move(name));
  object.SetPosition(racer.Position());
  return object;
}

// A spell's burst is seen a few times a race, if at all: its page goes with it, and the blast's
// wave, which grows past its own size, would otherwise hold its page with every level to the end
// of the race.
Object& Burst(const Object& racer, std::string name, ParticleSettings settings) {
  // These values replace the caller's. With a rate of 0 and no loop, the particles come from the
  // caller's Burst count alone, and the object removes itself once they are done.
  settings.Duration = 0.1f;
  settings.Loops = false;
  settings.Rate = 0;
  settings.DestroysObjectWhenDone = true;
  settings.LetsPagesGoWhenDone = true;
  return AddParticles(PlaceAt(racer, std::move(name)), std::move(settings)).Host();
}

}  // namespace

// Streaks leave at 180 degrees, to the left, and so behind a racer that swings to the right. At 80
// a second, living 0.43 s on average, about 34 are alive at a time.
ParticleSystem& AddSpeedTrail(Object& spell) {
  return AddWake(spell,
                 {.Sprites = Art("streak"),
                  .PlaysOnEnable = false,
                  .Rate = 80,
                  .Area = {0.4f, 1},
                  .Direction = 180,
                  .Lifetime = {0.3f, 0.55f},
                  .Speed = {3, 7},
                  .Size = {1, 1.8f},
                  .StartColors = {Color::Hex(0xbff900), Color::Hex(0xfff37a), Color::White()},
                  .EndScale = 0.3f});
}

// The radius of 0.85 to 1 keeps the sparkles in a ring near the bubble's edge, clear of the racer
// in the middle.
ParticleSystem& AddShieldSparkles(Object& spell) {
  return AddParticles(spell.AddChild("Sparkles"),
                      {.Sprites = Art("sparkle"),
                       .PlaysOnEnable = false,
                       .Rate = 12,
                       .Radius = {0.85f, 1},
                       .Lifetime = 0.6f,
                       .Speed = 0.3f,
                       .Size = {0.2f, 0.4f},
                       .Spin = {-120, 120},
                       .StartColors = {Color::Hex(0xffe04a), Color::White()},
                       .FadeIn = 0.3f});
}

// Unlike the speed trail and the sparkles, this does not switch off playing on enable. The
// directions from 60 to 120 degrees make the aura rise.
ParticleSystem& AddGhostAura(Object& spell) {
  return AddWake(spell, {.Rate = 45,
                         .Area = {0.6f, 0.8f},
                         .Direction = {60, 120},
                         .Lifetime = {0.5f, 0.9f},
                         .Speed = {0.3f, 1},
                         .Size = {0.9f, 1.6f},
                         .StartColors = {Color::Hex(0x8dffd8, 0.9f), Color::Hex(0x4fd6b4, 0.8f),
                                         Color::Hex(0xffffff, 0.8f)},
                         .EndScale = 0.2f,
                         .FadeOut = 0.8f});
}

// The directions cover the upper half circle and 10 degrees more on either side; gravity then
// bends the sparks down.
ParticleSystem& AddSparks(Object& boltEnd) {
  ParticleSystem& sparks =
      AddParticles(boltEnd, {.Sprites = Art("sparkle"),
                             .UsesWorldSpace = true,
                             .Rate = 50,
                             .Direction = {-10, 190},
                             .Lifetime = {0.2f, 0.4f},
                             .Speed = {2, 5},
                             .Size = {0.2f, 0.5f},
                             .StartColors = {Color::Hex(0xffe04a), Color::White()},
                             .Gravity = {0, -10}});
  // The system itself is left to play, and StormCloud switches the emission on only while a bolt
  // shows.
  sparks.IsEmissionEnabled = false;
  return sparks;
}

SpriteRenderer& AddBubble(Object& spell) {
  Object& bubble = spell.AddChild("Bubble");
  bubble.SetLocalScale({1.04f, 0.96f});
  // Swings between wide and tall, 0.45 s each way. Width times height is 0.9984 at both ends, so
  // the bubble seems to wobble and not to grow.
  Tween::Scale(bubble, Vec2(0.96f, 1.04f), 0.45f).Ease(Ease::InOutSine).PingPong();
  return AddSprite(bubble, "bubble");
}

void DressBat(Object& bat) {
  Object& wings = bat.AddChild("Wings");
  AddSprite(wings, "bat_wings");
  // Order 1 puts the body in front of the wings, which have order 0.
  AddSprite(bat.AddChild("Body"), "bat_body", 1);
  auto& flapping = bat.Add<BatScript>();
  flapping.Wings = wings;
  // Each at its own pace, which needs no random draw.
  flapping.WingSpeed = 11 + bat.LocalPosition().x + bat.LocalPosition().y / 2;
}

// The block is returned because the caller has to move it, turn it and destroy it; unlike a burst,
// it has no end of its own.
Object& AddIceBlock(const Object& racer) {
  Object& block = PlaceAt(racer, "IceBlock");
  // Large enough to be seen in the few frames that it flies.
  block.SetLocalScale(1.6f);
  AddSprite(block, "ice_comet");
  AddWake(block, {.Sprites = Art("snowflake"),
                  .Rate = 90,
                  .Area = {0.6f, 0.5f},
                  .Lifetime = 0.4f,
                  .Size = {0.2f, 0.45f},
                  .Spin = {-200, 200}});
  return block;
}

// Sprays within 30 degrees to either side of the given angle: for 90, between 60 and 120. The drag
// slows the flakes soon after they leave.
void ShowIceMuzzle(const Object& racer, float degrees) {
  Burst(racer, "IceMuzzle",
        {.Sprites = Art("snowflake"),
         .Burst = 12,
         .Direction = {degrees - 30, degrees + 30},
         .Lifetime = 0.35f,
         .Speed = {3, 9},
         .Size = {0.25f, 0.5f},
         .Drag = 4});
}

// Shards and snowflakes share one burst of 22. No direction is given, as the hit has no side that
// the flakes should favour.
void ShowIceBurst(const Object& racer) {
  Burst(racer, "IceBurst",
        {.Sprites = {Art("shard").front(), Art("snowflake").front()},
         .Burst = 22,
         .Lifetime = {0.4f, 0.7f},
         .Speed = {3, 8},
         .Size = {0.25f, 0.55f},
         .Rotation = {0, 360},
         .Spin = {-400, 400},
         .StartColors = {Frost, Color::White()},
         .Gravity = {0, -9},
         .Drag = 2});
}

void ShowBlast(const Object& racer, float radius) {
  // Three rings of different reach, so that the wave has a front and a wake.
  for (const float share : {1.0f, 0.65f, 0.35f}) {
    // The end scale is a diameter, hence the 2. A radius of 12 gives rings that grow to 24, 15.6
    // and 8.4, all in the same half second, so the widest runs ahead.
    Burst(racer, "Blast",
          {.Sprites = Art("wave"),
           .Burst = 1,
           .Lifetime = 0.5f,
           .Speed = 0,
           .Size = 1,
           .StartColors = {Violet},
           .EndScale = 2 * radius * share,
           .FadeOut = 0.7f});
  }
}

// The art is looked up by the spell's name, and tested first, so that a spell without an icon
// gives an empty sprite.
Sprite Icon(SpellId spell) {
  const std::string name = "spell_icons/" + NameOf(spell);
  return Sprite::Exists(name) ? Sprite::Named(name) : Sprite();
}

}  // namespace zubo::SpellLooks
