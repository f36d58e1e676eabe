#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "race/layers.h"
#include "race/level_art/level_art.h"
#include "race/level_art/ornament.h"
#include "race/level_art/terrain_order.h"

namespace zubo {
namespace {

Ornament& AddPiece(Object& object, std::string_view name, int order, Vec2 offset = {}) {
  return AddOrnament(object, Flipbook(fmt::format("hazards/{}", name)), SortingLayers::Terrain,
                     order, offset);
}

// Repeats a picture from one height of the object to another, scaled as a whole.
void AddColumn(Object& object, std::string_view name, int order, float from, float to,
               float scale = 1) {
  const Sprite sprite = Sprite::Named(fmt::format("hazards/{}", name));
  Object& column = object.AddChild("Column");
  column.SetLocalPosition({0, (from + to) / 2});
  column.SetLocalScale(scale);
  column.Add<SpriteRenderer>(sprite, order)
      .SetSize({sprite.WorldSize().x, std::abs(to - from) / scale}, SpriteRenderer::Fill::Tiled);
}

// `edge` is the height of the teeth, and `root` that of the far end.
void DressChin(Object& chin, std::string_view face, float width, float edge, float root) {
  constexpr float DrawnWidth = 3;
  // The pillar begins behind the face, clear of the gaps between the teeth.
  constexpr float PillarInset = 1;
  const float scale = width / DrawnWidth;
  AddColumn(chin, "jaw_pillar", TerrainOrder::Hazards,
            edge + Sign(root - edge) * PillarInset * scale, root, scale);
  AddPiece(chin, face, TerrainOrder::Hazards, {0, edge}).Scale = Vec2(scale);
}

}  // namespace

// Both kinds of bob are drawn with a radius of 1.
void LevelArt::DressPendulum(Object& pivot, Object& bob, const PendulumDefinition& pendulum) const {
  constexpr float BladeSpin = -420;
  AddColumn(pivot, "chain", TerrainOrder::Hazards, 0, -pendulum.Length);
  AddPiece(pivot, "pivot", TerrainOrder::Fittings);
  Ornament& head = AddPiece(bob, pendulum.IsBlade ? "blade" : "ball", TerrainOrder::Fittings);
  head.Scale = Vec2(pendulum.Radius);
  if (pendulum.IsBlade) head.Spin = BladeSpin;
}

// A wide fire is a row of flames, each about as wide as the picture.
void LevelArt::DressFire(Object& fire, Vec2 size) const {
  constexpr Vec2 DrawnSize{2, 2.5f};
  constexpr float LeadStep = 0.27f;
  const int count = std::max(1, RoundToInt(size.x / DrawnSize.x));
  const Vec2 each{size.x / static_cast<float>(count), size.y};
  for (int i = 0; i < count; ++i) {
    const float place = static_cast<float>(i) + 0.5f;
    Ornament& flame =
        AddPiece(fire, "fire", TerrainOrder::Fittings, {place * each.x - size.x / 2, 0});
    flame.Scale = each / DrawnSize;
    flame.Lead = place * LeadStep;
  }
}

SkeletonAnimation& LevelArt::DressFireJet(Object& jet) const {
  auto& flame = jet.Add<SkeletonAnimation>("fire_jet");
  flame.SortingOrder = TerrainOrder::Fittings;
  AddPiece(jet, "nozzle", TerrainOrder::Fittings);
  return flame;
}

void LevelArt::DressJaw(Object& lowerChin, const Rect& lowerShape, Object& upperChin,
                        const Rect& upperShape) const {
  DressChin(lowerChin, "jaw_lower", lowerShape.Width(), lowerShape.Max.y, lowerShape.Min.y);
  DressChin(upperChin, "jaw_upper", upperShape.Width(), upperShape.Min.y, upperShape.Max.y);
}

void LevelArt::DressSpear(Object& socket, Object& shaft, const SpearDefinition& spear) const {
  constexpr float HeadLength = 1;
  const float tip = (spear.Tip.y - spear.Base.y) / 2;
  const Vec2 facing{1, Sign(tip)};
  AddColumn(shaft, "spear_shaft", TerrainOrder::Shafts, -tip, tip - facing.y * HeadLength);
  AddPiece(shaft, "spear_head", TerrainOrder::Shafts, {0, tip}).Scale = facing;
  AddPiece(socket, "spear_socket", TerrainOrder::Fittings).Scale = facing;
}

// Bats doze in a haze that marks the area, on creepers that hang through it from the ceiling.
void LevelArt::DressBatRoost(Object& area, Vec2 size) const {
  constexpr Vec2 RoomForBat{1.6f, 1.5f};
  constexpr float Stagger = 0.35f;
  AddPiece(area, "roost_haze", TerrainOrder::Shafts).Scale = size;
  const Vec2i count = glm::max(Vec2i(size / RoomForBat), 1);
  const Vec2 cell = size / Vec2(count);
  for (int column = 0; column < count.x; ++column) {
    Object& creeper = area.AddChild("Creeper");
    creeper.SetLocalPosition({(static_cast<float>(column) + 0.5f) * cell.x - size.x / 2, 0});
    AddColumn(creeper, "roost_creeper", TerrainOrder::Shafts, cell.y / 2 - size.y / 2,
              LevelSpace::CeilingY - area.Position().y);
    for (int row = 0; row < count.y; ++row) {
      const float side = (row + column) % 2 == 0 ? 1 : -1;
      const float y = static_cast<float>(row + 1) * cell.y - size.y / 2 - Stagger;
      Ornament& bat = AddPiece(creeper, "roost_bat", TerrainOrder::Shafts, {0, y});
      bat.Scale = {side, 1};
      bat.Sway = 5;
      bat.Lead = static_cast<float>(row * count.x + column) * Stagger;
    }
  }
}

}  // namespace zubo
