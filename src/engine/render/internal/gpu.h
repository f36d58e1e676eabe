// Carries out planned frames with OpenGL ES 3.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/frame_planner.h"
#include "engine/render/internal/gl_window.h"
#include "engine/render/internal/shaders.h"
#include "engine/render/internal/texture_store.h"

namespace engine {

class Gpu {
 public:
  enum class Filter { Copy, Blur, Ghost, Sway };

  // The window's, or else one that needs no display and stays until the program ends.
  static Gpu& Get();
  static bool HasWindow();
  // Null before the first picture.
  static Gpu* Existing();
  static SDL_Window* OpenWindow(const char* title, PixelSize size, bool isFullscreen);
  static void CloseWindow();

  explicit Gpu(std::unique_ptr<GlWindow> window);

  // Null is the window. A target may hold only a part of the picture that is drawn, of `size`
  // pixels, whose bottom left lies at `corner` in the picture: what is drawn lands on the same
  // pixels as in a target that holds it all, shifted by whole pixels.
  void SetTarget(Texture* target, PixelSize size, PixelSize corner = {0, 0});
  // Only within `area`, when there is one.
  void Clear(Color color, const std::optional<Rect>& area = std::nullopt);
  // Returns how many draw calls it took. A picture that is blurred or swayed afterwards reads each
  // page at the levels that its copy holds, when they are not those asked for: such a picture
  // alone makes no copy again.
  int Draw(const FramePlanner& plan, std::span<const MaskShape> masks, bool isFiltered = false);
  // Covers the target with the source. What is opaque is written over the target unblended: a
  // software driver that blends reads the target too, for each of its pixels.
  void Apply(Filter filter, Texture& source, Vec2 arguments, bool isOpaque = false);
  // Lays the source over the whole target at `share` of its strength, reading it `shift` along
  // itself. Over an opaque target, and from an opaque source, that mixes the two.
  void Overlay(Texture& source, Vec2 shift, float share);
  Bitmap Read(Texture& target);
  void Finish();
  // Before any of the frame is drawn, for each texture that it draws.
  void NoteInUse(const Texture& texture) { _textures.NoteInUse(texture); }
  void ReleaseUnused() { _textures.ReleaseUnused(); }
  void ReleaseGone() { _textures.ReleaseGone(); }
  void LetPagesGo() { _textures.LetPagesGo(); }
  std::vector<HeldPage> HeldPages(int frames) const { return _textures.HeldPages(frames); }
  void MakeAhead(std::span<const HeldPage> pages) { _textures.MakeAhead(pages); }
  void MakeOneAhead() { _textures.MakeOneAhead(); }

 private:
  const Program& Use(Shader shader, bool isMasked);
  void SetMask(const Program& program, const MaskShape& mask);
  void SetScissor(const std::optional<Rect>& area);
  TextureStore::Need& NeedOf(Texture& page);
  // Streams the swayed view's quads over the target, with their indices in `_indices`.
  void StreamGrid();

  std::unique_ptr<GlWindow> _window;
  TextureStore _textures;
  std::map<std::pair<Shader, bool>, Program> _programs;
  // Those made as the window opened, until each is first drawn with.
  std::map<std::pair<Shader, bool>, ProgramBinary> _binaries;
  std::vector<std::uint32_t> _indices;
  std::vector<Vertex> _grid;
  std::vector<std::pair<Texture*, TextureStore::Need>> _needs;
  // The levels that each batch of a draw reads, and the finest of its page to keep.
  struct Reading {
    LevelRange Levels;
    int KeptFinest = 0;
  };
  std::vector<Reading> _readings;
  PixelSize _targetSize{1, 1};
  // Where the picture's own corner lies on the target.
  PixelSize _viewportCorner{0, 0};
  // Textures are drawn upside down, so that their rows run from the top like any picture's.
  bool _isFlipped = false;
};

}  // namespace engine
