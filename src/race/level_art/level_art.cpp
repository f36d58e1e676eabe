/*
 * Dresses game objects in pictures of the episode's look, and adds the scenery that belongs to no
 * single object. Sky, bands and motes go through AddSorted, while rocks of every kind end up in
 * AddLump as a filled polygon with a relief. The look chosen at construction reaches the calls
 * through Picture, which finds names in that episode's atlas. DressLevel has to follow DressRock
 * for the level's rocks, because it gathers those already built into one held picture.
 */
#include "race/level_art/level_art.h"

#include "engine/render/held_picture.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/text_renderer.h"
#include "race/layers.h"
#include "race/level_art/episode_look.h"
#include "race/level_art/ornament.h"
#include "race/level_art/rock_relief.h"
#include "race/level_art/terrain_order.h"

namespace zubo {
namespace {

using namespace LevelSpace;

// Orders within the background. The layers of the distance count up from 0.
constexpr int LifeOrder = 20;
constexpr int ShoreOrder = 21;
constexpr int PropOrder = 22;
constexpr int SignOrder = 23;

constexpr Vec2 SignFoot{-30.9f, StartTop};
constexpr Vec2 NumberOnSign{-0.1f, 1.85f};
constexpr float GateInset = 2.6f;
// A racer is wholly behind the front of the home before it is hidden.
constexpr float DoorInset = WalkLength - 1.2f;
constexpr float PlatformFoot = WaterY - 1.5f;

template <class T, class... Arguments>
void AddSorted(Object& object, int layer, int order, Arguments&&... arguments) {
  T& drawable = object.Add<T>(std::forward<Arguments>(arguments)...);
  drawable.SortingLayer = layer;
  drawable.SortingOrder = order;
}

// Builds a rock from two drawables with the same outline and order. The sequence matters: the page
// is read from the fill before `body` is moved away, and SetShape gets the outline before the
// relief takes it over.
void AddLump(Object& object, std::vector<Vec2> outline, int order, PolygonRenderer::Style body,
             RockRelief::Style relief) {
  body.FillOffset = object.Position();
  relief.Page = body.Fill.Page();
  auto& polygon = object.Add<PolygonRenderer>();
  polygon.SetShape(outline, std::move(body));
  polygon.SortingOrder = order;
  AddSorted<RockRelief>(object, SortingLayers::Terrain, order, std::move(outline),
                        std::move(relief));
}

// What kills at a touch looks the same in every episode: red, and bristling.
void AddDeadlyRock(Object& object, const RockDefinition& rock) {
  const bool isThorns = rock.Kind == RockKind::Thorns;
  const std::string name = isThorns ? "hazards/thorns" : "hazards/spikes";
  AddLump(object, isThorns ? RoundCorners(rock.Outline, 0.5f) : rock.Outline,
          TerrainOrder::DeadlyRocks,
          {.Fill = Sprite::Named(name), .Edges = {{.Strip = Sprite::Named(name + "_edge")}}},
          {.Shade = Color::Hex(0x30062c, 0.45f),
           .Light = Color::Hex(0xffc9b0, isThorns ? 0.25f : 0.7f),
           .Line = Color::Hex(0x2c0a18),
           .Cap = {}});
}

// A rock's outline, shading and growth are many triangles, which a software driver draws at twice
// the cost of an upright picture; and rocks never move. They are drawn from pictures of them.
void HoldRocks(Object& root, Object& scenery) {
  auto& picture = scenery.AddChild("Rocks").Add<HeldPicture>();
  picture.SortingLayer = SortingLayers::Terrain;
  picture.SortingOrder = TerrainOrder::Rocks;
  // Rocks dressed after this are not held. The search starts at the root, of which the scenery is
  // a child, so it also finds the two platforms.
  for (PolygonRenderer* body : root.FindAllInChildren<PolygonRenderer>(Search::All)) {
    picture.Hold(*body);
  }
  for (RockRelief* relief : root.FindAllInChildren<RockRelief>(Search::All)) picture.Hold(*relief);
}

}  // namespace

// The look is kept by reference and so must outlive this object. The banana's frames are looked up
// once here and copied for each banana.
LevelArt::LevelArt(EpisodeType episode)
    : _look(EpisodeLook::Of(episode)), _banana("scenery/banana") {}

TextRenderer& LevelArt::DressEpisode(Object& design) const {
  constexpr int Layer = SortingLayers::Background;
  int order = 0;
  // The sky takes order 0 and the bands 1 upwards, so up to 19 bands stay below the life at 20.
  AddSorted<Sky>(design, Layer, order++, _look.SkyStops);
  for (const Band::Style& band : _look.Distance) {
    AddSorted<Band>(design, Layer, order++, Picture(band.Picture), band);
  }
  for (const Motes::Style& motes : _look.Life) {
    AddSorted<Motes>(design, Layer, LifeOrder, Picture(motes.Picture), motes);
  }

  AddOrnament(design, Picture("sign"), Layer, SignOrder, SignFoot);
  Object& number = design.AddChild("LevelNumber");
  number.SetPosition(SignFoot + NumberOnSign);
  auto& text = number.Add<TextRenderer>("", TextStyle{.Size = 125,
                                                      .Fill = Color::Hex(0xfff6d8),
                                                      .OutlineWidth = 11,
                                                      .OutlineColor = _look.RockLine});
  text.SortingLayer = Layer;
  text.SortingOrder = SignOrder;
  return text;
}

void LevelArt::DressLevel(Object& root, const LevelDefinition& level) const {
  constexpr int Layer = SortingLayers::Background;
  Object& scenery = root.AddChild("Scenery");
  AddCeilingAndWater(scenery);
  AddPlatform(scenery, level.Start);
  AddPlatform(scenery, level.Finish);
  AddOrnament(scenery, Picture("camp"), Layer, PropOrder, {StartMarkerX, level.Start.Max.y});

  // Turns a distance from the finish's left edge into a point on its top: the gate stands 2.6
  // units in.
  const auto onFinish = [&](float x) { return Vec2(level.Finish.Min.x + x, level.Finish.Max.y); };
  AddOrnament(scenery, Picture("camp"), Layer, PropOrder, onFinish(WalkLength / 2));
  AddOrnament(scenery, Picture("gate"), Layer, PropOrder, onFinish(GateInset));
  AddOrnament(scenery, Flipbook("scenery/banner"), Layer, SignOrder, onFinish(GateInset));
  AddOrnament(scenery, Picture("home"), Layer, PropOrder, onFinish(DoorInset));
  AddOrnament(scenery, Picture("home_front"), SortingLayers::Effects, 0, onFinish(DoorInset));
  HoldRocks(root, scenery);
}

void LevelArt::DressRock(Object& object, const RockDefinition& rock) const {
  if (rock.Kind == RockKind::Spikes || rock.Kind == RockKind::Thorns) {
    AddDeadlyRock(object, rock);
  } else {
    AddStone(object, rock.Outline);
  }
}

// A wave runs along a row of them.
void LevelArt::DressBanana(Object& banana) const {
  constexpr float WaveSpeed = 9;
  Ornament& picture = AddOrnament(banana, _banana, SortingLayers::Collectables);
  picture.Bob = 0.08f;
  picture.Sway = 8;
  picture.Period = 1.6f;
  // A banana 9 units further right runs one second later, so the wave travels right with 9 * 1.6 =
  // 14.4 units between crests. The 100 keeps the lead positive up to x = 900; on negative time
  // FrameAt would play the frames backwards.
  picture.Lead = 100 - banana.Position().x / WaveSpeed;
}

Flipbook LevelArt::Picture(std::string_view name) const {
  return Flipbook(fmt::format("{}/{}", _look.Atlas, name));
}

void LevelArt::AddCeilingAndWater(Object& root) const {
  using namespace SortingLayers;
  const auto add = [&](int layer, int order, const Band::Style& style) {
    AddSorted<Band>(root, layer, order, Picture(style.Picture), style);
  };
  // With a current of 1 the drifts are -0.5, -1 and -1.5 from far to near, so nearer water flows
  // faster and the layers gain depth. Their periods differ, so they do not bob in step.
  const float flow = -_look.Current;
  add(Background, ShoreOrder, {.Picture = "growth", .Pace = 0.85f, .Bob = 0.05f, .Period = 4});
  add(Terrain, TerrainOrder::Ceiling, {.Picture = "ceiling"});
  add(Background, ShoreOrder,
      {.Picture = "water_far", .Pace = 0.7f, .Drift = flow / 2, .Bob = 0.04f, .Period = 3.4f});
  add(Foreground, 0, {.Picture = "water", .Drift = flow, .Bob = 0.06f, .Period = 2.3f});
  add(Foreground, 2,
      {.Picture = "water_near", .Pace = 1.15f, .Drift = flow * 1.5f, .Bob = 0.08f, .Period = 2.9f});
  add(Foreground, 3, {.Picture = "fringe", .Pace = 1.4f});
}

// The corners run counterclockwise from the lower left. RockRelief derives its outward normals
// from that direction, so the reverse order would put shade, light and cap on the wrong sides.
void LevelArt::AddPlatform(Object& root, const Rect& platform) const {
  AddStone(root, std::array{Vec2(platform.Min.x, PlatformFoot), Vec2(platform.Max.x, PlatformFoot),
                            platform.Max, Vec2(platform.Min.x, platform.Max.y)});
}

// RoundCorners limits the radius to 0.4 of a side: with a rounding of 0.5, a side of length 1 is
// cut by 0.4 at each end. It builds a new vector, so the span need only last for this call.
void LevelArt::AddStone(Object& object, std::span<const Vec2> outline) const {
  AddLump(object, RoundCorners(outline, _look.RockRounding), TerrainOrder::Rocks,
          {.Fill = Picture("rock").First(), .Edges = {}},
          {.Shade = _look.RockShade,
           .Light = _look.RockLight,
           .Line = _look.RockLine,
           .Cap = Picture("cap").First()});
}

}  // namespace zubo
