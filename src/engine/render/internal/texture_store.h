// The driver's copies of the textures that are in use.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// What is left when the context goes is freed with it.
class TextureStore {
 public:
  // The levels of a page that the draws of a frame read.
  struct Need {
    int Finest = CoarsestLevel;
    int Coarsest = 0;
    // Whether a draw chooses among levels for each pixel, which then takes every level from its
    // finest to the last from one texture.
    bool IsSpread = false;

    // Of a draw that reads `levels`, of a page whose copy keeps `keptFinest`.
    void Add(LevelRange levels, int keptFinest);
  };

  TextureStore();

  // Of a page, only the levels from the finest that has been asked to be kept so far on are, and
  // of the coarser ones those that have been drawn. Shapes of one level read that level alone,
  // which costs a software driver a third less than choosing among levels for each pixel.
  void Bind(Texture& texture, GLint unit, LevelRange needed, int keptFinest);
  // Makes or brings up to date the copy that `Bind` will bind for those levels, and keeps it when
  // room is made.
  void Prepare(Texture& texture, const Need& need);
  // Of a page that has a copy, brings the levels that a draw reads and the finest to keep within
  // those that the copy holds, for a picture that is blurred or swayed afterwards: it then reads
  // the nearest that there is, and the copy is not made again for it. A page without a copy is left
  // as asked.
  void KeepToHeld(const Texture& texture, LevelRange& levels, int& keptFinest) const;
  GLuint FramebufferOf(Texture& target);
  // Keeps the copy of a texture that the frame draws, if it has one, when room is made.
  void NoteInUse(const Texture& texture);
  // Lets go of every page that has a copy, as `Texture::LetGo` does, and of those still to be made
  // ahead.
  void LetPagesGo();
  // The pages that have a copy and have been drawn within the last `frames` frames.
  std::vector<HeldPage> HeldPages(int frames) const;
  // Of those pages that are still there and have no copy, decodes each on a thread of its own,
  // and makes its copy with those levels once that is done, one a frame, unless a frame draws it
  // first: for a screen that shows again once a cover has hidden it for a few frames. A page let go
  // before its copy is made is not made, and what was decoded for it goes.
  void MakeAhead(std::span<const HeldPage> pages);
  // Call once a frame, drawn or not.
  void MakeOneAhead();
  // Call once a frame. Frees the copies of textures that are gone or let go, and gives what freed
  // copies leave back to the system, as it does every few seconds with what the frames freed.
  void ReleaseUnused();
  // Frees the copies of textures that are gone, at any point of a frame.
  void ReleaseGone();

 private:
  struct Copy {
    GLuint Name = 0;
    GLuint Framebuffer = 0;
    int FinestLevel = 0;
    int CoarsestLevel = 0;
    // Of the stored levels, the first and the last that are read; none is known for the last
    // until one is set.
    int BaseLevel = 0;
    int LastLevel = -1;
    // The levels after the coarsest, once one of them is drawn, made from it.
    GLuint CoarserName = 0;
    int CoarserBaseLevel = 0;
    int CoarserLastLevel = -1;
    int Revision = 0;
    std::int64_t LastFrame = 0;
    // Zero for what cannot be loaded again.
    std::size_t PageBytes = 0;
    int LetGoes = 0;
  };
  using Copies = std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>>;

  // A page to make ahead.
  struct Ahead {
    HeldPage Held;
    // The page's `Texture::LetGoes` when it was asked for.
    int LetGoes = 0;
  };

  Copy& BindCopy(Texture& texture, const Need& need);
  // Of a sheet that took a smaller one's place (`Texture::GrowFrom`): the texels of the insets
  // that the driver's copy of the smaller one holds, from it. Gives how many insets it took.
  int TakeFromSmaller(Texture& sheet, const Copy& into);
  Copy MakeCopy(Texture& texture, LevelRange levels);
  void MakeRoomFor(std::size_t bytes);
  // Those of textures that are gone, and of pages let go that this frame does not draw.
  void ReleaseLetGo();
  Copies::iterator Release(Copies::iterator entry);
  void DropAhead();

  Copies _copies;
  std::vector<Ahead> _ahead;
  GLuint _plainSampler;
  GLuint _baseLevelSampler;
  GLuint _mipmapSampler;
  std::int64_t _frame = 0;
  bool _shouldTrim = false;
  bool _hasFreedCopies = false;
};

}  // namespace engine
