#include "engine/render/renderer.h"

#include "engine/core/system.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A filter softens the picture anyway, so what it reads is drawn small.
constexpr int BlurHeight = 270;
constexpr int SwayHeight = 480;
constexpr float SwayRiseSeconds = 0.6f;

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

// A null target is the window.
class Painter : public System {
 public:
  bool UsesOffscreen = false;
  RenderStats Stats;

  Texture& Frame() { return Sized(_frame, Screen::Resolution()); }

  void DrawCameras(Texture* target) {
    Stats = {};
    const std::vector<Camera*> cameras = Camera::All();
    if (cameras.empty() || !cameras.front()->Background) Clear(target, Color::Black());
    for (const Camera* camera : cameras) DrawCamera(target, *camera);
    Gpu::Get().ReleaseUnused();
  }

  void DrawCamera(Texture* target, const Camera& camera) {
    const auto* blur = EnabledFilter<BlurFilter>(camera);
    const auto* sway = EnabledFilter<SwayFilter>(camera);
    if (!blur && !sway) {
      if (camera.Background) Clear(target, *camera.Background);
      DrawScene(target, camera);
      return;
    }

    const PixelSize size = AtMostHigh(SizeOf(target), blur ? BlurHeight : SwayHeight);
    Texture& scene = Sized(_scene, size);
    Clear(&scene, camera.Background.value_or(Color::Clear()));
    DrawScene(&scene, camera);
    if (blur) {
      Texture& halfway = Sized(_halfway, size);
      Clear(&halfway, Color::Clear());
      Filter(&halfway, scene, Gpu::Filter::Blur, {blur->Radius / Screen::Aspect(), 0});
      Filter(target, halfway, Gpu::Filter::Blur, {0, blur->Radius});
    } else {
      const float strength = sway->Strength * Clamp01(sway->Elapsed() / SwayRiseSeconds);
      Filter(target, scene, Gpu::Filter::Sway, {sway->Elapsed(), strength});
    }
  }

  void Filter(Texture* target, Texture& source, Gpu::Filter filter, Vec2 arguments) {
    Gpu::Get().SetTarget(target, SizeOf(target));
    Gpu::Get().Apply(filter, source, arguments);
    ++Stats.DrawCalls;
    Stats.Overdraw += AreaOf(SizeOf(target)) / AreaOf(Screen::Resolution());
  }

  static void Clear(Texture* target, Color color) {
    Gpu::Get().SetTarget(target, SizeOf(target));
    Gpu::Get().Clear(color);
  }

 private:
  static PixelSize SizeOf(const Texture* target) {
    return target ? target->Size() : Screen::NativeResolution();
  }

  static float AreaOf(Vec2 size) { return size.x * size.y; }

  void DrawScene(Texture* target, const Camera& camera) {
    _batcher.Begin(camera.View(), SizeOf(target), camera.CullingMask);
    Drawable::DrawAll(_batcher);
    _planner.Plan(_batcher.List());
    Gpu::Get().SetTarget(target, SizeOf(target));
    Gpu::Get().Draw(_planner, _batcher.List().Masks);
    for (const Batch& batch : _planner.Batches()) {
      ++Stats.DrawCalls;
      Stats.Triangles += static_cast<int>(batch.Indices.size() / 3);
    }
    Stats.Overdraw += static_cast<float>(_planner.FilledPixels()) / AreaOf(Screen::Resolution());
  }

  Batcher _batcher;
  FramePlanner _planner;
  TexturePtr _frame;
  TexturePtr _scene;
  TexturePtr _halfway;
};

}  // namespace

void Renderer::UseOffscreen() { GetSystem<Painter>().UsesOffscreen = true; }

void Renderer::DrawFrame() {
  Painter& painter = GetSystem<Painter>();
  if (!Gpu::HasWindow()) {
    painter.DrawCameras(&painter.Frame());
    Gpu::Get().Finish();
  } else if (Screen::Resolution() == Screen::NativeResolution()) {
    painter.DrawCameras(nullptr);
  } else {
    painter.DrawCameras(&painter.Frame());
    painter.Filter(nullptr, painter.Frame(), Gpu::Filter::Copy, {});
  }
}

Bitmap Renderer::Capture() {
  Painter& painter = GetSystem<Painter>();
  painter.DrawCameras(&painter.Frame());
  return Gpu::Get().Read(painter.Frame());
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) { return Capture().Save(file); }
RenderStats Renderer::Stats() { return GetSystem<Painter>().Stats; }

void Renderer::DrawInto(Texture& target, const Camera& camera) {
  Painter& painter = GetSystem<Painter>();
  if (!Gpu::HasWindow() && !painter.UsesOffscreen) return;
  Painter::Clear(&target, Color::Black());
  painter.DrawCamera(&target, camera);
}

}  // namespace engine
