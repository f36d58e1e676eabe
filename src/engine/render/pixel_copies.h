// Sprites drawn again at the density of a target's pixels. Drawn upright on whole pixels of that
// target, a copy costs the software driver a copy of its rows, where the sprite itself, finer or
// coarser than the target, costs a filtered read of every texel: the hills and the water that span
// the screen at every frame are drawn from copies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/system.h"
#include "engine/render/sprite.h"

namespace engine {

class PixelCopies final : public System {
 public:
  struct Copy {
    Sprite Picture;
    // The world's size of a pixel of the target that it was made for.
    Vec2 Pixel{0, 0};
    // Of the picture, what the sprite covers, from its bottom left.
    PixelSize Pixels{0, 0};
    std::int64_t LastFrame = 0;
  };

  // Making a copy waits for the driver: those that a frame's budget leaves out wait for later
  // frames, and a copy made for another density, or else the sprite itself, is drawn until then.
  // Those read from a page are made one page at a time: the page of the first asked for until none
  // of its pictures waits, and the next page's from the frame after the one that lets it go. Each
  // page thus goes before the next page's copies are made, where all the pages would stand beside
  // all the copies (the River's hills' page alone is 13.65 MiB, the copies of its bands 13.6).
  static constexpr int MostMadeAFrame = 4;
  // Copies that were not drawn in this frame or the last are kept up to this many texels in all,
  // the least lately drawn going first as others are made: the next stage or race of the same
  // place draws them again, where their pages would have to be read and copied once more. The
  // River's are 3.6 million.
  static constexpr std::int64_t MostTexelsKept = 6'000'000;

  // The copy of what the sprite's page holds of it (`Sprite::Content`), stretched over `pixels` of
  // a target whose pixels are of the world's size `pixel`, made now if the frame's budget allows;
  // null until it is made. It is made from a copy of the sprite at least as large if there is one,
  // whose page needs no reading again, as a swayed camera's smaller picture has its own made from
  // the screen's. A side of a power of two is a clear texel wider, so that the driver reads the
  // copies with the programs that it built for most pages, whose sides are none either.
  // A copy for a passing picture (`isKept` false), as a swayed camera's smaller one is, goes once
  // neither the frame nor the one before draws it, and is kept only if a kept one is asked for.
  const Copy* Find(const Sprite& sprite, PixelSize pixels, Vec2 pixel, bool isKept = true);
  // The copy of the sprite drawn last, at any density, if there is one: a camera whose own copy is
  // not made yet draws it, and needs no page that the copies took the place of.
  const Copy* Made(const Sprite& sprite);
  // Those that the next frame does not draw go at its end, drawn or not, as the pages do when a
  // new screen lets those of the last go (`Renderer::LetPagesGo`).
  void LetGo();
  // In each frame, drawn or left undrawn as it would show the last picture again, once its cameras
  // have gathered what they draw: those let go that it does not draw, and the passing ones that
  // neither it nor the one before drew.
  void ReleaseUndrawn();

  // How many copies there are, and how many texels they hold.
  int Count() const { return static_cast<int>(_copies.size()); }
  std::int64_t TexelsHeld() const;

 private:
  // The sprite, and the copy's size.
  using Key = std::tuple<const SpriteData*, int, int>;

  struct Entry {
    Copy Made;
    // Keeps the sprite's data, and so its key, from being another's.
    Sprite Source;
    bool IsKept = true;
  };

  // Whether a copy may be made in this frame, read from `page` or, if null, from another copy.
  bool TakeFromBudget(Texture* page);
  // Of those not drawn lately, the least lately drawn go until `texels` more fit.
  void MakeRoomFor(std::int64_t texels);
  // The smallest copy of the sprite that is at least this large.
  const Copy* LargerThan(const Sprite& sprite, PixelSize pixels) const;
  static Sprite Make(const Sprite& source, const Rect& part, PixelSize pixels);

  std::map<Key, Entry> _copies;
  // The frame in which they were last let go, until the next drawn frame.
  std::optional<std::int64_t> _letGoFrame;
  std::int64_t _budgetFrame = -1;
  int _madeInFrame = 0;
  // The page whose pictures are being copied, and whether, in the last frame that asked for a
  // copy, one of them waited for the budget or was copied.
  std::weak_ptr<Texture> _page;
  bool _pageWaits = false;
  bool _isPageRead = false;
};

}  // namespace engine
