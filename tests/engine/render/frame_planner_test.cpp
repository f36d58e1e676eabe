#include "engine/render/frame_planner.h"

#include <fstream>

#include "engine/render/batcher.h"
#include "engine/storage/assets.h"
#include "engine/storage/temp_folder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr int Side = 640;
constexpr Rect Whole{{0, 0}, {Side, Side}};

// Opaque and of no one colour in its bottom `rows`, and clear above.
Sprite Hill(int rows) {
  Bitmap bitmap({Side, Side});
  for (int y = Side - rows; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) bitmap.At(x, y) = {std::uint8_t(x), 0, 0, Pixel::Full};
  }
  return Sprite::FromTexture(Texture::FromBitmap(bitmap));
}

class FramePlannerTest : public EngineTest {
 protected:
  FramePlannerTest() { _batcher.Begin(Whole, {Side, Side}); }

  std::span<const Batch> Plan() {
    _planner.Plan(_batcher.List());
    return _planner.Batches();
  }

  Batcher _batcher;
  FramePlanner _planner;
};

TEST_F(FramePlannerTest, LayersFillTheScreenLittleMoreThanOnce) {
  for (const int rows : {Side, 400, 200}) _batcher.Quad(Hill(rows), {}, Whole);
  const std::span<const Batch> batches = Plan();
  EXPECT_LT(_planner.FilledPixels(), 1.15 * Side * Side);
  EXPECT_FALSE(batches.front().NeedsBlending);
  EXPECT_TRUE(batches.back().NeedsBlending);
}

// A gradient is not cut up, and is drawn whole: without blending only where nothing shows through.
TEST_F(FramePlannerTest, WholeShapesBlendOnlyWhereTheyLetThroughWhatIsBehind) {
  const auto gradient = [&](float alpha) {
    const std::array corners{
        MeshVertex{.Position = {0, 0}, .Tint = {0.2f, 0.4f, 1, 1}},
        MeshVertex{.Position = {Side, 0}, .Tint = {0.2f, 0.4f, 1, 1}},
        MeshVertex{.Position = {Side, Side}, .Tint = {1, 1, 1, alpha}},
        MeshVertex{.Position = {0, Side}, .Tint = {1, 1, 1, alpha}},
    };
    _batcher.Begin(Whole, {Side, Side});
    _batcher.Triangles(Sprite::White(), {}, corners, QuadIndices);
    return Plan().front().NeedsBlending;
  };
  EXPECT_FALSE(gradient(1));
  EXPECT_TRUE(gradient(0.5f));

  const auto turned = [&](const Sprite& sprite) {
    _batcher.Begin(Whole, {Side, Side});
    _batcher.Quad(sprite, Affine::From({Side / 2, Side / 2}, 30, {1, 1}),
                  {{-100, -100}, {100, 100}});
    return Plan().front().NeedsBlending;
  };
  EXPECT_FALSE(turned(Hill(Side)));
  EXPECT_TRUE(turned(Hill(Side / 2)));

  const std::array line{Vec2(10, 10), Vec2(600, 600)};
  _batcher.Begin(Whole, {Side, Side});
  _batcher.Line({}, line, 20, Color::Black());
  EXPECT_TRUE(Plan().front().NeedsBlending);
}

// A line or a small patch of one colour is read from a white spot of the page drawn before it.
TEST_F(FramePlannerTest, SmallShapesOfOneColourJoinAPageThatHasWhite) {
  Bitmap spotted({64, 64}, {40, 90, 20, Pixel::Full});
  for (int y = 16; y < 24; ++y) {
    for (int x = 8; x < 16; ++x) spotted.At(x, y) = {255, 255, 255, 255};
  }
  const Sprite withWhite = Sprite::FromTexture(Texture::FromBitmap(spotted));
  const std::array line{Vec2(10, 10), Vec2(300, 200)};
  const auto batchesAfter = [&](const Sprite& page, float lineWidth) {
    _batcher.Begin(Whole, {Side, Side});
    _batcher.Quad(page, {}, {{0, 0}, {40, 40}});
    _batcher.Line({}, line, lineWidth, Color::Hex(0x203040));
    return Plan();
  };

  const std::span<const Batch> joined = batchesAfter(withWhite, 4);
  ASSERT_EQ(joined.size(), 1U);
  EXPECT_EQ(joined[0].State.Style, Shading::Textured);
  const Vertex& onLine = _planner.Vertices()[joined[0].Indices.back()];
  EXPECT_EQ(PixelSize(onLine.Uv * 64.0f), PixelSize(12, 20));
  EXPECT_EQ(batchesAfter(Hill(Side), 4).size(), 2U);
  EXPECT_EQ(batchesAfter(withWhite, 200).size(), 2U);
}

TEST_F(FramePlannerTest, WhatIsHiddenClippedAwayOrOutOfViewIsNotDrawn) {
  const Sprite icon = Hill(Side);
  _batcher.Quad(icon, {}, {{50, 50}, {90, 90}});
  _batcher.Quad(Sprite::White(), {}, Whole);
  _batcher.Quad(icon, {}, {{-90, 0}, {-10, 90}});
  _batcher.PushClip({{0, 0}, {10, 10}});
  _batcher.Quad(icon, {}, {{50, 50}, {90, 90}});
  ASSERT_EQ(Plan().size(), 1U);
  EXPECT_EQ(Plan()[0].State.Style, Shading::Flat);
}

// Every quad's pair of triangles starts at a multiple of six indices of its draw call, and what
// reaches past the target is drawn in a call of its own or trimmed to what shows, as the driver
// draws a rectangle only so.
TEST_F(FramePlannerTest, QuadsReachTheDriverAsRectanglesWithinTheTarget) {
  const Sprite icon = Hill(Side);
  const std::array fan{MeshVertex{.Position = {0, 0}}, MeshVertex{.Position = {30, 0}},
                       MeshVertex{.Position = {0, 30}}};
  const std::array<std::uint16_t, 3> one{0, 1, 2};
  _batcher.Triangles(icon, {}, fan, one);
  _batcher.Quad(icon, {}, {{40, 40}, {80, 80}});
  _batcher.Quad(icon, Affine::From({300, 300}, 20, {1, 1}), {{-20, -20}, {20, 20}});
  _batcher.Quad(icon, Affine::From({620, 300}, 20, {1, 1}), {{-40, -40}, {40, 40}});
  _batcher.Quad(icon, {}, {{-30, 200}, {30, 240}});

  const std::span<const Batch> batches = Plan();
  ASSERT_EQ(batches.size(), 1U);
  const Batch& batch = batches[0];
  ASSERT_EQ(batch.Indices.size(), 5 * IndicesInPair);
  // The triangle is followed by an empty one, made of one corner.
  EXPECT_EQ(batch.Indices[3], batch.Indices[4]);
  EXPECT_EQ(batch.Indices[4], batch.Indices[5]);
  // The quad turned past the right edge is drawn apart.
  EXPECT_EQ(batch.Breaks, (std::vector<std::size_t>{18, 24}));
  EXPECT_FALSE(batch.EndsClipped);
  // The upright one past the left edge is cut at it, its page read from where it shows.
  const auto corners = _planner.Vertices().last(4);
  EXPECT_EQ(corners[0].Position, Vec2(0, 200));
  EXPECT_FLOAT_EQ(corners[0].Uv.x, 0.5f);
  EXPECT_EQ(corners[2].Position, Vec2(30, 240));
}

// Only a solid one: what shows through a translucent shape is still drawn.
TEST_F(FramePlannerTest, ASolidTurnedShapeHidesTheCellsWithinIt) {
  const auto filled = [&](float alpha) {
    _batcher.Begin(Whole, {Side, Side});
    _batcher.Quad(Hill(Side), {}, Whole);
    _batcher.Quad(Sprite::White(), Affine::From({Side / 2, Side / 2}, 45, {1, 1}),
                  {{-200, -200}, {200, 200}}, Color{0.5f, 0.5f, 0.5f, alpha});
    Plan();
    return _planner.FilledPixels() / (Side * Side);
  };
  // The square covers 0.39 of the view, and all but its rim hides the hill.
  EXPECT_LT(filled(1), filled(0.9f) - 0.25);
}

TEST_F(FramePlannerTest, ShapesJoinAnEarlierBatchUnlessThatChangesThePicture) {
  const Sprite button = Hill(Side);
  const Sprite icon = Hill(Side);
  for (const float x : {0.0f, 100.0f, 200.0f}) {
    _batcher.Quad(button, {}, Rect::FromCorner({x, 0}, {80, 80}));
    _batcher.Quad(icon, {}, Rect::FromCorner({x, 0}, {40, 40}));
  }
  EXPECT_EQ(Plan().size(), 2U);
  _batcher.Quad(button, {}, Rect::FromCorner({110, 10}, {20, 20}));
  EXPECT_EQ(Plan().size(), 3U);
}

TEST_F(FramePlannerTest, ASharedSpriteIsDrawnFromThePageOfTheShapeBeforeIt) {
  const TempFolder folder;
  for (const char* page : {"rocks_0.png", "shared_0.png"}) {
    ASSERT_TRUE(Bitmap({64, 64}, {90, 60, 30, 200}).Save(folder.Path() / "atlases" / page));
  }
  // The rocks' atlas holds a copy of the strip, at a place of its own.
  std::ofstream(folder.Path() / "atlases/rocks.atlas")
      << "page rocks_0.png 64 64\nsprite rocks/fill 0 0 0 32 32 1 0.5 0.5 0 0 0 0 0\n"
      << "sprite shared/strip 0 40 0 8 48 1 0.5 0.5 0 0 0 0 0\n";
  std::ofstream(folder.Path() / "atlases/shared.atlas")
      << "page shared_0.png 64 64\nsprite shared/strip 0 0 0 8 48 1 0.5 0.5 0 0 0 0 0\n";
  const auto source = std::make_shared<FolderSource>(folder.Path());
  Assets::Mount(source);
  const Sprite fill = Sprite::Named("rocks/fill");
  const Sprite strip = Sprite::Named("shared/strip");
  ASSERT_NE(strip.Page(), fill.Page());
  EXPECT_EQ(strip.OnPage(fill.Page().get()).Page(), fill.Page());
  EXPECT_EQ(strip.OnPage(fill.Page().get()).PageUv({0, 1}), Vec2(40, 0) / 64.0f);

  const std::vector<MeshVertex> band{{{0, 0}, {0, 0}}, {{90, 0}, {1, 0}}, {{90, 90}, {1, 1}}};
  const std::vector<std::uint16_t> triangle{0, 1, 2};
  _batcher.Triangles(strip, {}, band, triangle);
  for (const float x : {0.0f, 50.0f}) {
    _batcher.Quad(fill, {}, Rect::FromCorner({x, 0}, {80, 80}));
    _batcher.Triangles(strip, {}, band, triangle);
  }
  const std::span<const Batch> batches = Plan();
  ASSERT_EQ(batches.size(), 2U);
  EXPECT_EQ(batches[0].State.Page, strip.Page().get());
  EXPECT_EQ(batches[1].State.Page, fill.Page().get());
  Assets::Unmount(*source);
}

// How many times the plan's triangles cover a point, and the page's point read there by the last.
struct Covering {
  int Layers = 0;
  Vec2 Uv{0, 0};
};

Covering CoveringOf(const FramePlanner& planner, Vec2 point) {
  Covering covering;
  const auto vertices = planner.Vertices();
  for (const Batch& batch : planner.Batches()) {
    for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
      const Vertex& a = vertices[batch.Indices[i]];
      const Vertex& b = vertices[batch.Indices[i + 1]];
      const Vertex& c = vertices[batch.Indices[i + 2]];
      const float whole = Cross(b.Position - a.Position, c.Position - a.Position);
      if (whole == 0) continue;
      const float wa = Cross(c.Position - b.Position, point - b.Position) / whole;
      const float wb = Cross(a.Position - c.Position, point - c.Position) / whole;
      const float wc = 1 - wa - wb;
      if (wa < 0 || wb < 0 || wc < 0) continue;
      ++covering.Layers;
      covering.Uv = a.Uv * wa + b.Uv * wb + c.Uv * wc;
    }
  }
  return covering;
}

// The upright rectangles among a plan's pairs of triangles.
std::vector<Rect> RectanglesOf(const FramePlanner& planner) {
  std::vector<Rect> rectangles;
  const auto vertices = planner.Vertices();
  for (const Batch& batch : planner.Batches()) {
    for (std::size_t i = 0; i + IndicesInPair <= batch.Indices.size(); i += IndicesInPair) {
      Rect box{vertices[batch.Indices[i]].Position, vertices[batch.Indices[i]].Position};
      for (std::size_t k = i; k < i + IndicesInPair; ++k) {
        box = box.Including(vertices[batch.Indices[k]].Position);
      }
      const bool isRectangle = std::ranges::all_of(
          std::span(batch.Indices).subspan(i, IndicesInPair), [&](std::uint32_t index) {
            const Vec2 corner = vertices[index].Position;
            return (corner.x == box.Min.x || corner.x == box.Max.x) &&
                   (corner.y == box.Min.y || corner.y == box.Max.y);
          });
      if (isRectangle && !box.IsEmpty()) rectangles.push_back(box);
    }
  }
  return rectangles;
}

// The driver draws a tile on its fast path only when all in it is upright rectangles: a mesh's
// inside is drawn as rectangles of whole tiles, counted from the top left of a target whose height
// is no multiple of theirs, and its triangles are cut to keep out of them. Each point is still
// covered once and reads the same texel.
TEST_F(FramePlannerTest, AMeshIsDrawnAsRectanglesInTheTilesThatItFills) {
  constexpr PixelSize Size{640, 600};
  constexpr Vec2 Centre{300, 280};
  _batcher.Begin({{0, 0}, Size}, Size);
  const Sprite page = Hill(Side);
  const auto uvAt = [](Vec2 point) { return point / float{Side}; };
  std::vector<MeshVertex> corners{{.Position = Centre, .Uv = uvAt(Centre)}};
  std::vector<std::uint16_t> indices;
  for (int i = 0; i < 7; ++i) {
    const float angle = static_cast<float>(i) * 2 * Pi / 7 + 0.3f;
    const Vec2 corner = Centre + Vec2(std::cos(angle), std::sin(angle)) * 250.0f;
    corners.push_back({.Position = corner, .Uv = uvAt(corner)});
    const auto next = static_cast<std::uint16_t>(i == 6 ? 1 : i + 2);
    indices.insert(indices.end(), {0, static_cast<std::uint16_t>(i + 1), next});
  }
  _batcher.Triangles(page, {}, corners, indices);
  Plan();

  const std::vector<Rect> rectangles = RectanglesOf(_planner);
  ASSERT_FALSE(rectangles.empty());
  float inRectangles = 0;
  for (const Rect& box : rectangles) {
    inRectangles += box.Width() * box.Height();
    EXPECT_EQ(std::fmod(box.Min.x, 64.0f), 0) << box.Min.x;
    EXPECT_EQ(std::fmod(static_cast<float>(Size.y) - box.Max.y, 64.0f), 0) << box.Max.y;
  }
  // Of the heptagon's 171,000 pixels, the tiles within it hold most.
  EXPECT_GT(inRectangles, 90'000);
  const auto isInside = [&](Vec2 point) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const Vec2 from = corners[i].Position;
      const Vec2 to = corners[i == corners.size() - 1 ? 1 : i + 1].Position;
      if (Cross(to - from, point - from) < 0) return false;
    }
    return true;
  };
  // Off the lines that the triangles share, where a point would count for both.
  for (float y = 0.571f; y < static_cast<float>(Size.y); y += 7) {
    for (float x = 0.313f; x < static_cast<float>(Size.x); x += 7) {
      const Covering covering = CoveringOf(_planner, {x, y});
      ASSERT_EQ(covering.Layers, isInside({x, y}) ? 1 : 0) << x << ", " << y;
      if (covering.Layers > 0) {
        const Vec2 read = page.PageUv(uvAt({x, y}));
        EXPECT_NEAR(covering.Uv.x, read.x, 1e-4f);
        EXPECT_NEAR(covering.Uv.y, read.y, 1e-4f);
      }
    }
  }
  // No triangle but the rectangles' reaches into a tile that a rectangle holds.
  for (const Rect& box : rectangles) {
    const Covering inner = CoveringOf(_planner, box.Min + 0.25f);
    EXPECT_EQ(inner.Layers, 1);
  }
}

// A mesh is drawn whole where a rectangle would not give the same picture: its page read askew,
// two tints, or two layers of a translucent mesh over a point.
TEST_F(FramePlannerTest, AMeshIsDrawnWholeWhereRectanglesWouldChangeThePicture) {
  const Sprite page = Hill(Side);
  const auto square = [](Vec2 uvTurn, Color tint, float alpha) {
    const Rect area{{100, 100}, {500, 500}};
    const auto at = [&](Vec2 point) {
      const Vec2 share = (point - area.Min) / area.Size();
      return MeshVertex{point,
                        {share.x + uvTurn.x * share.y, share.y + uvTurn.y * share.x},
                        tint.WithAlpha(alpha)};
    };
    return std::array{at(area.Min), at({area.Max.x, area.Min.y}), at(area.Max),
                      at({area.Min.x, area.Max.y}), at(area.Center())};
  };
  const std::array<std::uint16_t, 12> fan{4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
  // Each corner's triangle twice over.
  std::array<std::uint16_t, 24> doubled{};
  for (std::size_t i = 0; i < doubled.size(); ++i) doubled[i] = fan[i % fan.size()];
  const auto rectangles = [&](Vec2 uvTurn, Color tint, float alpha, auto indices) {
    _batcher.Begin(Whole, {Side, Side});
    auto corners = square(uvTurn, Color::White(), alpha);
    corners[0].Tint = tint.WithAlpha(alpha);
    _batcher.Triangles(page, {}, corners, indices);
    Plan();
    return RectanglesOf(_planner).size();
  };
  EXPECT_GT(rectangles({0, 0}, Color::White(), 1, fan), 0U);
  EXPECT_GT(rectangles({0, 0}, Color::White(), 0.5f, fan), 0U);
  EXPECT_EQ(rectangles({0.1f, 0}, Color::White(), 1, fan), 0U);
  EXPECT_EQ(rectangles({0, 0}, Color::Black(), 1, fan), 0U);
  EXPECT_EQ(rectangles({0, 0}, Color::White(), 0.5f, doubled), 0U);
  // A solid one is the same however often it is drawn.
  EXPECT_GT(rectangles({0, 0}, Color::White(), 1, doubled), 0U);
}

// The cells of a polygon's fill are meshes too, and one that is an upright rectangle is cut up as
// an upright quad is, whichever way its corners run.
TEST_F(FramePlannerTest, AMeshThatIsAnUprightRectangleIsDrawnAsAQuad) {
  const std::array corners{MeshVertex{{400, 100}, {1, 0}}, MeshVertex{{400, 500}, {1, 1}},
                           MeshVertex{{100, 500}, {0, 1}}, MeshVertex{{100, 100}, {0, 0}}};
  _batcher.Triangles(Hill(200), {}, corners, QuadIndices);
  Plan();
  const std::vector<Rect> rectangles = RectanglesOf(_planner);
  // The page is clear above its bottom 200 rows: only the cells below are drawn.
  ASSERT_FALSE(rectangles.empty());
  for (const Rect& box : rectangles) {
    EXPECT_GE(box.Min.y, 100);
    EXPECT_LE(box.Max.y, 100 + 400 * 200 / float{Side} + 16);
  }
}

TEST_F(FramePlannerTest, ASmallShapeStaysInTheBatchOfItsPageRatherThanTakeItsMiniature) {
  const TempFolder folder;
  Bitmap stripes({100, 100});
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) stripes.At(x, y) = {std::uint8_t(x * 2), 40, 40, Pixel::Full};
  }
  ASSERT_TRUE(stripes.Save(folder.Path() / "page.png"));
  Assets::Mount(std::make_shared<FolderSource>(folder.Path()));
  const Sprite page = Sprite::FromTexture(Texture::FromAsset("page.png", {100, 100}));
  const auto small = [&](float x) { _batcher.Quad(page, {}, Rect::FromCorner({x, 0}, {20, 20})); };
  // Drawn only small, the page gets a miniature, which small shapes read from then on.
  small(0);
  ASSERT_EQ(Plan().size(), 1U);
  EXPECT_NE(Plan()[0].State.Page, page.Page().get());

  _batcher.Begin(Whole, {Side, Side});
  _batcher.Quad(page, {}, Rect::FromCorner({100, 100}, {100, 100}));
  for (const float x : {100.0f, 150.0f}) small(x);
  ASSERT_EQ(Plan().size(), 1U);
  EXPECT_EQ(Plan()[0].State.Page, page.Page().get());
}

}  // namespace
}  // namespace engine
