#include "race/level_art/level_art.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_copies.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "race/level_art/backdrop.h"
#include "race/level_art/episode_look.h"
#include "race/level_art/flipbook.h"
#include "race/level_art/rock_relief.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using LevelArtTest = EngineTest;

std::set<const Texture*> PagesDrawnBy(Drawable& drawable) {
  Batcher batcher;
  batcher.Begin({{-20, -20}, {20, 20}}, {400, 400});
  drawable.Draw(batcher);
  std::set<const Texture*> pages;
  for (const Shape& shape : batcher.List().Shapes) pages.insert(shape.Page.get());
  return pages;
}

// A rock's shading is drawn from the page of its own body, so that drawn alone, as at the edge of
// a square of the rocks' held picture, it needs no other page: the shared one of the bananas and
// the banner is as large as an episode's page of rocks.
TEST_F(LevelArtTest, ARocksReliefDrawsFromTheRocksOwnPage) {
  const std::vector<Vec2> outline{{-2, -1}, {2, -1}, {2.5f, 1}, {-1.5f, 1.5f}};
  for (const EpisodeType episode : ValuesOf<EpisodeType>()) {
    if (episode == EpisodeType::None) continue;
    for (const RockKind kind : {RockKind::Rock, RockKind::Spikes}) {
      Object& rock = Object::Create("Rock");
      LevelArt(episode).DressRock(rock, {.Kind = kind, .Outline = outline});
      auto* body = rock.FindInChildren<PolygonRenderer>(Search::All);
      auto* relief = rock.FindInChildren<RockRelief>(Search::All);
      ASSERT_TRUE(body && relief);
      const std::set<const Texture*> ownPages = PagesDrawnBy(*body);
      for (const Texture* page : PagesDrawnBy(*relief)) {
        EXPECT_TRUE(!page || ownPages.contains(page)) << static_cast<int>(episode);
      }
      rock.Destroy();
    }
  }
}

// A relief keeps its ribbons while the view is near its rock, and hands them to the batcher whole
// each time a square of the rocks' picture is made: where a crescent or the cap is bare, the pairs
// of the rim that no band joins were kept and carried all the same.
TEST_F(LevelArtTest, ARocksReliefCarriesNoVertexThatItsTrianglesLeaveOut) {
  const std::vector<Vec2> outline{{-2, -1}, {2, -1}, {2.5f, 1}, {-1.5f, 1.5f}};
  for (const EpisodeType episode : ValuesOf<EpisodeType>()) {
    if (episode == EpisodeType::None) continue;
    Object& rock = Object::Create("Rock");
    LevelArt(episode).DressRock(rock, {.Kind = RockKind::Rock, .Outline = outline});
    auto* relief = rock.FindInChildren<RockRelief>(Search::All);
    ASSERT_NE(relief, nullptr);
    Batcher batcher;
    batcher.Begin({{-20, -20}, {20, 20}}, {400, 400});
    relief->Draw(batcher);
    const DrawList& list = batcher.List();
    ASSERT_GE(list.Shapes.size(), 3u);
    for (const Shape& shape : list.Shapes) {
      std::set<std::uint16_t> used(list.Indices.begin() + shape.FirstIndex,
                                   list.Indices.begin() + shape.FirstIndex + shape.IndexCount);
      EXPECT_EQ(used.size(), shape.VertexCount) << static_cast<int>(episode);
    }
    rock.Destroy();
  }
}

// A stage draws each rock into its held picture's squares as they come into view and not again once
// the view has passed it: a rock lets its shading and cap go once it has gone undrawn a while, and
// drawn again, it draws what it drew before.
TEST_F(LevelArtTest, ARocksReliefLetsItsShapesGoOnceUndrawnAndDrawsThemAlikeAgain) {
  Object& rock = Object::Create("Rock");
  LevelArt(EpisodeType::River)
      .DressRock(rock, {.Kind = RockKind::Rock,
                        .Outline = {{-3, -1}, {3, -1.5f}, {3.5f, 1}, {0, 2}, {-2.5f, 1.5f}}});
  auto* relief = rock.FindInChildren<RockRelief>(Search::All);
  ASSERT_NE(relief, nullptr);
  const auto draw = [&] {
    Batcher batcher;
    batcher.Begin({{-20, -20}, {20, 20}}, {400, 400});
    relief->Draw(batcher);
    std::vector<std::pair<Vec2, Vec2>> drawn;
    for (const Vertex& vertex : batcher.List().Vertices)
      drawn.emplace_back(vertex.Position, vertex.Uv);
    return drawn;
  };
  const auto first = draw();
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(relief->IsBuilt());
  // Drawn within the while, it keeps them.
  RunFrames(RockRelief::FramesKeptUndrawn / 2);
  (void)draw();
  RunFrames(RockRelief::FramesKeptUndrawn / 2 + 2);
  EXPECT_TRUE(relief->IsBuilt());
  RunFrames(RockRelief::FramesKeptUndrawn);
  EXPECT_FALSE(relief->IsBuilt());
  EXPECT_EQ(draw(), first);
  EXPECT_TRUE(relief->IsBuilt());
  rock.Destroy();
}

// The finish's gate, home and banner are far from the start: a stage that shows its start reads no
// page of theirs, and keeps it for the finish. The shared scenery's names are whole.
TEST_F(LevelArtTest, WhatAStageShowsAtItsStartSharesNoPageWithItsFinish) {
  for (const EpisodeType episode : ValuesOf<EpisodeType>()) {
    if (episode == EpisodeType::None) continue;
    SCOPED_TRACE(static_cast<int>(episode));
    const EpisodeLook& look = EpisodeLook::Of(episode);
    const auto pageOf = [&](std::string_view name) {
      const std::string full =
          name.starts_with("scenery/") ? std::string(name) : fmt::format("{}/{}", look.Atlas, name);
      return Flipbook(full).First().Page().get();
    };
    std::set<const Texture*> start;
    for (const Band::Style& band : look.Distance) start.insert(pageOf(band.Picture));
    for (const Motes::Style& motes : look.Life) start.insert(pageOf(motes.Picture));
    for (const std::string_view name : {"camp", "sign", "growth", "ceiling", "water_far", "water",
                                        "water_near", "fringe", "rock", "cap", "scenery/banana"}) {
      start.insert(pageOf(name));
    }
    for (const std::string_view name : {"gate", "home", "home_front", "scenery/banner"}) {
      ASSERT_NE(pageOf(name), nullptr) << name;
      EXPECT_FALSE(start.contains(pageOf(name))) << name;
    }
  }
}

// A stage reads the finish's page whole at its own level once the finish comes into view, and
// keeps it to the end: what the page holds beyond the gate and the home is memory for nothing. On
// a page too narrow for the gate to lie beside the home, the River's left a corner empty that was
// as large as the gate, and the page was 1.45 times as large as its pieces.
TEST_F(LevelArtTest, TheFinishsPageHoldsLittleBesideItsPieces) {
  for (const EpisodeType episode : ValuesOf<EpisodeType>()) {
    if (episode == EpisodeType::None) continue;
    SCOPED_TRACE(static_cast<int>(episode));
    const std::string_view atlas = EpisodeLook::Of(episode).Atlas;
    const TexturePtr page = Sprite::Named(fmt::format("{}/gate", atlas)).Page();
    ASSERT_NE(page, nullptr);
    const Vec2 pageSize{static_cast<float>(page->Width()), static_cast<float>(page->Height())};
    float pieces = 0;
    for (const std::string_view name : {"gate", "home", "home_front"}) {
      const SpriteData& piece = Sprite::Named(fmt::format("{}/{}", atlas, name)).Data();
      ASSERT_EQ(piece.Page, page) << name;
      const Vec2 texels = (piece.UvTopRight - piece.UvBottomLeft) * pageSize;
      pieces += std::abs(texels.x * texels.y);
    }
    EXPECT_LT(pageSize.x * pageSize.y, 1.3f * pieces);
  }
}

// The River's waterfall as a stage has it, seen by a camera that keeps to whole pixels at a
// stage's scale, which draws the waterfall's frames at about 0.58 texels a pixel.
class BandTest : public EngineTest {
 protected:
  BandTest() {
    Screen::SetWindow({1280, 720});
    _camera.OrthographicSize = 7.8f;
    _camera.SnapsToPixels = true;
    _camera.Host().SetPosition({3.217f, 0.43f});
  }

  static Band& AddWaterfall() {
    return Object::Create("Waterfall")
        .Add<Band>(Flipbook("river/waterfall"),
                   Band::Style{.Picture = "waterfall", .Pace = 0.2f, .Spacing = 9, .Bob = 0.05f});
  }

  static bool IsHeld(const TexturePtr& page) {
    return std::ranges::any_of(Renderer::HeldPages(1000),
                               [&](const HeldPage& held) { return held.Page.lock() == page; });
  }

  // What the band gives a batcher with this view, on a target of this size.
  // A smaller one is stretched to the screen, as a swayed camera's picture is.
  static DrawList DrawnBy(Band& band, const Rect& view, PixelSize size, bool isShown = true) {
    Batcher batcher;
    batcher.Begin(view, size);
    batcher.SetShownSize(Screen::Resolution());
    batcher.SetShown(isShown);
    band.Draw(batcher);
    return batcher.List();
  }

  // Whether each corner of every shape lies on a whole pixel, and whether every shape is drawn
  // from a copy.
  static std::pair<bool, bool> Survey(const DrawList& list) {
    bool isOnPixels = !list.Shapes.empty();
    bool isCopied = !list.Shapes.empty();
    for (const Shape& shape : list.Shapes) {
      isCopied &= shape.Page->Source() == Texture::Kind::Target;
      for (const Vertex& corner : std::span(list.Vertices).subspan(shape.FirstVertex, 4)) {
        isOnPixels &= glm::all(
            glm::lessThan(glm::abs(corner.Position - glm::round(corner.Position)), Vec2(1e-3f)));
      }
    }
    return {isOnPixels, isCopied};
  }

  Camera& _camera = Object::Create("Camera").Add<Camera>();
  PixelCopies& _copies = GetSystem<PixelCopies>();
  const TexturePtr _page = Flipbook("river/waterfall").First().Page();
};

TEST_F(BandTest, OnWholePixelsItIsDrawnFromCopiesOfEveryFrameAndLetsItsPageGo) {
  Band& waterfall = AddWaterfall();
  const Rect view = _camera.View();
  for (const Shape& shape : DrawnBy(waterfall, view, {1280, 720}, false).Shapes) {
    EXPECT_EQ(shape.Page, _page) << "behind a cover, with no copies yet";
  }
  EXPECT_EQ(_copies.Count(), 0);

  // Its ten frames are copied a few a frame from the first that shows it, the page drawn until the
  // last is made.
  for (int frame = 0; frame < 4; ++frame) {
    Renderer::Capture();
    EXPECT_TRUE(IsHeld(_page));
    RunFrames();
  }
  EXPECT_EQ(_copies.Count(), 10);
  Renderer::Capture();
  RunFrames();
  Renderer::Capture();
  EXPECT_FALSE(IsHeld(_page));
  EXPECT_EQ(Survey(DrawnBy(waterfall, view, {1280, 720})), std::pair(true, true));

  // A smaller picture, as a swayed camera draws, has copies of its own, made from the screen's, and
  // draws the screen's until they are made: the page is not read again.
  const PixelSize small{853, 480};
  // In the first of those frames, the other bands have spent the frame's budget.
  const Sprite other = Sprite::FromTexture(Texture::FromBitmap(Bitmap({8, 8})));
  for (int i = 0; i < PixelCopies::MostMadeAFrame; ++i) _copies.Find(other, {4 + i, 4}, Vec2(0.1f));
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_TRUE(Survey(DrawnBy(waterfall, view, small)).second);
    Renderer::Capture();
    RunFrames();
  }
  EXPECT_EQ(_copies.Count(), 24);
  EXPECT_EQ(Survey(DrawnBy(waterfall, view, small)), std::pair(true, true));
  EXPECT_FALSE(IsHeld(_page));
  // They pass with the sway: two frames without it, and they are gone.
  for (int frame = 0; frame < 2; ++frame) {
    RunFrames();
    Renderer::Capture();
  }
  EXPECT_EQ(_copies.Count(), 14);

  // The next stage of the River draws the same copies, and reads no page for them.
  waterfall.Host().DestroyNow();
  AddWaterfall();
  for (int frame = 0; frame < 4; ++frame) {
    Renderer::Capture();
    RunFrames();
  }
  EXPECT_EQ(_copies.Count(), 14);
  EXPECT_FALSE(IsHeld(_page));
}

// The jungle beside it, on a page of its own: the copies are made one page at a time, and the first
// page goes once its own are made, before the other's are; the two pages never stand together
// beside all the copies.
TEST_F(BandTest, EachPageGoesOnceItsOwnCopiesAreMadeBeforeThoseOfTheNext) {
  AddWaterfall();
  const Flipbook jungle("river/jungle");
  Object::Create("Jungle").Add<Band>(jungle, Band::Style{.Picture = "jungle", .Pace = 0.4f});
  const TexturePtr junglePage = jungle.First().Page();
  ASSERT_NE(junglePage, _page);
  bool wereBothHeldBesideAll = false;
  for (int frame = 0; frame < 12 && (IsHeld(_page) || IsHeld(junglePage) || frame == 0); ++frame) {
    Renderer::Capture();
    wereBothHeldBesideAll |= _copies.Count() == 11 && IsHeld(_page) && IsHeld(junglePage);
    RunFrames();
  }
  EXPECT_EQ(_copies.Count(), 11);
  EXPECT_FALSE(wereBothHeldBesideAll);
  EXPECT_FALSE(IsHeld(_page) || IsHeld(junglePage));
}

// A window draws no frame while its picture stands still: the page that the last frame drawn made
// copies of goes all the same.
TEST_F(BandTest, ThePageGoesInAFrameThatIsNotDrawnOnceItsCopiesAreMade) {
  Renderer::UseOffscreen();
  AddWaterfall();
  for (int frame = 0; frame < 8 && _copies.Count() < 10; ++frame) {
    RunFrames();
    Renderer::DrawFrame(true);
  }
  ASSERT_EQ(_copies.Count(), 10);
  EXPECT_TRUE(IsHeld(_page));
  EXPECT_FALSE(Renderer::DrawFrame(true));
  EXPECT_FALSE(IsHeld(_page));
}

}  // namespace
}  // namespace zubo
