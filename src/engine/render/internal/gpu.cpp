#include "engine/render/internal/gpu.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/statics.h"

namespace engine {
namespace {

struct Instance {
  std::optional<Gpu> Current;
  bool HasWindow = false;
};

constexpr Pixel White{Pixel::Full, Pixel::Full, Pixel::Full, Pixel::Full};

// Of the swayed view's grid, along each side. Its wave has a period about as long as the screen:
// with quads a 16th of the screen on a side, the corners place each pixel's point in the picture
// within a third of the picture's pixel of where its own would be. At a 24th, within an eighth,
// the driver took a tenth longer over the sway, setting up more than twice as many triangles.
constexpr int SwayGridCells = 16;

void SetCapability(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }

// The software driver takes a draw call's triangles in runs of this many indices, and of 1,023
// where it splits a longer call itself, which would part the triangles of a quad: a longer batch
// is drawn in several calls.
constexpr std::size_t DriverRunIndices = 1020;
static_assert(DriverRunIndices % IndicesInPair == 0);

// With a buffer bound, GL takes an offset in place of a pointer.
const void* AsOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), AsOffset(offset));
}

template <class T>
void Stream(GLenum buffer, std::span<const T> items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

Shader ShaderOf(Shading style) {
  if (style == Shading::Text) return Shader::Text;
  return style == Shading::Flat ? Shader::Flat : Shader::Textured;
}

Shader ShaderOf(Gpu::Filter filter) {
  switch (filter) {
    case Gpu::Filter::Copy: return Shader::Textured;
    case Gpu::Filter::Blur: return Shader::Blur;
    case Gpu::Filter::Ghost: return Shader::Ghost;
    case Gpu::Filter::Sway: return Shader::Sway;
  }
  return Shader::Textured;
}

// The first shader that a context compiles has the software driver build its compiler's tables,
// some 6 MiB that it keeps for as long as the context lives. Compiled in a context that goes at
// once, the programs come to the window's as binaries, and the tables go with that context.
std::map<std::pair<Shader, bool>, ProgramBinary> CompiledApart(GlWindow& window) {
  std::map<std::pair<Shader, bool>, ProgramBinary> binaries;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats == 0) return binaries;
  window.RunInPassingContext([&] {
    for (const auto& [shader, isMasked] : ProgramsDrawnWith()) {
      if (auto binary = CompileToBinary(shader, isMasked)) {
        binaries.emplace(std::pair{shader, isMasked}, *std::move(binary));
      }
    }
  });
#ifdef __GLIBC__
  // They lie among small blocks in the heap, which glibc does not give back by itself.
  malloc_trim(0);
#endif
  return binaries;
}

}  // namespace

Gpu& Gpu::Get() {
  std::optional<Gpu>& gpu = Immortal<Instance>().Current;
  return gpu ? *gpu : gpu.emplace(GlWindow::Offscreen());
}

bool Gpu::HasWindow() { return Immortal<Instance>().HasWindow; }

Gpu* Gpu::Existing() {
  std::optional<Gpu>& gpu = Immortal<Instance>().Current;
  return gpu ? &*gpu : nullptr;
}

SDL_Window* Gpu::OpenWindow(const char* title, PixelSize size, bool isFullscreen) {
  CloseWindow();
  Instance& instance = Immortal<Instance>();
  Gpu& gpu = instance.Current.emplace(GlWindow::OnDisplay(title, size, isFullscreen));
  instance.HasWindow = true;
  return gpu._window->Handle();
}

void Gpu::CloseWindow() {
  Immortal<Instance>().Current.reset();
  Immortal<Instance>().HasWindow = false;
}

Gpu::Gpu(std::unique_ptr<GlWindow> window) : _window(std::move(window)) {
  _binaries = CompiledApart(*_window);
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
  DescribeAttribute(3, 2, GL_FLOAT, offsetof(Vertex, Ramp));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

void Gpu::SetTarget(Texture* target, PixelSize size, PixelSize corner) {
  _targetSize = size;
  _isFlipped = target != nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, target ? _textures.FramebufferOf(*target) : 0);
  // The viewport is moved rather than the shapes, so that the driver rounds them as it would in
  // a target of the picture's whole size. A flipped target's rows run from the picture's top.
  const int heldHeight = target ? target->Height() : size.y;
  _viewportCorner = {-corner.x, _isFlipped ? corner.y + heldHeight - size.y : -corner.y};
  glViewport(_viewportCorner.x, _viewportCorner.y, size.x, size.y);
  SetScissor(std::nullopt);
}

void Gpu::Clear(Color color, const std::optional<Rect>& area) {
  SetScissor(std::nullopt);
  if (!area) {
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  // Written by the flat program, unblended, as a clear writes: for a clear within a scissor, the
  // software driver builds programs of its own, half a megabyte that it then keeps.
  const auto byte = [&](float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * Pixel::Full));
  };
  const Pixel fill{byte(color.R * color.A), byte(color.G * color.A), byte(color.B * color.A),
                   byte(color.A)};
  const auto corners = QuadVertices({}, *area, {}, fill);
  Stream<Vertex>(GL_ARRAY_BUFFER, corners);
  Use(Shader::Flat, false);
  SetCapability(GL_BLEND, false);
  glDrawArrays(GL_TRIANGLE_FAN, 0, corners.size());
}

// Every page is made ready before the first draw call: a software driver that is given new texels
// for a page mid-frame first finishes the draw calls before, which read it.
int Gpu::Draw(const FramePlanner& plan, std::span<const MaskShape> masks, bool isFiltered) {
  int calls = 0;
  _indices.clear();
  _needs.clear();
  _readings.clear();
  for (const Batch& batch : plan.Batches()) {
    _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
    Reading reading{batch.Levels, batch.PageFinest};
    if (batch.State.Page && isFiltered) {
      _textures.KeepToHeld(*batch.State.Page, reading.Levels, reading.KeptFinest);
    }
    _readings.push_back(reading);
    if (batch.State.Page) NeedOf(*batch.State.Page).Add(reading.Levels, reading.KeptFinest);
  }
  for (const MaskShape& mask : masks) NeedOf(*mask.Page).Add({mask.Level, mask.Level}, mask.Level);
  // All that the frame reads of a page at once, so that no copy is made twice.
  for (auto& [page, need] : _needs) _textures.Prepare(*page, need);
  Stream(GL_ARRAY_BUFFER, plan.Vertices());
  Stream<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices);

  std::size_t first = 0;
  for (std::size_t i = 0; i < plan.Batches().size(); ++i) {
    const Batch& batch = plan.Batches()[i];
    const BatchState& state = batch.State;
    const Program& program = Use(ShaderOf(state.Style), state.Mask != NoMask);
    if (state.Mask != NoMask) SetMask(program, masks[state.Mask]);
    if (state.Page)
      _textures.Bind(*state.Page, PageUnit, _readings[i].Levels, _readings[i].KeptFinest);
    SetScissor(state.Scissor);
    SetCapability(GL_BLEND, batch.NeedsBlending);
    std::size_t drawn = 0;
    auto breaks = batch.Breaks.begin();
    while (drawn < batch.Indices.size()) {
      while (breaks != batch.Breaks.end() && *breaks <= drawn) ++breaks;
      const std::size_t end = breaks != batch.Breaks.end() ? *breaks : batch.Indices.size();
      const std::size_t count = std::min(DriverRunIndices, end - drawn);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                     AsOffset((first + drawn) * sizeof(std::uint32_t)));
      drawn += count;
      ++calls;
    }
    first += batch.Indices.size();
  }
  return calls;
}

TextureStore::Need& Gpu::NeedOf(Texture& page) {
  for (auto& [known, need] : _needs) {
    if (known == &page) return need;
  }
  return _needs.emplace_back(&page, TextureStore::Need{}).second;
}

void Gpu::Apply(Filter filter, Texture& source, Vec2 arguments, bool isOpaque) {
  glUniform2f(Use(ShaderOf(filter), false).Arguments, arguments.x, arguments.y);
  _textures.Bind(source, PageUnit, {}, 0);
  // The ghost covers a picture of its own, which nothing was drawn into before.
  SetCapability(GL_BLEND, filter != Filter::Copy && filter != Filter::Ghost && !isOpaque);
  if (filter == Filter::Sway) {
    StreamGrid();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    return;
  }
  const auto corners = QuadVertices({}, {{0, 0}, _targetSize}, {{0, 1}, {1, 0}}, White);
  Stream<Vertex>(GL_ARRAY_BUFFER, corners);
  glDrawArrays(GL_TRIANGLE_FAN, 0, corners.size());
}

void Gpu::Overlay(Texture& source, Vec2 shift, float share) {
  Use(Shader::Textured, false);
  _textures.Bind(source, PageUnit, {}, 0);
  SetCapability(GL_BLEND, true);
  const auto byte = static_cast<std::uint8_t>(std::lround(Clamp01(share) * Pixel::Full));
  const Rect uv{Vec2(0, 1) + shift, Vec2(1, 0) + shift};
  const auto corners = QuadVertices({}, {{0, 0}, _targetSize}, uv, {byte, byte, byte, byte});
  Stream<Vertex>(GL_ARRAY_BUFFER, corners);
  glDrawArrays(GL_TRIANGLE_FAN, 0, corners.size());
}

void Gpu::StreamGrid() {
  _grid.clear();
  _indices.clear();
  for (int row = 0; row <= SwayGridCells; ++row) {
    for (int column = 0; column <= SwayGridCells; ++column) {
      const Vec2 share = Vec2(column, row) / static_cast<float>(SwayGridCells);
      _grid.push_back({share * Vec2(_targetSize), {share.x, 1 - share.y}, White, {}});
      if (row == SwayGridCells || column == SwayGridCells) continue;
      const auto corner = static_cast<std::uint32_t>(row * (SwayGridCells + 1) + column);
      const std::uint32_t above = corner + SwayGridCells + 1;
      _indices.insert(_indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
    }
  }
  Stream<Vertex>(GL_ARRAY_BUFFER, _grid);
  Stream<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

Bitmap Gpu::Read(Texture& target) {
  Bitmap bitmap(target.Size());
  SetTarget(&target, target.Size());
  glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.Pixels().data());
  return bitmap;
}

void Gpu::Finish() { glFinish(); }

const Program& Gpu::Use(Shader shader, bool isMasked) {
  Program& program = _programs[{shader, isMasked}];
  if (program.Name == 0) {
    const auto binary = _binaries.find({shader, isMasked});
    program = BuildProgram(shader, isMasked, binary != _binaries.end() ? &binary->second : nullptr);
    if (binary != _binaries.end()) _binaries.erase(binary);
  }
  glUseProgram(program.Name);
  const float up = _isFlipped ? -1 : 1;
  const Vec2 scale = 2.0f / Vec2(_targetSize);
  glUniform4f(program.ToClip, scale.x, scale.y * up, -1, -up);
  return program;
}

void Gpu::SetMask(const Program& program, const MaskShape& mask) {
  const auto& [x, y, origin] = mask.FromPixels;
  const std::array columns{x.x, x.y, y.x, y.y, origin.x, origin.y};
  glUniformMatrix3x2fv(program.ToMask, 1, GL_FALSE, columns.data());
  glUniform4f(program.MaskUv, mask.UvBottomLeft.x, mask.UvBottomLeft.y, mask.UvTopRight.x,
              mask.UvTopRight.y);
  _textures.Bind(*mask.Page, MaskUnit, {mask.Level, mask.Level}, mask.Level);
}

void Gpu::SetScissor(const std::optional<Rect>& area) {
  SetCapability(GL_SCISSOR_TEST, area.has_value());
  if (!area) return;
  const PixelSize corner = area->Min;
  const PixelSize size = area->Size();
  const int y = _isFlipped ? _targetSize.y - corner.y - size.y : corner.y;
  glScissor(corner.x + _viewportCorner.x, y + _viewportCorner.y, size.x, size.y);
}

}  // namespace engine
