/*
 * Keeps a map of sprites redrawn at a given size in pixels, and makes the lacking ones on request
 * within a budget for each frame. A request looks up its key, and if nothing suits, asks the
 * budget, makes room and draws the copy, from a finer copy where there is one. Handing out a copy
 * stamps it with the frame number, and both the release of undrawn copies and the making of room
 * judge by that stamp alone. A caller must thus ask again in each frame in which it draws a copy.
 */
#include "engine/render/pixel_copies.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/batcher.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::int64_t TexelsOf(const Sprite& picture) {
  const PixelSize size = picture.Page()->Size();
  return std::int64_t{size.x} * size.y;
}

}  // namespace

const PixelCopies::Copy* PixelCopies::Find(const Sprite& sprite, PixelSize pixels, Vec2 pixel,
                                           bool isKept) {
  if (!sprite || pixels.x <= 0 || pixels.y <= 0) return nullptr;
  const Key key{&sprite.Data(), pixels.x, pixels.y};
  auto entry = _copies.find(key);
  // The density is not part of the key, so a copy of the same size made for another one is dropped
  // here. The tolerance is relative, to let rounding pass: a pixel of 0.01 may differ by 0.000001.
  if (entry != _copies.end() &&
      glm::any(glm::greaterThan(glm::abs(entry->second.Made.Pixel - pixel), pixel * 1e-4f))) {
    _copies.erase(entry);
    entry = _copies.end();
  }
  if (entry == _copies.end()) {
    const Copy* finer = LargerThan(sprite, pixels);
    // A copy made from a finer one names no page, so it need not wait for its page's turn and only
    // counts towards the frame's number.
    if (!TakeFromBudget(finer ? nullptr : sprite.Page().get())) return nullptr;
    MakeRoomFor(std::int64_t{pixels.x + 1} * (pixels.y + 1));
    Sprite made;
    if (finer) {
      // The finer copy's page may have a clear texel at its far sides, which must not be stretched
      // into the new one: of 257 texels only 256 / 257 is read.
      const Vec2 drawn = Vec2(finer->Pixels) / Vec2(finer->Picture.Page()->Size());
      made = Make(finer->Picture, {{0, 0}, drawn}, pixels);
    } else {
      made = Make(sprite, sprite.Content(), pixels);
    }
    entry = _copies.emplace(key, Entry{{std::move(made), pixel, pixels}, sprite, isKept}).first;
  }
  // A passing copy becomes a kept one once asked for as such, and never turns back.
  entry->second.IsKept |= isKept;
  entry->second.Made.LastFrame = Time::FrameCount();
  return &entry->second.Made;
}

const PixelCopies::Copy* PixelCopies::LargerThan(const Sprite& sprite, PixelSize pixels) const {
  const SpriteData* data = &sprite.Data();
  const Copy* nearest = nullptr;
  // Keys sort by sprite data, then width, then height, so a sprite's copies lie side by side and
  // the search starts before the first of them. Of equal widths the strict comparison keeps the
  // first, which is the lowest.
  for (auto entry = _copies.lower_bound({data, INT_MIN, INT_MIN});
       entry != _copies.end() && std::get<0>(entry->first) == data; ++entry) {
    const Copy& copy = entry->second.Made;
    if (copy.Pixels.x >= pixels.x && copy.Pixels.y >= pixels.y &&
        (!nearest || copy.Pixels.x < nearest->Pixels.x)) {
      nearest = &copy;
    }
  }
  return nearest;
}

const PixelCopies::Copy* PixelCopies::Made(const Sprite& sprite) {
  if (!sprite) return nullptr;
  const SpriteData* data = &sprite.Data();
  Copy* latest = nullptr;
  for (auto entry = _copies.lower_bound({data, INT_MIN, INT_MIN});
       entry != _copies.end() && std::get<0>(entry->first) == data; ++entry) {
    if (!latest || entry->second.Made.LastFrame > latest->LastFrame) latest = &entry->second.Made;
  }
  // Stamped as drawn, since a copy used only through here would otherwise be released.
  if (latest) latest->LastFrame = Time::FrameCount();
  return latest;
}

void PixelCopies::LetGo() { _letGoFrame = Time::FrameCount(); }

void PixelCopies::ReleaseUndrawn() {
  const std::int64_t lately = Time::FrameCount() - 1;
  // Taken once, so each letting go acts on a single release: after one in frame 50, a copy last
  // drawn in 49 goes and one drawn in 50 stays. Without one, no frame is below the minimum and
  // only passing copies can go.
  const std::int64_t letGo = std::exchange(_letGoFrame, std::nullopt).value_or(INT64_MIN);
  std::erase_if(_copies, [&](const auto& entry) {
    const std::int64_t drawn = entry.second.Made.LastFrame;
    return drawn < letGo || (!entry.second.IsKept && drawn < lately);
  });
}

std::int64_t PixelCopies::TexelsHeld() const {
  std::int64_t texels = 0;
  for (const auto& [key, entry] : _copies) texels += TexelsOf(entry.Made.Picture);
  return texels;
}

bool PixelCopies::TakeFromBudget(Texture* page) {
  const std::int64_t frame = Time::FrameCount();
  // The first request of a frame settles the last one's state. If frame 10 makes the last copy
  // from one page, a request for another is refused in 11 and granted in 12, or in 11 if the first
  // page no longer exists.
  if (_budgetFrame != frame) {
    // Once none of its pictures waits, every one has its copy, and the page goes in the frame
    // after the last was made: the next page's copies wait for that frame, and do not stand
    // beside it.
    const bool isPageRead = std::exchange(_isPageRead, false) && _budgetFrame == frame - 1;
    if (!std::exchange(_pageWaits, false) && !isPageRead) _page.reset();
    _budgetFrame = frame;
    _madeInFrame = 0;
  }
  if (page) {
    if (_page.expired()) _page = page->weak_from_this();
    if (_page.lock().get() != page) return false;
  }
  // Checked after the page, so that only a picture of the current page marks it as waiting, which
  // holds its turn into the next frame.
  if (_madeInFrame == MostMadeAFrame) {
    _pageWaits |= page != nullptr;
    return false;
  }
  ++_madeInFrame;
  _isPageRead |= page != nullptr;
  return true;
}

void PixelCopies::MakeRoomFor(std::int64_t texels) {
  const std::int64_t lately = Time::FrameCount() - 1;
  std::vector<std::map<Key, Entry>::iterator> undrawn;
  std::int64_t held = texels;
  for (auto entry = _copies.begin(); entry != _copies.end(); ++entry) {
    held += TexelsOf(entry->second.Made.Picture);
    if (entry->second.Made.LastFrame < lately) undrawn.push_back(entry);
  }
  std::ranges::sort(undrawn, {}, [](const auto& entry) { return entry->second.Made.LastFrame; });
  for (const auto& entry : undrawn) {
    // Copies drawn in this frame or the last are not candidates, so the total may stay above the
    // limit. With 5.5 million held and 1.2 million coming, two undrawn ones of 0.5 million go:
    // 6.7, 6.2, 5.7.
    if (held <= MostTexelsKept) break;
    held -= TexelsOf(entry->second.Made.Picture);
    _copies.erase(entry);
  }
}

Sprite PixelCopies::Make(const Sprite& source, const Rect& part, PixelSize pixels) {
  PixelSize size = pixels;
  for (int axis = 0; axis < 2; ++axis) {
    // A side of 256 becomes 257, while one of 100 stays. The quad below still covers only the
    // pixels asked for.
    if (std::has_single_bit(static_cast<unsigned>(size[axis]))) ++size[axis];
  }
  Batcher maker;
  // One unit of the view is one texel, so the quad lands on whole texels.
  maker.Begin({{0, 0}, Vec2(size)}, size);
  maker.Quad(source, {}, {{0, 0}, Vec2(pixels)}, part);
  TexturePtr copy = Texture::RenderTarget(size);
  Renderer::DrawShapesInto(*copy, maker.List());
  return Sprite::FromTexture(std::move(copy));
}

}  // namespace engine
