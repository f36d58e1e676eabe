#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <barrier>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/held_picture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/pixel_copies.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/object.h"
#include "engine/storage/assets.h"
#include "engine/storage/temp_folder.h"
#include "support/engine_test.h"

namespace engine {

void PrintTo(Pixel pixel, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", pixel.R, pixel.G, pixel.B, pixel.A);
}

namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// Red above blue.
Bitmap Flag() {
  Bitmap bitmap({100, 100}, Blue);
  std::ranges::fill(bitmap.Pixels().first(size_t{100} * 50), Red);
  return bitmap;
}

// Fine enough that only a mipmap shows it grey when small.
Bitmap Checks() {
  Bitmap checks({102, 102}, Black);
  for (int y = 0; y < 102; ++y) {
    for (int x = (y % 2); x < 102; x += 2) checks.At(x, y) = White;
  }
  return checks;
}

Sprite SpriteOf(const Bitmap& bitmap) { return Sprite::FromTexture(Texture::FromBitmap(bitmap)); }

// The driver's fast path for upright rectangles rounds where it reads a page from each
// rectangle's own corner, so a picture drawn in other pieces may differ by a step of a channel.
int MostDifference(const Bitmap& first, const Bitmap& second) {
  int most = first.Size() == second.Size() ? 0 : Pixel::Full;
  for (std::size_t i = 0; most < Pixel::Full && i < first.Pixels().size(); ++i) {
    const Pixel a = first.Pixels()[i];
    const Pixel b = second.Pixels()[i];
    most = std::max(
        {most, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
  }
  return most;
}

class Sketch : public Drawable {
 public:
  explicit Sketch(std::function<void(Batcher&)> draw) : _draw(std::move(draw)) {}
  void Draw(Batcher& batcher) override { _draw(batcher); }

 private:
  std::function<void(Batcher&)> _draw;
};

// Counts how often files are read from it.
class CountingSource : public FolderSource {
 public:
  using FolderSource::FolderSource;
  std::optional<std::string> Read(std::string_view path) const override {
    ++Reads;
    return FolderSource::Read(path);
  }
  mutable int Reads = 0;
};

// The view runs from (-4, -2) to (4, 2), at 100 pixels a unit.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    Screen::SetWindow({800, 400});
    _camera.OrthographicSize = 2;
  }

  // The finest and coarsest levels that the driver holds of a page drawn the last frame, or -1.
  static std::pair<int, int> HeldLevelsOf(const TexturePtr& page) {
    for (const HeldPage& held : Renderer::HeldPages(1)) {
      if (held.Page.lock() == page) return {held.Levels.Finest, held.Levels.Coarsest};
    }
    return {-1, -1};
  }

  template <class T, class... Args>
  static T& Place(Vec2 position, Args&&... args) {
    Object& object = Object::Create("Thing");
    object.SetPosition(position);
    return object.Add<T>(std::forward<Args>(args)...);
  }

  void Shoot() { _shot = Renderer::Capture(); }

  // Runs `check` once with the camera's picture blurred, as behind a popup, and once swayed, as by
  // a spell; each begins with neither filter on.
  void ForEachFilter(const std::function<void(const char* what, Component& filter)>& check) {
    Component& blur = _camera.Host().Add<BlurFilter>();
    Component& sway = _camera.Host().Add<SwayFilter>();
    const std::pair<const char*, Component*> cases[] = {{"blurred", &blur}, {"swayed", &sway}};
    for (const auto& [what, filter] : cases) {
      blur.SetEnabled(false);
      sway.SetEnabled(false);
      check(what, *filter);
    }
  }

  // The flag as a page file in the folder, whose reads the source counts.
  static std::shared_ptr<CountingSource> MountFlag(const TempFolder& folder) {
    EXPECT_TRUE(Flag().Save(folder.Path() / "flag.png"));
    auto source = std::make_shared<CountingSource>(folder.Path());
    Assets::Mount(source);
    return source;
  }

  static void PlaceFlagPage(Vec2 size) {
    Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(Texture::FromAsset("flag.png", {100, 100})))
        .SetSize(size);
  }

  // Draws a frame white all over, and then one of the view's lower half red over `background`.
  SpriteRenderer& DrawRedBelowAfterWhite(const std::optional<Color>& background) {
    _camera.Background = std::nullopt;
    Object& earlier = Object::Create("Earlier");
    earlier.Add<SpriteRenderer>(Sprite::White()).SetSize({8, 4});
    Shoot();
    EXPECT_GT(At({2, 1}).G, 200);
    earlier.DestroyNow();

    _camera.Background = background;
    auto& below = Place<SpriteRenderer>({0, -1}, SpriteOf(Bitmap({100, 100}, Red)));
    below.SetSize({8, 2});
    Shoot();
    return below;
  }

  Pixel At(Vec2 world) const {
    const Vec2i pixel = _camera.WorldToScreen(world);
    return _shot.At(pixel.x, _shot.Size().y - 1 - pixel.y);
  }

  Camera& _camera = Object::Create("Camera").Add<Camera>();
  Bitmap _shot{{0, 0}};
};

TEST_F(RendererTest, SpritesAreSortedFlippedAndCulledByLayer) {
  Place<SpriteRenderer>({0, 1}, SpriteOf(Flag()), 1);
  Place<SpriteRenderer>({0.5f, 1}, Sprite::White(), 9).SortingLayer = -1;
  Place<SpriteRenderer>({2, 0}, SpriteOf(Flag())).FlipY = true;
  Place<SpriteRenderer>({-2, 0}, Sprite::White()).Host().SetLayer(Layer::Ui);
  _camera.CullingMask = Layer::Default;
  Shoot();
  EXPECT_EQ(At({0.25f, 1.25f}), Red);
  EXPECT_EQ(At({0.25f, 0.75f}), Blue);
  EXPECT_EQ(At({0.75f, 1}), White);
  EXPECT_EQ(At({2, 0.25f}), Blue);
  EXPECT_EQ(At({-2, 0}), Black);
}

// What opaque pieces cover is left to them, and only what shows past them is cleared: to the
// camera's background, or to black, whatever an earlier frame left there.
TEST_F(RendererTest, TheClearReachesWhatShowsPastTheOpaquePieces) {
  for (const std::optional<Color> background :
       {std::optional(Color{0, 0, 1, 1}), std::optional<Color>()}) {
    SCOPED_TRACE(background ? "a background" : "none");
    auto& below = DrawRedBelowAfterWhite(background);
    EXPECT_EQ(At({-3.5f, -1.5f}), Red);
    EXPECT_EQ(At({3.5f, -0.1f}), Red);
    for (const Vec2& above : {Vec2{-3.9f, 1.9f}, Vec2{0, 0.1f}, Vec2{3.9f, 1}}) {
      EXPECT_EQ(At(above), background ? Blue : Black) << above.x << ", " << above.y;
    }
    below.Host().DestroyNow();
  }
}

// A window that waits shows what it showed, and so draws nothing again.
TEST_F(RendererTest, AFrameThatWouldShowTheLastPictureAgainIsNotDrawn) {
  Renderer::UseOffscreen();
  auto& flag = Place<SpriteRenderer>({0, 0}, SpriteOf(Flag()));
  Camera& snapshotCamera = Object::Create("Snapshot").Add<Camera>();
  snapshotCamera.Depth = -1;
  const TexturePtr snapshot = Texture::RenderTarget({40, 20});
  Place<Sketch>({0, 0}, [&](Batcher& batcher) {
    batcher.Quad(Sprite::FromTexture(snapshot), {}, {{2, 1}, {3, 2}});
  });
  const auto drawsAgain = [] {
    Renderer::DrawFrame(true);
    return Renderer::DrawFrame(true);
  };
  EXPECT_FALSE(drawsAgain());

  struct Change {
    const char* What;
    std::function<void()> Make;
  };
  const Change changes[] = {
      {"a move", [&] { flag.Host().SetPosition({0.5f, 0}); }},
      {"a tint", [&] { flag.Tint = {1, 1, 1, 0.5f}; }},
      {"a background", [&] { _camera.Background = Color::Hex(0x336699); }},
      {"a filter", [&] { _camera.Host().Add<BlurFilter>(); }},
      {"a picture drawn anew", [&] { snapshotCamera.Render(*snapshot); }},
      {"the window", [&] { Screen::SetWindow({640, 400}); }},
  };
  for (const Change& change : changes) {
    change.Make();
    EXPECT_TRUE(Renderer::DrawFrame(true)) << change.What;
    EXPECT_FALSE(Renderer::DrawFrame(true)) << change.What;
  }
  EXPECT_TRUE(Renderer::DrawFrame());
}

// What this process holds in memory, in KiB.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

// A scene that loads and frees no page still gives back what its frames free in the heap: blocks
// freed among others that stay are not given back by themselves, and the driver frees those that
// it bins each frame's shapes in so, frame after frame.
TEST_F(RendererTest, ASceneThatFreesNoPageStillGivesBackWhatItsFramesFree) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  auto& flag = Place<SpriteRenderer>({0, 0}, SpriteOf(Flag()));
  Renderer::DrawFrame();
  // Every other block stays, so that none of those freed joins another or the heap's free top.
  constexpr int Blocks = 256;
  constexpr std::size_t BlockBytes = 64 << 10;
  std::vector<std::unique_ptr<char[]>> freed, kept;
  for (int i = 0; i < 2 * Blocks; ++i) {
    auto& block = (i % 2 == 0 ? freed : kept).emplace_back(std::make_unique<char[]>(BlockBytes));
    std::fill_n(block.get(), BlockBytes, char{1});
  }
  freed.clear();
  const long before = ResidentKiB();
  // Ten seconds' worth at 60 frames a second, the flag moving so that each is drawn.
  for (int frame = 0; frame < 600; ++frame) {
    flag.Host().SetPosition({static_cast<float>(frame % 2) / 10, 0});
    Renderer::DrawFrame();
  }
  EXPECT_LT(ResidentKiB(), before - static_cast<long>(Blocks * BlockBytes / 1024 * 3 / 4));
}

// A block as large as a small page's copy goes back to the system as it is freed, though blocks
// that stay lie on either side: in the heap, small blocks taken later in the room that it left
// would keep its pages resident through the scenes after.
TEST_F(RendererTest, ABlockAsLargeAsASmallPagesCopyGoesBackAsItIsFreed) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  // With the window come the heap's settings.
  Renderer::DrawFrame();
  constexpr int Blocks = 32;
  constexpr std::size_t BlockBytes = 512 << 10;
  std::vector<std::unique_ptr<char[]>> freed, kept;
  for (int i = 0; i < 2 * Blocks; ++i) {
    auto& block = (i % 2 == 0 ? freed : kept).emplace_back(std::make_unique<char[]>(BlockBytes));
    std::fill_n(block.get(), BlockBytes, char{1});
  }
  const long before = ResidentKiB();
  freed.clear();
  EXPECT_LT(ResidentKiB(), before - static_cast<long>(Blocks * BlockBytes / 1024 * 3 / 4));
}

// How many heaps the allocator keeps, the main thread's among them.
int HeapCount() {
  char* text = nullptr;
  std::size_t size = 0;
  FILE* stream = open_memstream(&text, &size);
  malloc_info(0, stream);
  std::fclose(stream);
  int count = 0;
  for (std::string_view rest(text, size); rest.find("<heap nr=") != std::string_view::npos;) {
    rest.remove_prefix(rest.find("<heap nr=") + 1);
    ++count;
  }
  std::free(text);
  return count;
}

// Threads that each take a few blocks are given no heap of their own, each with its pages resident.
TEST_F(RendererTest, ThreadsThatAllocateShareTheirHeaps) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  // With the window come the heap's settings.
  Renderer::DrawFrame();
  constexpr int Threads = 16;
  std::barrier allHold(Threads + 1);
  std::vector<std::jthread> threads;
  for (int i = 0; i < Threads; ++i) {
    threads.emplace_back([&] {
      const auto block = std::make_unique<char[]>(4096);
      std::fill_n(block.get(), 4096, char{1});
      allHold.arrive_and_wait();
      allHold.arrive_and_wait();
    });
  }
  allHold.arrive_and_wait();
  // The main thread's and the one that the others share.
  EXPECT_LE(HeapCount(), 2);
  allHold.arrive_and_wait();
}

// Built as a frame needs them, the programs leave nothing of the driver's compiler in the heap.
TEST_F(RendererTest, TheShaderCompilerHoldsNothingOnceTheProgramsAreBuilt) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  Place<SpriteRenderer>({-2, 0}, SpriteOf(Flag()));
  Place<TextRenderer>({1, 0}, "I", TextStyle{.Size = 300});
  Shoot();
  ForEachFilter([&](const char* /*what*/, Component& filter) {
    filter.SetEnabled(true);
    Shoot();
  });
  const auto built = static_cast<long>(mallinfo2().uordblks);
  glReleaseShaderCompiler();
  EXPECT_LT(built - static_cast<long>(mallinfo2().uordblks), 256L << 10);
}

// A font's field is filled from the top as glyphs are first drawn, and a screen draws few: the
// rows below those written are neither held nor sent to the driver's copy.
TEST_F(RendererTest, AFieldHoldsOnlyTheRowsThatItsGlyphsReach) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  const long before = ResidentKiB();
  const TexturePtr field = Texture::Field({1024, 1024});
  const std::vector<std::uint8_t> glyph(std::size_t{40} * 60, 200);
  field->WriteField({0, 0}, 40, glyph);
  field->WriteField({40, 10}, 40, glyph);
  EXPECT_EQ(field->FieldRows(), 71) << "with the row below, which the glyphs' edges are read with";
  EXPECT_LT(ResidentKiB() - before, 512);
  EXPECT_EQ(field->FieldValues()[69 * 1024 + 50], 200);
  EXPECT_EQ(field->FieldValues()[1023 * 1024 + 1023], 0);
}

#ifdef __GLIBC__
// What the heap holds, in KiB, with the blocks that glibc maps on their own.
long HeapInUseKiB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

// The first shader that a context compiles has the software driver build its compiler's tables,
// some 6 MiB that it keeps for as long as that context lives.
TEST_F(RendererTest, DrawingWithEveryProgramLeavesTheCompilersTablesOutOfTheHeap) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  const long before = HeapInUseKiB();
  Place<PolygonRenderer>({0, 0}).SetShape({{-3, -1.5f}, {3, -1.5f}, {0, 1}},
                                          {.Fill = Sprite::White()});
  Place<SpriteRenderer>({-2, 0}, SpriteOf(Flag()));
  Place<TextRenderer>({2, 0}, "I", TextStyle{.Size = 300});
  Shoot();
  ForEachFilter([&](const char*, Component& filter) {
    filter.SetEnabled(true);
    Shoot();
  });
  // The window, its driver and what these frames leave come to some 19 MiB.
  EXPECT_LT(HeapInUseKiB() - before, 22 << 10);
}
#endif

TEST_F(RendererTest, CuttingUpLargeQuadsDoesNotChangeThePicture) {
  Bitmap hills({300, 200});
  for (int x = 0; x < 300; ++x) {
    for (int y = 40 + x / 4; y < 200; ++y) {
      hills.At(x, y) =
          y > 150 ? Blue : Pixel{std::uint8_t(x), 200, 0, std::uint8_t(x < 99 ? 99 : 255)};
    }
  }
  const Sprite sprite = SpriteOf(hills);
  bool isCut = false;
  Place<Sketch>({0, 0}, [&](Batcher& batcher) {
    for (const Rect& area :
         {Rect{{-4.2f, -2}, {3.03f, 2.5f}}, Rect{{3.5f, -2.1f}, {-1.27f, 0.9f}}}) {
      const MeshVertex corners[] = {{area.Min, {0, 0}},
                                    {{area.Max.x, area.Min.y}, {1, 0}},
                                    {area.Max, {1, 1}},
                                    {{area.Min.x, area.Max.y}, {0, 1}}};
      if (isCut) batcher.Quad(sprite, {}, area);
      if (!isCut) batcher.Triangles(sprite, {}, corners, QuadIndices);
    }
  });
  const Bitmap plain = Renderer::Capture();
  const float plainOverdraw = Renderer::Stats().Overdraw;
  isCut = true;
  Shoot();

  EXPECT_LT(Renderer::Stats().Overdraw, 0.7f * plainOverdraw);
  EXPECT_TRUE(std::ranges::equal(plain.Pixels(), _shot.Pixels(), [](Pixel a, Pixel b) {
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) <= 6;
  }));
}

TEST_F(RendererTest, ClipsMasksAndOpacityConfineWhatIsDrawn) {
  Bitmap topOnly = Flag();
  std::ranges::replace(topOnly.Pixels(), Blue, Pixel{});
  Place<Sketch>({0, 0}, [mask = SpriteOf(topOnly)](Batcher& batcher) {
    batcher.PushClip({{-3, 1}, {-2, 2}});
    batcher.Quad(Sprite::White(), Affine::From({0, 0}, 1, {1, 1}), {{-9, -9}, {9, 9}});
    batcher.PopClip();
    batcher.PushMask(mask, {}, {{1, -1}, {3, 1}});
    batcher.PushOpacity(0.2f);
    batcher.Quad(Sprite::White(), {}, {{-9, -9}, {9, 9}});
  });
  Shoot();
  EXPECT_EQ(At({-2.5f, 1.5f}), White);
  EXPECT_EQ(At({-2.5f, -1.5f}), Black);
  EXPECT_EQ(At({2, 0.5f}), (Pixel{51, 51, 51, 255}));
  EXPECT_EQ(At({2, -0.5f}), Black);
  EXPECT_EQ(At({2, 1.5f}), Black);
}

TEST_F(RendererTest, AConcavePolygonIsFilledAndTrimmedOnTopOnly) {
  Place<PolygonRenderer>({0, 0}).SetShape(
      {{-3, -1.5f}, {3, -1.5f}, {3, 1}, {0, 0}, {-3, 1}},
      {.Fill = Sprite::White(), .Edges = {{SpriteOf(Flag()), {0, 1}, 45, 0.4f}}});
  Shoot();
  EXPECT_EQ(At({0.1f, 0.6f}), Black);
  EXPECT_EQ(At({1.5f, 0.6f}), Red);
  EXPECT_EQ(At({1.5f, 0.4f}), Blue);
  for (int step = 1; step < 600; ++step) {
    const float x = -3 + 0.01f * static_cast<float>(step);
    ASSERT_EQ(At({x, -0.7f}), White) << x;
  }
  EXPECT_EQ(At({0, -1.55f}), Black);
}

TEST_F(RendererTest, LinesAndTextHaveOutlines) {
  auto& line = Place<LineRenderer>({0, 0});
  line.Points = {{-3, -1}, {-2, -1}, {-2, 1}};
  line.OutlineWidth = 0.05f;
  line.OutlineColor = Color::Hex(0xFF0000);
  Place<TextRenderer>({1, 0}, "I",
                      TextStyle{.Size = 300, .OutlineWidth = 30, .OutlineColor = Color::Hex(0xFF)});
  Shoot();
  EXPECT_EQ(At({-2, 0}), White);
  EXPECT_EQ(At({-2.075f, 0}), Red);
  EXPECT_EQ(At({1, 0.85f}), White);
  EXPECT_EQ(At({1, 1.1f}), Blue);
  EXPECT_EQ(At({1, -1.1f}), Blue);
  EXPECT_EQ(At({1, 1.3f}), Black);
}

// The driver's copy of the font's field then takes only the new glyph.
TEST_F(RendererTest, AGlyphFirstNeededInALaterFrameIsDrawnWhole) {
  auto& text = Place<TextRenderer>({0, 0}, "I", TextStyle{.Size = 300});
  Shoot();
  text.SetText("T");
  Shoot();
  for (const Vec2& ink : {Vec2{0, 0}, Vec2{0, -0.8f}, Vec2{-0.6f, 0.85f}, Vec2{0.6f, 0.85f}}) {
    EXPECT_EQ(At(ink), White) << ink.x << ", " << ink.y;
  }
  for (const Vec2& clear : {Vec2{-0.5f, 0}, Vec2{0.5f, -0.5f}}) {
    EXPECT_EQ(At(clear), Black) << clear.x << ", " << clear.y;
  }
}

TEST_F(RendererTest, ABlurredSnapshotIsUprightAndSoft) {
  Renderer::UseOffscreen();
  auto& flag = Place<SpriteRenderer>({0, 0}, SpriteOf(Flag()));
  flag.SetSize({8, 4});
  const TexturePtr snapshot = Texture::RenderTarget({400, 200});
  auto& blur = _camera.Host().Add<BlurFilter>();
  _camera.Render(*snapshot);
  blur.SetEnabled(false);
  flag.SetSprite(Sprite::FromTexture(snapshot));
  Shoot();
  EXPECT_EQ(At({0, 1}), Red);
  EXPECT_EQ(At({0, -1}), Blue);
  EXPECT_NEAR(At({0, 0.05f}).B, 40, 25);
}

// A popup's snapshot of a race draws the race's copies of its bands, which only their owner holds
// besides: once the race lets them go, nothing of the snapshot keeps them.
TEST_F(RendererTest, ASnapshotKeepsNothingThatItDrew) {
  Renderer::UseOffscreen();
  TexturePtr copy = Texture::RenderTarget({64, 64});
  const std::weak_ptr<Texture> drawn = copy;
  auto& shown = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(std::move(copy)));
  shown.SetSize({4, 4});
  _camera.Host().Add<BlurFilter>();
  const TexturePtr snapshot = Texture::RenderTarget({400, 200});
  _camera.Render(*snapshot);
  shown.SetSprite({});
  Shoot();
  EXPECT_TRUE(drawn.expired());
}

// What the blur reads is drawn no higher than its picture's height, so a blurred picture made at
// that height and drawn larger shows what one made larger does: a popup's background is made so.
TEST_F(RendererTest, ABlurredPictureAsHighAsTheBlurReadsLooksAsALargerOne) {
  Renderer::UseOffscreen();
  Screen::SetWindow({1280, 720});
  // Stripes, which show what a picture too small loses.
  Bitmap stripes({64, 64}, Blue);
  for (int y = 0; y < 64; y += 2) {
    std::ranges::fill(stripes.Pixels().subspan(std::size_t{64} * y, 32), Red);
  }
  auto& scene = Place<SpriteRenderer>({0, 0}, SpriteOf(stripes));
  scene.SetSize({8, 4});
  auto& blur = _camera.Host().Add<BlurFilter>();
  const auto shotOf = [&](PixelSize size) {
    const TexturePtr picture = Texture::RenderTarget(size);
    blur.SetEnabled(true);
    _camera.Render(*picture);
    blur.SetEnabled(false);
    scene.SetSprite(Sprite::FromTexture(picture));
    Shoot();
    scene.SetSprite(SpriteOf(stripes));
    return _shot;
  };
  const Bitmap larger = shotOf({640, 360});
  const Bitmap asHigh = shotOf({480, BlurFilter::PictureHeight});
  EXPECT_LE(MostDifference(larger, asHigh), 3);
  // Smaller than what the blur reads, it shows less.
  EXPECT_GT(MostDifference(larger, shotOf({240, 135})), 3);
}

TEST_F(RendererTest, SwayMovesThePictureAndShowsNoEdge) {
  Place<SpriteRenderer>({0, 0}, SpriteOf(Flag())).SetSize({8, 4});
  _camera.Host().Add<SwayFilter>();
  RunSeconds(1);
  const Bitmap before = Renderer::Capture();
  RunSeconds(1);
  Shoot();
  EXPECT_FALSE(std::ranges::equal(before.Pixels(), _shot.Pixels()));
  // The corner is the flag's red, darkened by the rim of the view, and never the background.
  const auto corner = At({-3.99f, 1.99f});
  EXPECT_GT(corner.R, 150);
  EXPECT_LT(corner.G + corner.B, 60);
  EXPECT_EQ(corner.A, 255);
}

// A filtered picture is drawn over the one that the frame before left in it, and only what its
// opaque pieces leave is cleared: nothing of that frame may show through.
TEST_F(RendererTest, AFilteredPictureShowsNothingOfTheFrameBefore) {
  ForEachFilter([&](const char* what, Component& filter) {
    filter.SetEnabled(true);
    for (const std::optional<Color> background :
         {std::optional(Color{0, 0, 1, 1}), std::optional<Color>()}) {
      SCOPED_TRACE(background ? "a background" : "none");
      auto& below = DrawRedBelowAfterWhite(background);
      EXPECT_GT(At({0, -1.5f}).R, 150) << what;
      const Pixel above = At({0, 1.5f});
      EXPECT_LT(above.G, 60) << what;
      EXPECT_EQ(above.B > 150, background.has_value()) << what;
      below.Host().DestroyNow();
    }
  });
}

// The filter's pictures are let go on a frame without a filter, and must come back whole.
TEST_F(RendererTest, AFilterDrawnAgainAfterFramesWithoutOneLooksTheSame) {
  Place<SpriteRenderer>({0, 0}, SpriteOf(Flag())).SetSize({8, 4});
  auto& blur = _camera.Host().Add<BlurFilter>();
  const Bitmap first = Renderer::Capture();
  blur.SetEnabled(false);
  Shoot();
  EXPECT_EQ(At({0, 0.05f}), Red);
  blur.SetEnabled(true);
  Shoot();
  EXPECT_LE(MostDifference(first, _shot), 2);
  EXPECT_NE(At({0, 0.05f}), Red);
}

TEST_F(RendererTest, ALoweredResolutionFollowsTheWindow) {
  Screen::SetWindow({800, 400}, 2);
  Screen::SetResolution({800, 400});
  Screen::SetWindow({600, 300}, 2);
  EXPECT_EQ(Renderer::Capture().Size(), PixelSize(600, 300));
  EXPECT_EQ(_camera.ScreenToWorld(Screen::WindowToScreen({600, 0})), Vec2(4, 2));
}

TEST_F(RendererTest, ParticlesBurstLiveAndTakeTheirObjectAlong) {
  const Handle sparks(Place<ParticleSystem>({0, 0}, ParticleSettings{.Duration = 0.5f,
                                                                     .Loops = false,
                                                                     .UsesWorldSpace = true,
                                                                     .DestroysObjectWhenDone = true,
                                                                     .Rate = 20,
                                                                     .Burst = 5,
                                                                     .Speed = 0}));
  RunSeconds(0.6);
  EXPECT_NEAR(sparks->ParticleCount(), 15, 1);
  sparks->Host().SetPosition({2, 0});
  Shoot();
  EXPECT_EQ(At({0, 0}), White);
  RunSeconds(1);
  EXPECT_FALSE(sparks);
}

// A burst of seldom drawn art lets its page go once its particles have gone, but not while another
// burst still draws that page; one of art drawn all along, as a fall's specks are, keeps it.
TEST_F(RendererTest, ABurstThatLetsItsPagesGoKeepsNoneOnceItAndTheOthersOfItsPageAreDone) {
  const TempFolder folder;
  MountFlag(folder);
  const TexturePtr page = Texture::FromAsset("flag.png", {100, 100});
  const auto burst = [&](float lifetime, bool letsGo) {
    return Handle(
        Place<ParticleSystem>({0, 0}, ParticleSettings{.Sprites = {Sprite::FromTexture(page)},
                                                       .Duration = 0.05f,
                                                       .Loops = false,
                                                       .DestroysObjectWhenDone = true,
                                                       .LetsPagesGoWhenDone = letsGo,
                                                       .Rate = 0,
                                                       .Burst = 3,
                                                       .Lifetime = lifetime,
                                                       .Speed = 0,
                                                       .Size = 1}));
  };
  const auto isHeld = [&] {
    return std::ranges::any_of(Renderer::HeldPages(1000),
                               [&](const HeldPage& held) { return held.Page.lock() == page; });
  };
  const auto drawUntilGone = [&](const Handle<ParticleSystem>& particles) {
    for (int frame = 0; particles && frame < 200; ++frame) {
      RunFrames(1);
      Shoot();
    }
    Shoot();
  };
  struct Case {
    const char* What;
    bool LetsGo;
    bool OtherLetsGo;
    float OtherLifetime;
    bool IsHeldAfterFirst;
    bool IsHeldAfterBoth;
  };
  const Case cases[] = {
      {"with another that ends with it", true, true, 0.2f, false, false},
      {"beside a later burst that keeps it", true, false, 0.6f, true, true},
      {"before a later burst that lets it go", false, true, 0.6f, true, false},
  };
  for (const auto& [what, letsGo, otherLetsGo, otherLifetime, isHeldAfterFirst, isHeldAfterBoth] :
       cases) {
    Renderer::LetPagesGo();
    Shoot();
    const Handle first = burst(0.2f, letsGo);
    const Handle second = burst(otherLifetime, otherLetsGo);
    RunFrames(1);
    Shoot();
    ASSERT_TRUE(isHeld()) << what;
    drawUntilGone(first);
    ASSERT_FALSE(first) << what;
    EXPECT_EQ(isHeld(), isHeldAfterFirst) << what;
    drawUntilGone(second);
    ASSERT_FALSE(second) << what;
    EXPECT_EQ(isHeld(), isHeldAfterBoth) << what;
  }
}

TEST_F(RendererTest, AtlasSpritesHaveTheirMeasuresAndTheirPartOfThePage) {
  const TempFolder folder;
  ASSERT_TRUE(Flag().Save(folder.Path() / "atlases/flags_0.png"));
  std::ofstream(folder.Path() / "atlases/flags.atlas")
      << "page flags_0.png 100 100\nsprite flags/low 0 10 60 80 30 2 0 1 1 2 3 4 1\n";
  const auto source = std::make_shared<FolderSource>(folder.Path());
  Assets::Mount(source);

  const Sprite low = Sprite::Named("flags/low");
  EXPECT_EQ(low.Size(), Vec2(40, 15));
  EXPECT_EQ(low.Border(), (SliceBorder{1, 2, 3, 4}));
  Place<SpriteRenderer>({0, 0}, low);
  Shoot();
  EXPECT_EQ(At({0.35f, -0.1f}), Blue);

  Assets::Unmount(*source);
  EXPECT_FALSE(Sprite::Named("flags/low"));
  EXPECT_THAT(TakeFaults(), testing::ElementsAre("Missing sprite: flags/low"));
}

// Of a page that is clear but for a flag of 40x20 texels at (30, 40), one sprite holds the whole
// page and the other only the flag with two clear texels round it, in a frame as large, on a page
// whose other texels are not clear.
TEST_F(RendererTest, ASpriteCutWithinItsFrameDrawsAsTheWholePictureDoes) {
  const TempFolder folder;
  Bitmap page({100, 100});
  const Bitmap flag = Flag();
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) page.At(30 + x, 40 + y) = flag.At(x * 2, y * 5);
  }
  ASSERT_TRUE(page.Save(folder.Path() / "atlases/trims_0.png"));
  // The cut one's page holds other pictures beside it.
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (x < 20 || y < 30) page.At(x, y) = Blue;
    }
  }
  ASSERT_TRUE(page.Save(folder.Path() / "atlases/trims_1.png"));
  std::ofstream(folder.Path() / "atlases/trims.atlas")
      << "page trims_0.png 100 100\npage trims_1.png 100 100\n"
      << "sprite trims/whole 0 0 0 100 100 1 0.3 0.6 0 0 0 0 0\n"
      << "sprite trims/cut 1 28 38 44 24 1 0.3 0.6 0 0 0 0 0 100 100 28 38\n"
      << "sprite trims/wider 1 28 38 44 24 1 0.3 0.6 0 0 0 0 0 40 100 28 38\n";
  const auto source = std::make_shared<FolderSource>(folder.Path());
  Assets::Mount(source);

  const Sprite cut = Sprite::Named("trims/cut");
  // A frame smaller than its texels is refused.
  EXPECT_FALSE(Sprite::Exists("trims/wider"));
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::StartsWith("Malformed line")));
  EXPECT_EQ(cut.Size(), Sprite::Named("trims/whole").Size());
  EXPECT_EQ(cut.Pivot(), Vec2(0.3f, 0.6f));
  EXPECT_EQ(cut.Content(), (Rect{{0.28f, 0.38f}, {0.72f, 0.62f}}));
  const Sprite whole = Sprite::Named("trims/whole");
  const std::array drawn{&Place<SpriteRenderer>({-2, 0}, whole),
                         &Place<SpriteRenderer>({1, -1}, whole),
                         &Place<SpriteRenderer>({2.5f, 1}, whole)};
  drawn[0]->SetSize({3.2f, 2.5f});
  drawn[1]->SetSize({2.5f, 1.7f}, SpriteRenderer::Fill::Tiled);
  drawn[2]->FlipX = true;
  drawn[2]->Host().SetRotation(30);
  Shoot();
  const Bitmap before = _shot;
  for (SpriteRenderer* renderer : drawn) renderer->SetSprite(cut);
  Shoot();
  // The driver reads the page from where each rectangle starts: on an edge as steep as the
  // flag's, the cut one may differ by two steps of a channel.
  EXPECT_LE(MostDifference(_shot, before), 2);
  EXPECT_EQ(At({-1.5f, -0.1f}), Red);
  for (SpriteRenderer* renderer : drawn) renderer->Host().DestroyNow();

  // A mesh's points beyond what the page holds would read its neighbours.
  Place<Sketch>({0, 0}, [&](Batcher& batcher) {
    const std::array<MeshVertex, 3> corners{
        {{{0, 0}, {0.3f, 0.4f}}, {{1, 0}, {0.7f, 0.4f}}, {{0, 1}, {0.3f, 0.9f}}}};
    batcher.Triangles(cut, {}, corners, QuadIndices);
  });
  Shoot();
  EXPECT_THAT(TakeFaults(), testing::Contains("Mesh reaches past the cut margins of trims/cut"));
  Assets::Unmount(*source);
}

TEST_F(RendererTest, PagesThatAreDrawnSmallShareADrawCallAndAreSharpAgainWhenLarge) {
  const TempFolder folder;
  ASSERT_TRUE(Flag().Save(folder.Path() / "flag.png"));
  ASSERT_TRUE(Bitmap({100, 100}, White).Save(folder.Path() / "white.png"));
  Assets::Mount(std::make_shared<FolderSource>(folder.Path()));
  const auto small = [](const char* file, float x) -> SpriteRenderer& {
    auto& renderer =
        Place<SpriteRenderer>({x, 0}, Sprite::FromTexture(Texture::FromAsset(file, {100, 100})));
    renderer.SetSize({0.2f, 0.2f});
    return renderer;
  };
  small("white.png", 2);
  SpriteRenderer& flag = small("flag.png", 0);
  Shoot();
  EXPECT_EQ(Renderer::Stats().DrawCalls, 1);
  EXPECT_EQ(At({2, 0}), White);
  EXPECT_EQ(At({0, 0.05f}), Red);

  for (const float size : {0.5f, 1.0f}) {
    flag.SetSize({size, size});
    Shoot();
    EXPECT_EQ(At({0, 0.005f}), Red) << size;
    EXPECT_EQ(At({0, -0.005f}), Blue) << size;
  }
}

// A sheet that grows as another page is first drawn small takes what it held, at both of its
// levels, from the driver's copy of the smaller sheet: the pages already on it are not read again.
TEST_F(RendererTest, ASheetThatGrowsReadsOnlyThePagesNewToIt) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  ASSERT_TRUE(Bitmap({400, 100}, White).Save(folder.Path() / "wide.png"));
  auto& flag = Place<SpriteRenderer>(
      {0, 0}, Sprite::FromTexture(Texture::FromAsset("flag.png", {100, 100})));
  flag.SetSize({0.2f, 0.2f});
  Shoot();
  const int reads = source->Reads;

  Place<SpriteRenderer>({2, 0}, Sprite::FromTexture(Texture::FromAsset("wide.png", {400, 100})))
      .SetSize({0.8f, 0.2f});
  Shoot();
  EXPECT_EQ(source->Reads, reads + 1) << "the flag's page was read again";
  EXPECT_EQ(Renderer::Stats().DrawCalls, 1);
  EXPECT_EQ(At({2, 0}), White);
  EXPECT_EQ(At({0, 0.05f}), Red);
  EXPECT_EQ(At({0, -0.05f}), Blue);
  flag.SetSize({0.1f, 0.1f});
  Shoot();
  EXPECT_EQ(At({0, 0.025f}), Red) << "at the sheet's coarser level";
  EXPECT_EQ(At({0, -0.025f}), Blue) << "at the sheet's coarser level";
}

TEST_F(RendererTest, APageFirstDrawnLargeIsMipmappedOnceDrawnSmall) {
  const TempFolder folder;
  ASSERT_TRUE(Checks().Save(folder.Path() / "checks.png"));
  const auto source = std::make_shared<CountingSource>(folder.Path());
  Assets::Mount(source);
  auto& renderer = Place<SpriteRenderer>(
      {0, 0}, Sprite::FromTexture(Texture::FromAsset("checks.png", {102, 102})));
  renderer.SetSize({1.02f, 1.02f});
  Shoot();
  const Pixel large = At({0.003f, 0.003f});
  EXPECT_TRUE(large == Black || large == White) << testing::PrintToString(large);

  renderer.SetSize({0.2f, 0.2f});
  Shoot();
  EXPECT_NEAR(At({0, 0}).G, 128, 8);
  // The first copy held the coarser level already.
  EXPECT_EQ(source->Reads, 1);
}

// A level first drawn after a finer one is made from the driver's copy of that one, as the file
// would give it, rather than read again; translucent texels show that it stays premultiplied. The
// page's odd sides keep it off the miniatures' sheet, whose levels come from the file.
TEST_F(RendererTest, ALevelMadeFromTheDriversCopyLooksAsTheFilesOwn) {
  const TempFolder folder;
  Bitmap noise({102, 102}, Black);
  for (int y = 0; y < 102; ++y) {
    for (int x = 0; x < 102; ++x) {
      noise.At(x, y) = {static_cast<std::uint8_t>(x * 37 + y * 11),
                        static_cast<std::uint8_t>(y * 53), static_cast<std::uint8_t>(x * y),
                        static_cast<std::uint8_t>(96 + (x ^ y))};
    }
  }
  ASSERT_TRUE(noise.Save(folder.Path() / "noise.png"));
  const auto source = std::make_shared<CountingSource>(folder.Path());
  Assets::Mount(source);
  const auto place = [](float size) -> SpriteRenderer& {
    auto& renderer = Place<SpriteRenderer>(
        {0, 0}, Sprite::FromTexture(Texture::FromAsset("noise.png", {102, 102})));
    renderer.SetSize({size, size});
    return renderer;
  };
  // Halved once, twice and three times.
  for (const float size : {0.5f, 0.25f, 0.125f}) {
    SpriteRenderer& fresh = place(size);
    Shoot();
    const Bitmap fromFile = _shot;
    fresh.Host().SetActive(false);

    SpriteRenderer& shrunk = place(1.02f);
    Shoot();
    const int reads = source->Reads;
    shrunk.SetSize({size, size});
    Shoot();
    EXPECT_EQ(source->Reads, reads) << size;
    EXPECT_LE(MostDifference(_shot, fromFile), 2) << size;
    shrunk.Host().SetActive(false);
  }
}

// The software driver builds a program of its own for each shape of texture that a draw reads, so
// a draw of one level is shown that level alone, as a copy of one level would show it, whatever
// else the page's copy holds; a draw that chooses among levels is shown every one. The frame's last
// draw reads the page, and a frame drawn but not captured leaves it bound.
TEST_F(RendererTest, ADrawIsShownOnlyTheLevelsThatItReads) {
  const TempFolder folder;
  ASSERT_TRUE(Checks().Save(folder.Path() / "checks.png"));
  Assets::Mount(std::make_shared<FolderSource>(folder.Path()));
  const TexturePtr page = Texture::FromAsset("checks.png", {102, 102});
  const auto place = [&](float size, int order) -> SpriteRenderer& {
    auto& renderer = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(page), order);
    renderer.SetSize({size, size});
    return renderer;
  };
  const auto shownLevels = [] {
    EXPECT_TRUE(Renderer::DrawFrame(false));
    glActiveTexture(GL_TEXTURE0);
    GLint base = -1;
    GLint last = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, &base);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &last);
    return std::pair{base, last};
  };
  place(1.02f, 0);
  // Another page between them keeps the two levels in draws of their own, and the copy holds both.
  Object& between = Place<SpriteRenderer>({0, 0}, SpriteOf(Flag()), 1).Host();
  Object& small = place(0.4f, 2).Host();
  EXPECT_EQ(shownLevels(), std::pair(1, 1));

  between.SetActive(false);
  small.SetActive(false);
  EXPECT_EQ(shownLevels(), std::pair(0, 0));

  // Drawn in one batch with the large one, the small one chooses among every level to the last.
  small.SetActive(true);
  EXPECT_EQ(shownLevels(), std::pair(0, CoarsestLevel));
  Shoot();
  EXPECT_NEAR(At({0, 0}).G, 128, 8);
}

// A page drawn small and then at its own size, as a popup's that grows in, keeps only its own
// level once it is made again for it; drawn small again, it gains the halved level from the
// driver's copy rather than the file.
TEST_F(RendererTest, APageMadeAgainForAFinerLevelKeepsOnlyTheLevelsDrawnNow) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  const TexturePtr page = Texture::FromAsset("flag.png", {100, 100});
  auto& flag = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(page));
  const auto heldLevels = [&] { return HeldLevelsOf(page); };
  flag.SetSize({0.5f, 0.5f});
  Shoot();
  EXPECT_EQ(heldLevels(), std::pair(1, 1));

  flag.SetSize({1, 1});
  Shoot();
  EXPECT_EQ(heldLevels(), std::pair(0, 0));
  EXPECT_EQ(At({0, 0.005f}), Red);
  EXPECT_EQ(At({0, -0.005f}), Blue);

  flag.SetSize({0.5f, 0.5f});
  Shoot();
  EXPECT_EQ(source->Reads, 2);
  EXPECT_EQ(At({0, 0.1f}), Red);
  EXPECT_EQ(At({0, -0.1f}), Blue);
}

// A piece that pops in from nothing to its own size is drawn from its page's finest level all the
// way, so that the driver makes none of the coarser levels for it, whole or nine-sliced; what is
// drawn after it chooses its level by its size again.
TEST_F(RendererTest, WhatIsDrawnFromTheFinestLevelHasItsPageMadeWithThatLevelAlone) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  struct Case {
    const char* What;
    bool IsNineSliced;
    bool IsFinest;
    std::pair<int, int> Held;
  };
  const Case cases[] = {{"quad", false, false, {1, 1}},
                        {"quad from the finest", false, true, {0, 0}},
                        {"nine-slice", true, false, {1, 1}},
                        {"nine-slice from the finest", true, true, {0, 0}}};
  for (const Case& c : cases) {
    const TexturePtr page = Texture::FromAsset("flag.png", {100, 100});
    const TexturePtr after = Texture::FromAsset("flag.png", {100, 100});
    const Sprite sprite(
        {.Name = "flag", .Page = page, .Size = {100, 100}, .Border = {10, 10, 10, 10}});
    // Half its size: a unit is 100 pixels, and the rims of 10 canvas pixels are 5 pixels each.
    constexpr Rect Area{{-0.25f, -0.25f}, {0.25f, 0.25f}};
    Object& sketch = Place<Sketch>({0, 0}, [&](Batcher& batcher) {
                       if (c.IsFinest) batcher.PushFinestLevel();
                       if (c.IsNineSliced) {
                         batcher.NineSlice(sprite, {}, Area, {}, 0.005f);
                       } else {
                         batcher.Quad(sprite, {}, Area);
                       }
                       if (c.IsFinest) batcher.PopFinestLevel();
                       batcher.Quad(Sprite::FromTexture(after), {}, {{1, -0.25f}, {1.5f, 0.25f}});
                     }).Host();
    Shoot();
    EXPECT_EQ(HeldLevelsOf(page), c.Held) << c.What;
    EXPECT_EQ(HeldLevelsOf(after), std::pair(1, 1)) << c.What;
    EXPECT_EQ(At({0, 0.1f}), Red) << c.What;
    EXPECT_EQ(At({0, -0.1f}), Blue) << c.What;
    sketch.Destroy();
    RunFrames();
  }
}

// A page drawn finer before a screen that covers the rest lets it go, and drawn by that screen
// only smaller, keeps only the level drawn now; one that was not let go is not made again for it.
TEST_F(RendererTest, APageLetGoAndDrawnSmallerKeepsOnlyTheLevelDrawnNow) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  const TexturePtr page = Texture::FromAsset("flag.png", {100, 100});
  auto& flag = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(page));
  const auto heldLevels = [&] { return HeldLevelsOf(page); };
  struct Case {
    const char* What;
    bool IsLetGo;
    std::pair<int, int> Held;
  };
  const Case cases[] = {{"kept", false, {0, 0}}, {"let go", true, {1, 1}}};
  for (const Case& c : cases) {
    flag.SetSize({1, 1});
    Shoot();
    ASSERT_EQ(heldLevels(), std::pair(0, 0)) << c.What;
    if (c.IsLetGo) Renderer::LetPagesGo();
    flag.SetSize({0.5f, 0.5f});
    Shoot();
    EXPECT_EQ(heldLevels(), c.Held) << c.What;
    EXPECT_EQ(At({0, 0.1f}), Red) << c.What;
    EXPECT_EQ(At({0, -0.1f}), Blue) << c.What;
  }
  // Once at first, and once more as the page let go is made again.
  EXPECT_EQ(source->Reads, 2);
}

// A page is decoded for the driver, and surveyed on the way.
TEST_F(RendererTest, APageIsReadOnceWhenFirstDrawn) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  PlaceFlagPage({2, 2});
  Shoot();
  EXPECT_EQ(At({0, 0.5f}), Red);
  Shoot();
  EXPECT_EQ(At({0, -0.5f}), Blue);
  EXPECT_EQ(source->Reads, 1);
}

// A page let go leaves the driver once a frame has not drawn it, with its survey, and is read and
// surveyed again when it shows once more; drawn just after, it is wanted after all and stays.
TEST_F(RendererTest, APageLetGoIsReadAgainOnlyIfAFrameWentWithoutIt) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  const TexturePtr page = Texture::FromAsset("flag.png", {100, 100});
  auto& flag = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(page));
  flag.SetSize({2, 2});
  Shoot();

  struct Case {
    const char* What;
    bool IsDrawnAfter;
    int Reads;
  };
  const Case cases[] = {{"drawn after", true, 1}, {"not drawn after", false, 2}};
  for (const Case& c : cases) {
    page->LetGo();
    if (c.IsDrawnAfter) Shoot();
    flag.Host().SetActive(false);
    Shoot();
    EXPECT_EQ(page->SurveyedCoverage() != nullptr, c.IsDrawnAfter) << c.What;
    flag.Host().SetActive(true);
    Shoot();
    EXPECT_EQ(source->Reads, c.Reads) << c.What;
    EXPECT_EQ(At({0, 0.5f}), Red) << c.What;
    ASSERT_NE(page->SurveyedCoverage(), nullptr) << c.What;
    EXPECT_TRUE(page->SurveyedCoverage()->Between({0, 0}, {99, 99}).IsOpaque) << c.What;
  }
}

// A screen that covers those before lets all their pages go: what the next frame draws stays, and
// the rest is read again once it shows.
TEST_F(RendererTest, PagesLetGoTogetherKeepOnlyThoseThatTheNextFrameDraws) {
  const TempFolder folder;
  ASSERT_TRUE(Flag().Save(folder.Path() / "other.png"));
  const auto source = MountFlag(folder);
  PlaceFlagPage({2, 2});
  auto& other = Place<SpriteRenderer>(
      {3, 0}, Sprite::FromTexture(Texture::FromAsset("other.png", {100, 100})));
  other.SetSize({1, 1});
  Shoot();
  ASSERT_EQ(source->Reads, 2);

  Renderer::LetPagesGo();
  other.Host().SetActive(false);
  Shoot();
  Shoot();
  EXPECT_EQ(source->Reads, 2);
  other.Host().SetActive(true);
  Shoot();
  EXPECT_EQ(source->Reads, 3);
  EXPECT_EQ(At({3, 0.25f}), Red);
  EXPECT_EQ(At({0, -0.5f}), Blue);
}

// A screen that shows again after a cover: its pages, let go while it was covered, are decoded on
// threads and copied at the levels that they held, a page a frame, while the cover still hides it,
// so that the frame that shows it reads no file; one that is drawn before takes what was decoded,
// and one that still has its copy is not read at all.
TEST_F(RendererTest, PagesMadeAheadAreCopiedBeforeTheFrameThatShowsThem) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  const TexturePtr page = Texture::FromAsset("flag.png", {100, 100});
  auto& flag = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(page));
  flag.SetSize({2, 2});
  Shoot();
  const std::vector<HeldPage> held = Renderer::HeldPages(1);
  ASSERT_EQ(held.size(), 1u);
  Renderer::MakeAhead(held);
  Shoot();
  EXPECT_EQ(source->Reads, 1) << "held";

  const auto isHeld = [] { return !Renderer::HeldPages(100).empty(); };
  for (const bool isCovered : {true, false}) {
    Renderer::LetPagesGo();
    flag.Host().SetActive(false);
    Shoot();
    ASSERT_FALSE(isHeld());
    const int reads = source->Reads;
    Renderer::MakeAhead(held);
    for (int frame = 0; isCovered && !isHeld() && frame < 500; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Shoot();
    }
    EXPECT_EQ(isHeld(), isCovered);
    flag.Host().SetActive(true);
    Shoot();
    EXPECT_EQ(source->Reads, reads + 1) << isCovered;
    EXPECT_EQ(At({0, 0.5f}), Red) << isCovered;
    EXPECT_EQ(At({0, -0.5f}), Blue) << isCovered;
  }
}

// Pages to make ahead that a screen covering the one they were for lets go are not made, and what
// was decoded for them goes; one whose decoded pixels another read took, as a miniature's does,
// holds up none of those after it.
TEST_F(RendererTest, PagesToMakeAheadGoWhenLetGoOrReadMeanwhile) {
  const TempFolder folder;
  ASSERT_TRUE(Flag().Save(folder.Path() / "other.png"));
  const auto source = MountFlag(folder);
  const TexturePtr first = Texture::FromAsset("flag.png", {100, 100});
  const TexturePtr second = Texture::FromAsset("other.png", {100, 100});
  auto& shown = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(first));
  auto& other = Place<SpriteRenderer>({3, 0}, Sprite::FromTexture(second));
  shown.SetSize({2, 2});
  other.SetSize({1, 1});
  Shoot();
  const std::vector<HeldPage> held = Renderer::HeldPages(1);
  ASSERT_EQ(held.size(), 2u);
  shown.Host().SetActive(false);
  other.Host().SetActive(false);
  const auto isHeld = [] { return !Renderer::HeldPages(100).empty(); };

  struct Case {
    const char* What;
    void (*Meanwhile)(Texture& first);
    bool IsSecondMade;
  };
  const Case cases[] = {
      {"let go", [](Texture& /*first*/) { Renderer::LetPagesGo(); }, false},
      {"read meanwhile", [](Texture& page) { page.TakeLevel(CoarsestLevel); }, true},
  };
  for (const Case& c : cases) {
    Renderer::LetPagesGo();
    Shoot();
    ASSERT_FALSE(isHeld()) << c.What;
    // The first is made ahead before the second.
    const bool isFirstBefore = held.front().Page.lock() == first;
    const std::vector<HeldPage> ahead =
        isFirstBefore ? held : std::vector<HeldPage>{held.back(), held.front()};
    Renderer::MakeAhead(ahead);
    for (int wait = 0; !(first->IsReadAhead() && second->IsReadAhead()) && wait < 500; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    c.Meanwhile(*first);
    EXPECT_EQ(first->IsReadingAhead(), false) << c.What;
    for (int frame = 0; frame < 5; ++frame) Shoot();
    const std::vector<HeldPage> made = Renderer::HeldPages(100);
    const bool isSecondMade = made.size() == 1 && made.front().Page.lock() == second;
    EXPECT_EQ(isSecondMade, c.IsSecondMade) << c.What;
    EXPECT_EQ(second->IsReadingAhead(), false) << c.What;
    if (!c.IsSecondMade) EXPECT_FALSE(isHeld()) << c.What;
  }
  const int reads = source->Reads;
  other.Host().SetActive(true);
  Shoot();
  EXPECT_EQ(source->Reads, reads);
  EXPECT_EQ(At({3, 0.25f}), Red);
}

// A picture that is filtered afterwards, blurred as behind a popup or swayed as by a spell, takes a
// page drawn large and small at the level that its copy holds: the copy is not made again with
// every level, nor the file read again.
TEST_F(RendererTest, AFilteredPictureReadsAPageAtTheLevelsItsCopyHolds) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  ForEachFilter([&](const char* what, Component& filter) {
    const TexturePtr page = Texture::FromAsset("flag.png", {100, 100});
    auto& large = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(page));
    large.SetSize({2, 2});
    Shoot();
    const int reads = source->Reads;

    // In one batch with the large one, a small one would have each pixel choose its level.
    auto& small = Place<SpriteRenderer>({3, 0}, Sprite::FromTexture(page));
    small.SetSize({0.1f, 0.1f});
    filter.SetEnabled(true);
    Shoot();
    EXPECT_EQ(source->Reads, reads) << what;
    EXPECT_GT(At({0, 0.7f}).R, 200) << what;
    EXPECT_GT(At({0, -0.7f}).B, 200) << what;
    large.Host().SetActive(false);
    small.Host().SetActive(false);
  });
}

// The screen draws a page at its halved level, and a filtered picture of it, smaller, would draw it
// at the quarter level, the miniatures' own. It reads the copy that the page has instead, so that
// the sheet neither grows nor reads the file again for one blurred picture or a sway.
TEST_F(RendererTest, AFilteredPictureMakesNoMiniatureOfAPageThatHasACopy) {
  // Twice as many pixels a unit, so that the sway's picture is smaller than the screen too.
  Screen::SetWindow({1600, 800});
  const TempFolder folder;
  const auto source = MountFlag(folder);
  ForEachFilter([&](const char* what, Component& filter) {
    const TexturePtr page = Texture::FromAsset("flag.png", {100, 100});
    auto& flag = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(page));
    flag.SetSize({0.2f, 0.2f});
    Shoot();
    ASSERT_EQ(HeldLevelsOf(page), std::pair(1, 1)) << what;
    const int reads = source->Reads;

    filter.SetEnabled(true);
    Shoot();
    Shoot();
    EXPECT_EQ(source->Reads, reads) << what;
    EXPECT_EQ(HeldLevelsOf(page), std::pair(1, 1)) << what;
    EXPECT_GT(At({0, 0.06f}).R, 150) << what;
    EXPECT_GT(At({0, -0.06f}).B, 150) << what;
    flag.Host().SetActive(false);
  });
}

// What a later camera covers wholly is not drawn, and its page is not even read, until it shows. A
// swayed cover hides it as an unswayed one does: its picture is enlarged past its edges.
TEST_F(RendererTest, ACameraCoveredByALaterOneDrawsNothingUntilItShows) {
  const TempFolder folder;
  const auto source = MountFlag(folder);
  PlaceFlagPage({8, 4});
  _camera.CullingMask = Layer::Default;
  Camera& front = Object::Create("Front").Add<Camera>();
  front.OrthographicSize = 2;
  front.Depth = 1;
  front.CullingMask = Layer::Ui;
  auto& cover = Place<SpriteRenderer>({0, 0}, Sprite::White());
  cover.Host().SetLayer(Layer::Ui);
  cover.SetSize({8, 4});
  cover.Tint = Color::Hex(0x336699);

  struct Case {
    const char* What;
    std::function<void()> Make;
    bool Shows;
  };
  const Case cases[] = {
      {"an opaque cover", [] {}, false},
      {"a cover of a clear background", [&] { front.Background = Color::Hex(0x336699); }, false},
      {"a swayed cover of a clear background", [&] { front.Host().Add<SwayFilter>(); }, false},
      {"a swayed cover that leaves a strip",
       [&] {
         front.Background.reset();
         cover.SetSize({7, 4});
       },
       true},
      {"a cover that leaves a strip", [&] { front.Host().Find<SwayFilter>()->SetEnabled(false); },
       true},
      {"a cover that lets it through",
       [&] {
         cover.SetSize({8, 4});
         cover.Tint.A = 0.5f;
       },
       true},
  };
  for (const Case& c : cases) {
    c.Make();
    Shoot();
    EXPECT_EQ(source->Reads, c.Shows ? 1 : 0) << c.What;
    if (c.Shows) EXPECT_NE(At({3.75f, 1}), At({3.75f, -1})) << c.What;
  }
}

// Rocks as a stage has them: a concave one wider than the view, trimmed with a strip, and a
// see-through one over it, on a flag. The view runs from about (-4, -2) to (4, 2), at 100 pixels a
// unit.
class HeldPictureTest : public RendererTest {
 protected:
  HeldPictureTest() {
    _camera.SnapsToPixels = true;
    _camera.Host().SetPosition({0.1234f, -0.0567f});
    Place<SpriteRenderer>({0, 0}, SpriteOf(Flag())).SetSize({9, 5});
    _rocks[0]->SetShape(
        {{-9.7f, -1.9f}, {9.1f, -1.5f}, {9.3f, 1.2f}, {0.2f, 0.1f}, {-9.2f, 1.6f}},
        {.Fill = SpriteOf(Flag()), .Edges = {{SpriteOf(Flag()), {0, 1}, 60, 0.3f}}});
    _rocks[1]->SetShape({{-1, -1.8f}, {2.4f, 0.7f}, {-0.6f, 1.9f}}, {.Fill = Sprite::White()});
    _rocks[1]->Tint = {0.3f, 0.8f, 0.2f, 0.55f};
    for (PolygonRenderer* rock : _rocks) rock->SortingOrder = 1;
    _held.SortingOrder = 1;
  }

  // Draws until the picture's squares are all made, a few a frame.
  void ShootUntilHeld() {
    for (int frame = 0; frame < 12; ++frame) {
      Shoot();
      RunFrames();
    }
    Shoot();
  }

  std::array<PolygonRenderer*, 2> _rocks{&Place<PolygonRenderer>({0, 0}),
                                         &Place<PolygonRenderer>({0.4f, -0.2f})};
  HeldPicture& _held = Object::Create("Rocks").Add<HeldPicture>();
};

TEST_F(HeldPictureTest, LooksAsWhatItHoldsDoesAndIsDrawnFromItsPictures) {
  _held.SetEnabled(false);
  Shoot();
  const Bitmap direct = _shot;
  for (PolygonRenderer* rock : _rocks) _held.Hold(*rock);
  _held.SetEnabled(true);

  // While its squares are being made, it draws what it holds as it is.
  Shoot();
  EXPECT_LE(_held.PicturesHeld(), 4);
  EXPECT_LE(MostDifference(direct, _shot), 1);
  ShootUntilHeld();
  EXPECT_GT(_held.PicturesHeld(), 4);
  EXPECT_LE(MostDifference(direct, _shot), 2);
  // What is held is drawn from its pictures, and not from its shapes, which should not change.
  const Bitmap fromPictures = _shot;
  _rocks[1]->Tint = Color::White();
  Shoot();
  EXPECT_EQ(MostDifference(fromPictures, _shot), 0);
  _rocks[1]->Tint = {0.3f, 0.8f, 0.2f, 0.55f};

  // A camera off the pixels' grid is given the shapes themselves.
  _camera.SnapsToPixels = false;
  const int held = _held.PicturesHeld();
  Shoot();
  EXPECT_EQ(_held.PicturesHeld(), held);
  const Bitmap offGrid = _shot;
  _held.SetEnabled(false);
  Shoot();
  EXPECT_EQ(MostDifference(offGrid, _shot), 0);
}

TEST_F(HeldPictureTest, MakesTheSquaresNearTheViewAndLetsFarOnesGo) {
  for (PolygonRenderer* rock : _rocks) _held.Hold(*rock);
  ShootUntilHeld();
  const int inView = _held.PicturesHeld();
  EXPECT_GT(inView, 8);
  // Moving right by less than half a square, at 100 pixels a unit, it makes the next column while
  // it is still half a square ahead of the view, and keeps the last one on the left.
  const float step = 0.4f * static_cast<float>(HeldPicture::SquarePixels) / 100 / 5;
  for (int frame = 0; frame < 5; ++frame) {
    _camera.Host().SetPosition(_camera.Host().Position() + Vec2(step, 0));
    Shoot();
    RunFrames();
  }
  const int ahead = _held.PicturesHeld();
  EXPECT_GT(ahead, inView);

  _camera.Host().SetPosition({40, 0});
  Shoot();
  RunFrames(2);
  Shoot();
  EXPECT_EQ(_held.PicturesHeld(), 0);

  _camera.Host().SetPosition({0.1234f, -0.0567f});
  ShootUntilHeld();
  EXPECT_EQ(_held.PicturesHeld(), inView);
}

// A small rock within one square, as the tip of a rock's edge may be: its picture holds the rock
// and the clear texel round it, not the whole square, and looks the same.
TEST_F(HeldPictureTest, ASquaresPictureHoldsOnlyWhatReachesIntoIt) {
  PolygonRenderer& pebble = Place<PolygonRenderer>({0.3f, 0.4f});
  pebble.SetShape({{0, 0}, {0.3f, 0.05f}, {0.12f, 0.25f}}, {.Fill = SpriteOf(Flag())});
  pebble.SortingOrder = 1;
  for (PolygonRenderer* rock : _rocks) rock->SetEnabled(false);
  Shoot();
  const Bitmap direct = _shot;

  _held.Hold(pebble);
  ShootUntilHeld();
  ASSERT_EQ(_held.PicturesHeld(), 1);
  EXPECT_LE(_held.TexelsHeld(), 40 * 40);
  EXPECT_GE(_held.TexelsHeld(), 30 * 25);
  EXPECT_LE(MostDifference(direct, _shot), 2);
}

// A swayed view is drawn into a picture smaller than a screen this high, and then stretched: the
// rocks in it are drawn from the squares made at the screen's pixels, not from their triangles.
TEST_F(HeldPictureTest, ASwayedViewDrawnSmallIsDrawnFromTheScreensSquares) {
  Screen::SetWindow({1280, 720});
  for (PolygonRenderer* rock : _rocks) _held.Hold(*rock);
  _camera.Host().Add<SwayFilter>();
  ShootUntilHeld();
  EXPECT_GT(_held.PicturesHeld(), 8);
  const Bitmap fromPictures = _shot;
  _rocks[1]->Tint = Color::White();
  Shoot();
  EXPECT_EQ(MostDifference(fromPictures, _shot), 0);
}

// Behind a cover, as a stage is behind the screen before it while it loads, nothing is made.
TEST_F(HeldPictureTest, MakesNoSquaresForACameraThatACoverHides) {
  for (PolygonRenderer* rock : _rocks) _held.Hold(*rock);
  Camera& front = Object::Create("Front").Add<Camera>();
  front.Depth = 1;
  front.CullingMask = Layer::Ui;
  front.Background = Color::Hex(0x336699);
  ShootUntilHeld();
  EXPECT_EQ(_held.PicturesHeld(), 0);

  front.SetEnabled(false);
  Shoot();
  EXPECT_EQ(_held.PicturesHeld(), 0) << "the first frame that shows it";
  ShootUntilHeld();
  EXPECT_GT(_held.PicturesHeld(), 8);
}

// Hills finer than the screen, as a stage's distance is: a gradient that a filter blends, with a
// ridge of its own colour that the copy must keep sharp.
Bitmap Hills() {
  Bitmap hills({225, 120}, Pixel{});
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 225; ++x) {
      const int ridge = 60 + (x * 7 % 40);
      if (y < ridge) continue;
      const auto shade = static_cast<std::uint8_t>(80 + x / 2);
      hills.At(x, y) = y == ridge ? Pixel{250, 240, 200, 255} : Pixel{40, shade, 90, 255};
    }
  }
  return hills;
}

using PixelCopiesTest = RendererTest;

TEST_F(PixelCopiesTest, ACopyDrawnOnWholePixelsLooksAsItsSpriteDoesThere) {
  PixelCopies& copies = GetSystem<PixelCopies>();
  struct Case {
    const char* What;
    PixelSize Pixels;
    PixelSize Made;
  };
  const Case cases[] = {
      {"finer", {150, 80}, {150, 80}},
      {"a side of a power of two, with a clear texel beside it", {128, 80}, {129, 80}},
      {"coarser", {300, 160}, {300, 160}}};
  for (const Case& c : cases) {
    const Sprite hills = SpriteOf(Hills());
    const Rect area = Rect::FromCorner({-1.37f, -0.81f}, Vec2(c.Pixels) * 0.01f);
    const PixelCopies::Copy* copy = nullptr;
    Sketch& sketch = Place<Sketch>({0, 0}, [&](Batcher& batcher) {
      if (!copy) return batcher.Quad(hills, {}, area);
      const Vec2 size = Vec2(copy->Picture.Page()->Size()) * copy->Pixel;
      batcher.Quad(copy->Picture, {}, Rect::FromCorner(area.Min, size));
    });
    Shoot();
    const Bitmap direct = _shot;
    copy = copies.Find(hills, c.Pixels, Vec2(0.01f));
    ASSERT_NE(copy, nullptr) << c.What;
    EXPECT_EQ(copy->Picture.Page()->Size(), c.Made) << c.What;
    Shoot();
    EXPECT_LE(MostDifference(direct, _shot), 2) << c.What;
    sketch.Host().DestroyNow();
    // The next case's page is copied once this one's has gone.
    RunFrames(2);
  }
}

// Pictures side by side on one page, each 20 texels wide.
std::vector<Sprite> SpritesOnOnePage(int count) {
  const TexturePtr page = Texture::FromBitmap(Bitmap({20 * count, 10}, Red));
  std::vector<Sprite> sprites;
  for (int i = 0; i < count; ++i) {
    const float left = static_cast<float>(i) / static_cast<float>(count);
    const float right = static_cast<float>(i + 1) / static_cast<float>(count);
    sprites.emplace_back(SpriteData{
        .Page = page, .UvBottomLeft = {left, 1}, .UvTopRight = {right, 0}, .Size = {20, 10}});
  }
  return sprites;
}

TEST_F(PixelCopiesTest, MakesAFewAFrameAndLetsThoseThatTheNextFrameDoesNotDrawGoWithThePages) {
  PixelCopies& copies = GetSystem<PixelCopies>();
  const std::vector<Sprite> sprites = SpritesOnOnePage(6);
  const auto found = [&](int count, Vec2 pixel = Vec2(0.01f)) {
    return static_cast<int>(std::ranges::count_if(
        std::span(sprites).first(count),
        [&](auto& sprite) { return copies.Find(sprite, {10, 5}, pixel) != nullptr; }));
  };
  EXPECT_EQ(found(6), PixelCopies::MostMadeAFrame);
  RunFrames();
  EXPECT_EQ(found(6), 6);
  EXPECT_EQ(copies.Count(), 6);
  EXPECT_EQ(copies.Made(sprites[5])->Pixel, Vec2(0.01f));

  // Copies for pixels of another size take the old ones' place.
  RunFrames();
  EXPECT_EQ(found(1, Vec2(0.02f)), 1);
  EXPECT_EQ(copies.Count(), 6);
  EXPECT_EQ(copies.Made(sprites[0])->Pixel, Vec2(0.02f));

  RunFrames();
  Renderer::LetPagesGo();
  EXPECT_EQ(found(2, Vec2(0.02f)), 2);
  EXPECT_EQ(copies.Count(), 6) << "until a frame is drawn";
  Shoot();
  EXPECT_EQ(copies.Count(), 2);
  EXPECT_EQ(copies.Made(sprites[2]), nullptr);
}

// The copies read from a page are made before those of another page, whatever order they are
// asked for in, and the next page's wait for the frame that lets the last one go. Those made from a
// finer copy read no page, and wait for nothing but the budget.
TEST_F(PixelCopiesTest, MakesThoseOfOnePageBeforeAnothersAndThoseOfCopiesAtOnce) {
  PixelCopies& copies = GetSystem<PixelCopies>();
  const std::vector<Sprite> first = SpritesOnOnePage(6);
  const Sprite other = SpriteOf(Bitmap({20, 10}, Red));
  const Sprite copied = SpriteOf(Bitmap({40, 20}, Red));
  ASSERT_NE(copies.Find(copied, {40, 20}, Vec2(0.01f)), nullptr);
  RunFrames();
  // In each frame: whether the other page's picture, the first page's, and a smaller copy of the
  // one already copied were made.
  const auto frame = [&] {
    const bool isOtherMade = copies.Find(other, {10, 5}, Vec2(0.01f)) != nullptr;
    int firstMade = 0;
    for (const Sprite& sprite : first)
      firstMade += copies.Find(sprite, {10, 5}, Vec2(0.01f)) != nullptr;
    const bool isSmallerMade = copies.Find(copied, {20, 10}, Vec2(0.02f), false) != nullptr;
    RunFrames();
    return std::tuple(isOtherMade, firstMade, isSmallerMade);
  };
  const std::pair<std::tuple<bool, int, bool>, const char*> frames[] = {
      {{false, 0, true}, "the page copied in the last frame goes in this one"},
      {{true, 0, true}, "the other page is asked for first"},
      {{true, 0, true}, "the other page goes"},
      {{true, PixelCopies::MostMadeAFrame, true}, "the first page's, as many as a frame makes"},
      {{true, 6, true}, "the rest of them"}};
  for (const auto& [made, what] : frames) EXPECT_EQ(frame(), made) << what;
}

// A cover that stands still while the next screen comes in under it draws no frame: the copies let
// go that no camera draws go all the same, before the first frame that shows the new screen reads
// its pages beside them.
TEST_F(PixelCopiesTest, ThoseLetGoGoInAFrameThatIsNotDrawn) {
  Renderer::UseOffscreen();
  PixelCopies& copies = GetSystem<PixelCopies>();
  const Sprite shown = SpriteOf(Bitmap({20, 10}, Red));
  const Sprite aside = SpriteOf(Bitmap({21, 10}, Red));
  Place<Sketch>({0, 0}, [&](Batcher& batcher) {
    if (const PixelCopies::Copy* copy = copies.Find(shown, {10, 5}, Vec2(0.01f))) {
      const Vec2 size = Vec2(copy->Picture.Page()->Size()) * copy->Pixel;
      batcher.Quad(copy->Picture, {}, Rect::FromCorner({0, 0}, size));
    }
  });
  ASSERT_NE(copies.Find(aside, {10, 5}, Vec2(0.01f)), nullptr);
  // The shown one's copy is made once the page of the one aside has gone.
  RunFrames(2);
  ASSERT_TRUE(Renderer::DrawFrame(true));
  RunFrames();
  ASSERT_FALSE(Renderer::DrawFrame(true));
  EXPECT_EQ(copies.Count(), 2) << "nothing let go";

  Renderer::LetPagesGo();
  RunFrames();
  EXPECT_FALSE(Renderer::DrawFrame(true));
  EXPECT_EQ(copies.Count(), 1);
  EXPECT_EQ(copies.Made(aside), nullptr);
  EXPECT_NE(copies.Made(shown), nullptr) << "the picture that stands still draws it";
}

// The most that this process has held in memory since `ForgetPeak`, in KiB.
long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}

void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The first frame of a screen that lets the last one's copies go reads its own pages: the copies
// are freed before it draws, and do not stand beside them.
TEST_F(PixelCopiesTest, ThoseLetGoAreFreedBeforeTheFrameReadsItsPages) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  // Nine megabytes for each picture, the copy's and the new page's.
  constexpr int Side = 1500;
  constexpr long PictureKiB = long{Side} * Side * 4 / 1024;
  const Sprite last = SpriteOf(Bitmap({Side, Side}, Red));
  ASSERT_NE(GetSystem<PixelCopies>().Find(last, {Side, Side}, Vec2(0.01f)), nullptr);
  Renderer::DrawFrame();
  RunFrames();
  Bitmap next({Side, Side}, Pixel{});
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      next.At(x, y) = Pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
    }
  }
  Place<SpriteRenderer>({0, 0}, SpriteOf(std::move(next)));
  Renderer::LetPagesGo();
  RunFrames();
  const long before = ResidentKiB();
  ForgetPeak();
  Renderer::DrawFrame();
  EXPECT_LT(PeakResidentKiB() - before, PictureKiB * 3 / 2) << "the copy stood beside the page";
}

TEST_F(RendererTest, ACameraThatSnapsKeepsItsViewOnWholePixels) {
  _camera.Host().SetPosition({0.1234f, -0.0567f});
  const Rect free = _camera.View();
  _camera.SnapsToPixels = true;
  const Rect snapped = _camera.View();
  EXPECT_EQ(snapped.Size(), free.Size());
  EXPECT_NEAR(snapped.Min.x, -3.88f, 1e-5f);
  EXPECT_NEAR(snapped.Min.y, -2.06f, 1e-5f);
  const Vec2 point{1.237f, 0.514f};
  EXPECT_NEAR(glm::distance(_camera.ScreenToWorld(_camera.WorldToScreen(point)), point), 0, 1e-5f);
}

TEST_F(RendererTest, ATargetDrawnIntoKeepsASurveyOfWhatItHolds) {
  const TexturePtr target = Texture::RenderTarget({64, 64});
  Batcher shapes;
  shapes.Begin({{0, 0}, {1, 1}}, target->Size());
  shapes.Quad(Sprite::White(), {}, {{0, 0}, {0.5f, 1}});
  Renderer::DrawShapesInto(*target, shapes.List());
  const Coverage* survey = target->Coverage();
  ASSERT_NE(survey, nullptr);
  EXPECT_TRUE(survey->Between({0, 0}, {31, 63}).IsOpaque);
  EXPECT_TRUE(survey->Between({32, 0}, {63, 63}).IsClear());
  target->NoteRedrawn();
  EXPECT_EQ(target->Coverage(), nullptr);
}

// A picture of 192 pixels a side at the screen's 100 pixels a unit: a slanted triangle, and a
// tilted square cut by a clip. A target that holds a part of it, shown over that part, shows the
// same pixels as one that holds it all, but for the driver's rounding from each rectangle's own
// corner.
TEST_F(RendererTest, ATargetThatHoldsAPartOfAPictureDrawsItsPixelsAlike) {
  _camera.SnapsToPixels = true;
  const Rect pictured = Rect::FromCorner({0.0f, 0.0f}, {1.92f, 1.92f});
  Batcher shapes;
  shapes.Begin(pictured, {192, 192});
  const std::array<MeshVertex, 3> corners{{{{0.53f, 0.31f}, {0, 0}, Color::White()},
                                           {{1.47f, 0.52f}, {1, 0}, Color::White()},
                                           {{0.71f, 1.38f}, {0, 1}, Color::White()}}};
  shapes.Triangles(SpriteOf(Flag()), {}, corners, std::span(QuadIndices).first(3));
  const Color seeThrough{1, 1, 1, 0.7f};
  const std::array<MeshVertex, 4> tilted{{{{0.7f, 0.35f}, {0, 0}, seeThrough},
                                          {{1.6f, 0.6f}, {1, 0}, seeThrough},
                                          {{1.35f, 1.5f}, {1, 1}, seeThrough},
                                          {{0.45f, 1.25f}, {0, 1}, seeThrough}}};
  shapes.PushClip(Rect::FromCorner({0.9f, 0.45f}, {0.37f, 0.61f}));
  shapes.Triangles(SpriteOf(Checks()), {}, tilted, QuadIndices);
  shapes.PopClip();

  std::optional<Sprite> shown;
  Rect shownArea;
  Place<Sketch>({0, 0}, [&](Batcher& batcher) { batcher.Quad(*shown, {}, shownArea); });
  const TexturePtr whole = Texture::RenderTarget({192, 192});
  Renderer::DrawShapesInto(*whole, shapes.List());
  shown = Sprite::FromTexture(whole);
  shownArea = pictured;
  Shoot();
  const Bitmap fromWhole = _shot;

  struct Case {
    PixelSize Corner;
    PixelSize Size;
  };
  for (const Case& c : {Case{{51, 29}, {99, 111}}, Case{{40, 20}, {152, 172}}}) {
    const TexturePtr part = Texture::RenderTarget(c.Size);
    Renderer::DrawShapesInto(*part, shapes.List(), c.Corner);
    shown = Sprite::FromTexture(part);
    shownArea = Rect::FromCorner(Vec2(c.Corner) / 100.0f, Vec2(c.Size) / 100.0f);
    Shoot();
    EXPECT_LE(MostDifference(fromWhole, _shot), 1) << c.Corner.x << "," << c.Corner.y;
  }
}

TEST_F(RendererTest, AMeshThatReachesFarPastTheViewSendsOnlyWhatReachesIntoIt) {
  std::vector<Vec2> zigzag;
  for (int step = 0; step <= 400; ++step) {
    zigzag.emplace_back(-40 + 0.2f * static_cast<float>(step), step % 2 == 0 ? -0.5f : 0.5f);
  }
  Place<Sketch>({0, 0}, [&](Batcher& batcher) { batcher.Line({}, zigzag, 0.1f, Color::White()); });
  Shoot();
  // Each of the 400 pieces is a few triangles; some 40 of them cross the view.
  EXPECT_LT(Renderer::Stats().Triangles, 400);
  EXPECT_EQ(At({0.1f, 0}), White);
  EXPECT_EQ(At({0.1f, 0.3f}), Black);
}

// A picture decoded from a PNG, as a player's is, holds no pixels beside the driver's copy once it
// is drawn, and decodes its bytes again when they are asked for. One made from pixels keeps them.
TEST_F(RendererTest, APictureFromAPngKeepsNoPixelsBesideTheDriversCopy) {
  const TempFolder folder;
  ASSERT_TRUE(Flag().Save(folder.Path() / "flag.png"));
  const TexturePtr decoded = Texture::FromPng(*FolderSource(folder.Path()).Read("flag.png"));
  const TexturePtr made = Texture::FromBitmap(Flag());
  for (const TexturePtr& picture : {decoded, made}) {
    SCOPED_TRACE(picture == decoded ? "decoded" : "made");
    auto& flag = Place<SpriteRenderer>({0, 0}, Sprite::FromTexture(picture));
    flag.SetSize({2, 2});
    Shoot();
    EXPECT_EQ(At({0, 0.5f}), Red);
    EXPECT_EQ(At({0, -0.5f}), Blue);
    EXPECT_EQ(picture->HoldsPixels(), picture == made);
    EXPECT_EQ(MostDifference(picture->TakePixels(), Flag()), 0);
    EXPECT_EQ(picture->HoldsPixels(), picture == made);
    flag.Host().DestroyNow();
  }
}

TEST(TextureTest, RefusesWhatIsNotASanePng) {
  const TempFolder folder;
  ASSERT_TRUE(Flag().Save(folder.Path() / "flag.png"));
  std::string png = *FolderSource(folder.Path()).Read("flag.png");
  EXPECT_EQ(Texture::FromPng(png)->Size(), PixelSize(100, 100));
  EXPECT_EQ(Texture::FromPng(png.substr(0, png.size() / 2)), nullptr);
  EXPECT_EQ(Texture::FromPng(std::string("<html>Not found</html>")), nullptr);

  ASSERT_TRUE(Bitmap({5000, 1}).Save(folder.Path() / "wide.png"));
  EXPECT_EQ(Texture::FromPng(*FolderSource(folder.Path()).Read("wide.png")), nullptr);
}

}  // namespace
}  // namespace engine
