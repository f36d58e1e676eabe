#include "race/level_art/level_art.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

// TODO(LevelArt): the episodes' own art in place of these plain shapes.
namespace zubo {
namespace {

constexpr Color Stone{0.45f, 0.4f, 0.35f, 1};
constexpr Color Water{0.2f, 0.5f, 0.9f, 1};
constexpr Color Gold{1, 0.85f, 0.1f, 1};
constexpr Color Deadly{0.9f, 0.2f, 0.15f, 1};

void Paint(Object& parent, const Rect& area, Color color) {
  Object& object = parent.AddChild("Shape");
  object.SetLocalPosition(area.Center());
  auto& sprite = object.Add<SpriteRenderer>(Sprite::White());
  sprite.SetSize(area.Size(), SpriteRenderer::Fill::Sliced);
  sprite.Tint = color;
}

}  // namespace

TextRenderer& LevelArt::DressEpisode(Object& design) const {
  Object& number = design.AddChild(fmt::format("{}Number", _episode));
  number.SetPosition({LevelSpace::StartMarkerX, 0});
  return number.Add<TextRenderer>();
}

void LevelArt::DressLevel(Object& root, const LevelDefinition& level) const {
  using namespace LevelSpace;
  const float left = level.Start.Min.x - Overhang;
  const float right = level.Finish.Max.x + Overhang;
  Paint(root, {{left, CeilingY}, {right, CeilingY + 2}}, Stone);
  Paint(root, {{left, WaterY - 2}, {right, WaterY}}, Water);
  Paint(root, level.Start, Stone);
  Paint(root, level.Finish, Stone);
}

void LevelArt::DressRock(Object& object, const RockDefinition& rock) const {
  auto& shape = object.Add<PolygonRenderer>();
  shape.SetShape(rock.Outline, {.Fill = Sprite::White(), .FillScale = 100, .Edges = {}});
  shape.Tint = rock.Kind == RockKind::Spikes || rock.Kind == RockKind::Thorns ? Deadly : Stone;
}

void LevelArt::DressBanana(Object& banana) const {
  Paint(banana, Rect::FromCenter({}, {0.6f, 0.6f}), Gold);
}

void LevelArt::DressPendulum(Object& /*pivot*/, Object& bob,
                             const PendulumDefinition& pendulum) const {
  Paint(bob, Rect::FromCenter({}, Vec2(pendulum.Radius * 2)), Deadly);
}

void LevelArt::DressFire(Object& fire, Vec2 size) const {
  Paint(fire, Rect::FromCenter({0, size.y / 2}, size), Deadly);
}

SkeletonAnimation& LevelArt::DressFireJet(Object& jet) const {
  Paint(jet.Child(0), Rect::FromCenter({}, FireJetDefinition::FlameSize), Deadly);
  return jet.Add<SkeletonAnimation>(
      SkeletonData::Parse("flame", "bone root -\nanimation animation 1\n"));
}

void LevelArt::DressJaw(Object& lowerChin, const Rect& lowerShape, Object& upperChin,
                        const Rect& upperShape) const {
  Paint(lowerChin, lowerShape, Gold);
  Paint(upperChin, upperShape, Gold);
}

void LevelArt::DressSpear(Object& /*socket*/, Object& shaft, const SpearDefinition& spear) const {
  Paint(shaft, Rect::FromCenter({}, {SpearDefinition::Width, Distance(spear.Base, spear.Tip)}),
        Deadly);
}

void LevelArt::DressBatRoost(Object& area, Vec2 size) const {
  Paint(area, Rect::FromCenter({}, size), {0, 0, 0, 0.2f});
}

}  // namespace zubo
