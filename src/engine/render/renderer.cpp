#include "engine/render/renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/core/system.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/pixel_copies.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A filter softens the picture anyway, so what it reads is drawn small.
constexpr int SwayHeight = 480;
constexpr float SwayRiseSeconds = 0.6f;
// Of the swayed view at full strength, how much is its ghost.
constexpr float SwayGhostShare = 0.3f;

template <class Filter>
const Filter* EnabledFilter(const Camera& camera) {
  const Filter* filter = camera.Host().Find<Filter>();
  return filter && filter->IsEnabled() ? filter : nullptr;
}

PixelSize AtMostHigh(PixelSize size, int height) {
  return size.y <= height ? size : PixelSize(size.x * height / size.y, height);
}

Texture& Sized(TexturePtr& target, PixelSize size) {
  if (!target || target->Size() != size) target = Texture::RenderTarget(size);
  return *target;
}

// Adds values to a signature of what a frame shows.
class Signature {
 public:
  std::uint64_t Value() const { return _value; }

  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  void Add(T value) {
    std::uint64_t word = 0;
    std::memcpy(&word, &value, sizeof(T));
    Mix(word);
  }

  void Add(Vec2 value) {
    Add(value.x);
    Add(value.y);
  }

  void Add(const Rect& value) {
    Add(value.Min);
    Add(value.Max);
  }

  template <class T>
    requires std::has_unique_object_representations_v<T> || std::is_same_v<T, Vertex>
  void AddBytes(std::span<const T> items) {
    const auto bytes = std::as_bytes(items);
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at, sizeof(word));
      Mix(word);
    }
    std::uint64_t rest = 0;
    if (at < bytes.size()) std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
    Mix(rest ^ bytes.size());
  }

  // A texture's address may serve a new one, so it counts by its serial.
  void Add(const TexturePtr& page) {
    Add(page ? page->Serial() : 0);
    if (page) Add(page->Revision());
  }

  void Add(const DrawList& list) {
    Add(list.Size.x);
    Add(list.Size.y);
    for (const Shape& shape : list.Shapes) {
      Add(shape.Page);
      Add(shape.Style);
      Add(shape.Mask);
      Add(shape.Clip);
      Add(shape.Level);
      Add(shape.VertexCount);
      Add(shape.IndexCount);
    }
    for (const MaskShape& mask : list.Masks) {
      Add(mask.Page);
      Add(mask.FromPixels.X);
      Add(mask.FromPixels.Y);
      Add(mask.FromPixels.Origin);
      Add(mask.UvBottomLeft);
      Add(mask.UvTopRight);
      Add(mask.Level);
    }
    AddBytes(std::span(list.Vertices));
    AddBytes(std::span(list.Indices));
  }

 private:
  void Mix(std::uint64_t word) { _value = (std::rotl(_value, 23) ^ word) * 0x9e3779b97f4a7c15ULL; }

  std::uint64_t _value = 0xcbf29ce484222325ULL;
};

static_assert(sizeof(Vertex) == 7 * sizeof(float), "a vertex is hashed as its bytes");

// What one camera puts into a frame, gathered before anything is drawn.
struct Pass {
  const Camera* Source = nullptr;
  const BlurFilter* Blur = nullptr;
  const SwayFilter* Sway = nullptr;
  // Of the picture that the scene is drawn into, which a filter makes small.
  PixelSize Size{1, 1};
  Batcher Shapes;
};

// A null target is the window.
class Painter : public System {
 public:
  bool UsesOffscreen = false;
  RenderStats Stats;

  Texture& Frame() { return Sized(_frame, Screen::Resolution()); }
  void LetMiniaturesGo() { _planner.LetMiniaturesGo(); }
  void LetScreensMiniaturesGo() { _planner.LetScreensMiniaturesGo(); }
  bool HasMiniature(const Texture& page) const { return _planner.HasMiniature(page); }

  // With `skipsSame`, draws nothing and says so when the frame would show the last one again.
  bool DrawCameras(Texture* target, bool skipsSame) {
    const std::vector<Camera*> cameras = Camera::All();
    if (_passes.size() < cameras.size()) _passes.resize(cameras.size());
    _planned = nullptr;
    Signature picture;
    picture.Add(target ? target->Serial() : 0);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
      Gather(_passes[i], *cameras[i], SizeOf(target));
      if (skipsSame) Describe(picture, _passes[i]);
    }
    if (skipsSame && _lastPicture == picture.Value()) {
      // The pages and the copies let go that no camera draws go all the same: a picture may stand
      // still for seconds, and the pages that the last frame drawn made copies of would stand
      // beside the copies until it moved.
      for (std::size_t i = 0; i < cameras.size(); ++i) NoteInUse(_passes[i].Shapes.List());
      ReleaseUndrawnCopies();
      Gpu::Get().ReleaseUnused();
      return false;
    }
    _lastPicture = skipsSame ? std::optional(picture.Value()) : std::nullopt;
    _planner.BeginFrame();

    Stats = {};
    const std::size_t firstShown = FirstShown(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) _passes[i].Shapes.SetShown(i >= firstShown);
    const auto shown = std::span(_passes).first(cameras.size()).subspan(firstShown);
    for (const Pass& pass : shown) NoteInUse(pass.Shapes.List());
    ReleaseUndrawnCopies();
    if (shown.empty()) {
      Clear(target, Color::Black());
    } else if (shown.size() == cameras.size() && !shown.front().Source->Background) {
      // A filtered picture is laid over the whole target, and its plan is of a smaller picture.
      const Pass& front = shown.front();
      if (front.Blur || front.Sway) {
        Clear(target, Color::Black());
      } else if (const auto area = ShowsThrough(front)) {
        Clear(target, Color::Black(), *area);
      }
    }
    for (Pass& pass : shown) DrawPass(target, pass);
    // A filter's pictures are as large as a fifth of the frame, and most scenes draw none: they
    // are made again when one is.
    if (!std::exchange(_hasFiltered, false)) {
      _scene.reset();
      _halfway.reset();
    }
    Gpu::Get().ReleaseUnused();
    return true;
  }

  // For a frame that is drawn straight into the window, so that the picture of the window's
  // size that a capture or a lower resolution needed is not kept.
  void ReleaseFrame() { _frame.reset(); }

  void DrawShapes(Texture& target, const DrawList& shapes, PixelSize corner) {
    Clear(&target, Color::Clear());
    DrawScene(&target, shapes, false, corner);
  }

  void DrawCamera(Texture* target, const Camera& camera) {
    Gather(_snapshot, camera, SizeOf(target));
    DrawPass(target, _snapshot);
    // Its list holds the pictures that it drew, as a race's copies of its bands behind a popup's
    // snapshot of it, which would stand until the next snapshot.
    _snapshot = {};
  }

  void Filter(Texture* target, Texture& source, Gpu::Filter filter, Vec2 arguments,
              bool isOpaque = false) {
    Gpu::Get().SetTarget(target, SizeOf(target));
    Gpu::Get().Apply(filter, source, arguments, isOpaque);
    CountCover(target);
  }

  void CountCover(const Texture* target) {
    ++Stats.DrawCalls;
    Stats.Overdraw += AreaOf(SizeOf(target)) / AreaOf(Screen::Resolution());
  }

  static void Clear(Texture* target, Color color, const std::optional<Rect>& area = std::nullopt) {
    Gpu::Get().SetTarget(target, SizeOf(target));
    Gpu::Get().Clear(color, area);
  }

 private:
  static PixelSize SizeOf(const Texture* target) {
    return target ? target->Size() : Screen::NativeResolution();
  }

  static float AreaOf(Vec2 size) { return size.x * size.y; }

  // Swayed, its picture is enlarged to hide its edges, so over a background it hides all beneath.
  static bool IsOpaque(const Camera& camera) {
    return camera.Background && camera.Background->A >= 1;
  }

  static void Gather(Pass& pass, const Camera& camera, PixelSize targetSize) {
    if (std::exchange(pass.Source, &camera) != &camera) pass.Shapes.SetShown(false);
    pass.Blur = EnabledFilter<BlurFilter>(camera);
    pass.Sway = EnabledFilter<SwayFilter>(camera);
    const bool isFiltered = pass.Blur || pass.Sway;
    pass.Size = isFiltered
                    ? AtMostHigh(targetSize, pass.Blur ? BlurFilter::PictureHeight : SwayHeight)
                    : targetSize;
    pass.Shapes.Begin(camera.View(), pass.Size, camera.CullingMask);
    // A swayed picture is a smaller copy of the screen's, and draws the rocks from the squares
    // made for the screen rather than from their many triangles. A blurred one is far smaller,
    // and reads its pages at their coarser levels as it is.
    if (pass.Sway) pass.Shapes.SetShownSize(targetSize);
    Drawable::DrawAll(pass.Shapes);
  }

  // A camera that fills the whole picture with opaque pieces, or clears it to a colour, hides those
  // drawn before it, as the loading screen hides the menu that is built behind it: they are neither
  // drawn nor keep their pages loaded.
  std::size_t FirstShown(std::size_t count) {
    for (std::size_t i = count; i-- > 1;) {
      if (CoversTarget(_passes[i])) return i;
    }
    return 0;
  }

  bool CoversTarget(const Pass& pass) {
    if (pass.Sway) return IsOpaque(*pass.Source);
    if (pass.Blur) return false;
    const std::optional<Color>& background = pass.Source->Background;
    if (background) return background->A >= 1;
    PlanFor(pass.Shapes.List());
    return _planner.HidesAll();
  }

  // Of a pass, what its opaque pieces leave of the picture below, or of its own filter's picture,
  // which alone needs clearing: a software driver takes about as long to clear a pixel as to copy
  // one from a page. The plan is the one that the pass is drawn from, so a filtered pass is planned
  // as filtered.
  std::optional<Rect> ShowsThrough(const Pass& pass) {
    PlanFor(pass.Shapes.List(), pass.Blur || pass.Sway);
    return _planner.ShowsThrough();
  }

  // The copies let go that the frame does not draw, which the cameras found as they gathered their
  // shapes, with what the driver held of them. Before the frame draws: the first frame of a screen
  // that lets the last one's go reads its own pages, which would stand beside them.
  static void ReleaseUndrawnCopies() {
    if (PixelCopies* copies = FindSystem<PixelCopies>()) copies->ReleaseUndrawn();
    Gpu::Get().ReleaseGone();
  }

  // So that a page loaded for one camera does not push out one that a later camera draws.
  static void NoteInUse(const DrawList& list) {
    const Texture* last = nullptr;
    for (const Shape& shape : list.Shapes) {
      if (shape.Page && std::exchange(last, shape.Page.get()) != shape.Page.get()) {
        Gpu::Get().NoteInUse(*shape.Page);
      }
    }
    for (const MaskShape& mask : list.Masks) Gpu::Get().NoteInUse(*mask.Page);
  }

  static void Describe(Signature& picture, const Pass& pass) {
    const std::optional<Color> background = pass.Source->Background;
    picture.Add(background.has_value());
    if (background) {
      for (const float channel : {background->R, background->G, background->B, background->A}) {
        picture.Add(channel);
      }
    }
    picture.Add(pass.Blur ? pass.Blur->Radius : -1.0f);
    picture.Add(pass.Sway ? pass.Sway->Elapsed() : -1.0f);
    picture.Add(pass.Sway ? pass.Sway->Strength : -1.0f);
    picture.Add(pass.Shapes.List());
  }

  void DrawPass(Texture* target, const Pass& pass) {
    const Camera& camera = *pass.Source;
    if (!pass.Blur && !pass.Sway) {
      if (camera.Background) {
        if (const auto area = ShowsThrough(pass)) Clear(target, *camera.Background, *area);
      }
      DrawScene(target, pass.Shapes.List());
      return;
    }

    _hasFiltered = true;
    Texture& scene = Sized(_scene, pass.Size);
    if (const auto area = ShowsThrough(pass)) {
      Clear(&scene, camera.Background.value_or(Color::Clear()), *area);
    }
    // Drawn small and then stretched, a swayed picture takes the pages' levels held as well: a
    // spell's sway over a race would otherwise make its scenery's copies again with all levels.
    DrawScene(&scene, pass.Shapes.List(), true);
    if (pass.Blur) {
      Texture& halfway = Sized(_halfway, pass.Size);
      Clear(&halfway, Color::Clear());
      Filter(&halfway, scene, Gpu::Filter::Blur, {pass.Blur->Radius / Screen::Aspect(), 0});
      Filter(target, halfway, Gpu::Filter::Blur, {0, pass.Blur->Radius});
    } else {
      const float elapsed = pass.Sway->Elapsed();
      const float strength = pass.Sway->Strength * Clamp01(elapsed / SwayRiseSeconds);
      // Its ghost is drawn at half the picture's size first, so that it reads the picture four
      // times over for a quarter of its pixels. It circles as one, so it is then laid over the
      // picture at the picture's own size, and each of the screen's pixels reads one picture once.
      Texture& ghost =
          Sized(_halfway, {std::max(1, pass.Size.x / 2), std::max(1, pass.Size.y / 2)});
      Filter(&ghost, scene, Gpu::Filter::Ghost, {});
      const Vec2 twin = strength * 0.02f * Vec2(std::cos(elapsed * 1.4f), std::sin(elapsed * 1.9f));
      Gpu::Get().SetTarget(&scene, scene.Size());
      Gpu::Get().Overlay(ghost, twin, SwayGhostShare * strength);
      CountCover(&scene);
      Filter(target, scene, Gpu::Filter::Sway, {elapsed, strength}, IsOpaque(camera));
    }
  }

  // A list that was planned to see what it leaves to show through is drawn from that plan.
  void PlanFor(const DrawList& list, bool isFiltered = false) {
    if (std::exchange(_planned, &list) != &list) _planner.Plan(list, isFiltered);
  }

  // With a `corner`, the target holds the part of the list's picture whose bottom left lies there.
  void DrawScene(Texture* target, const DrawList& list, bool isFiltered = false,
                 std::optional<PixelSize> corner = std::nullopt) {
    PlanFor(list, isFiltered);
    _planned = nullptr;
    if (corner) {
      Gpu::Get().SetTarget(target, list.Size, *corner);
    } else {
      Gpu::Get().SetTarget(target, SizeOf(target));
    }
    Stats.DrawCalls += Gpu::Get().Draw(_planner, list.Masks, isFiltered);
    for (const Batch& batch : _planner.Batches()) {
      Stats.Triangles += static_cast<int>(batch.Indices.size() / 3);
    }
    Stats.Overdraw += static_cast<float>(_planner.FilledPixels()) / AreaOf(Screen::Resolution());
  }

  std::vector<Pass> _passes;
  Pass _snapshot;
  std::optional<std::uint64_t> _lastPicture;
  FramePlanner _planner;
  // The list that `_planner` holds the plan of, until it is drawn.
  const DrawList* _planned = nullptr;
  TexturePtr _frame;
  TexturePtr _scene;
  TexturePtr _halfway;
  bool _hasFiltered = false;
};

}  // namespace

void Renderer::UseOffscreen() { GetSystem<Painter>().UsesOffscreen = true; }

bool Renderer::DrawFrame(bool skipsSame) {
  Painter& painter = GetSystem<Painter>();
  if (!Gpu::HasWindow()) {
    if (!painter.DrawCameras(&painter.Frame(), skipsSame)) return false;
    Gpu::Get().Finish();
  } else if (Screen::Resolution() == Screen::NativeResolution()) {
    painter.ReleaseFrame();
    return painter.DrawCameras(nullptr, skipsSame);
  } else {
    if (!painter.DrawCameras(&painter.Frame(), skipsSame)) return false;
    painter.Filter(nullptr, painter.Frame(), Gpu::Filter::Copy, {});
  }
  return true;
}

Bitmap Renderer::Capture() {
  Painter& painter = GetSystem<Painter>();
  painter.DrawCameras(&painter.Frame(), false);
  return Gpu::Get().Read(painter.Frame());
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) { return Capture().Save(file); }
RenderStats Renderer::Stats() { return GetSystem<Painter>().Stats; }

void Renderer::LetPagesGo() {
  if (Gpu* gpu = Gpu::Existing()) gpu->LetPagesGo();
  if (Painter* painter = FindSystem<Painter>()) painter->LetMiniaturesGo();
  if (PixelCopies* copies = FindSystem<PixelCopies>()) copies->LetGo();
}

void Renderer::LetScreenGo() {
  LetPagesGo();
  if (Painter* painter = FindSystem<Painter>()) painter->LetScreensMiniaturesGo();
}

void Renderer::LetMiniaturesGo() {
  if (Painter* painter = FindSystem<Painter>()) painter->LetMiniaturesGo();
}

bool Renderer::HasMiniature(const Texture& page) {
  const Painter* painter = FindSystem<Painter>();
  return painter && painter->HasMiniature(page);
}

std::vector<HeldPage> Renderer::HeldPages(int frames) {
  const Gpu* gpu = Gpu::Existing();
  return gpu ? gpu->HeldPages(frames) : std::vector<HeldPage>{};
}

void Renderer::MakeAhead(std::span<const HeldPage> pages) {
  if (Gpu* gpu = Gpu::Existing()) gpu->MakeAhead(pages);
}

void Renderer::DrawShapesInto(Texture& target, const DrawList& shapes, PixelSize corner) {
  GetSystem<Painter>().DrawShapes(target, shapes, corner);
  target.NoteRedrawn();
  Bitmap drawn = Gpu::Get().Read(target);
  for (Pixel& pixel : drawn.Pixels()) {
    if (pixel.A == 0 || pixel.A == Pixel::Full) continue;
    const auto straight = [&](std::uint8_t channel) {
      return static_cast<std::uint8_t>(
          std::min((Pixel::Full * channel + pixel.A / 2) / pixel.A, int{Pixel::Full}));
    };
    pixel = {straight(pixel.R), straight(pixel.G), straight(pixel.B), pixel.A};
  }
  target.Survey(drawn);
}

void Renderer::DrawInto(Texture& target, const Camera& camera) {
  Painter& painter = GetSystem<Painter>();
  if (!Gpu::HasWindow() && !painter.UsesOffscreen) return;
  Painter::Clear(&target, Color::Black());
  painter.DrawCamera(&target, camera);
  // What shows it must be drawn again.
  target.NoteRedrawn();
}

}  // namespace engine
