#include "engine/render/miniatures.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int Reduction = 1 << Miniatures::Level;
constexpr int LongestSide = 512;
constexpr PixelSize SheetRoom{1536, 1024};
// A sheet is as wide and as tall as its miniatures need, in steps of this many texels, since the
// driver's copy is made whole: a stage with one racer on it thus takes a tenth of the full sheet.
constexpr int SheetStep = 64;

Rect UvOn(const Texture& sheet, PixelSize corner, PixelSize size) {
  const Vec2 texels = sheet.Size();
  return {Vec2(corner) / texels, Vec2(corner + size) / texels};
}
// A page not drawn small for this many surveys no longer holds its place on a full sheet.
constexpr std::uint64_t StaleSurveys = 120;

}  // namespace

const Miniatures::Place* Miniatures::Find(const Texture& page) const {
  const auto found = _places.find(&page);
  return found != _places.end() ? &found->second.Where : nullptr;
}

void Miniatures::BeginFrame() {
  // Once a frame since the let-go has surveyed what the screen draws small; a frame begins before
  // it surveys its lists, and many a frame surveys several.
  if (!_isScreenLetGo || _survey < _letGoBefore) return;
  _isScreenLetGo = false;
  if (_sheet && HasStale()) StartAfresh();
}

bool Miniatures::IsStale(const Entry& entry) const {
  return _survey - entry.LastSurvey > StaleSurveys || IsLetGo(entry);
}

bool Miniatures::HasStale() const {
  return std::ranges::any_of(_places, [&](const auto& entry) {
    return entry.second.Where.Sheet == _sheet && IsStale(entry.second);
  });
}

void Miniatures::Keep(const Texture& page) {
  if (const auto found = _places.find(&page); found != _places.end()) {
    found->second.LastSurvey = _survey;
  }
}

void Miniatures::Add(const TexturePtr& page) {
  if (const auto found = _places.find(page.get()); found != _places.end()) {
    found->second.LastSurvey = _survey;
    return;
  }
  const PixelSize size = page->Size() / Reduction;
  const bool fits = size * Reduction == page->Size() && std::max(size.x, size.y) <= LongestSide;
  if (!fits || page->Source() != Texture::Kind::File) return;

  const PixelSize cell = CellOf(*page);
  std::optional<PixelSize> corner = _packer.Reserve(cell);
  // A sheet that would grow or is full while some of its pages are no longer drawn small, or were
  // let go by a screen that opened over them, starts afresh with the rest: growing reads its pages
  // again all the same, and the room of those would stay taken.
  if (_sheet && (!corner || !Holds(*corner + cell)) && HasStale()) {
    StartAfresh();
    corner = _packer.Reserve(cell);
  }
  if (!corner) {
    // The pages still wanted come back at their next survey; the old sheet goes with its places.
    if (HasStale()) {
      std::erase_if(_places, [&](const auto& entry) { return entry.second.Where.Sheet == _sheet; });
    }
    _sheet = nullptr;
    _packer = ShelfPacker(SheetRoom);
    corner = _packer.Reserve(cell);
  }
  PlaceAt(page, *corner, cell, _survey);
}

PixelSize Miniatures::CellOf(const Texture& page) {
  const PixelSize size = page.Size() / Reduction;
  // Even, so that each keeps to its own texels in the sheet's mipmap too.
  return size + size % 2;
}

bool Miniatures::Holds(PixelSize extent) const {
  return _sheet && _sheet->Width() >= extent.x && _sheet->Height() >= extent.y;
}

void Miniatures::PlaceAt(const TexturePtr& page, PixelSize corner, PixelSize cell,
                         std::uint64_t lastSurvey) {
  const PixelSize extent = corner + cell;
  if (!Holds(extent)) Grow(extent);
  _sheet->AddInset({page, corner});
  _places[page.get()] = {{_sheet, UvOn(*_sheet, corner, page->Size() / Reduction)}, lastSurvey};
}

// The pages still drawn small go on a new sheet, tallest first, and the others lose their places.
void Miniatures::StartAfresh() {
  struct Kept {
    TexturePtr Page;
    std::uint64_t LastSurvey = 0;
    int Height = 0;
    std::size_t Order = 0;
  };
  std::vector<Kept> kept;
  for (const Texture::Inset& inset : _sheet->Insets()) {
    const auto found = _places.find(inset.Page.get());
    if (found == _places.end() || found->second.Where.Sheet != _sheet) continue;
    if (!IsStale(found->second)) {
      kept.push_back({inset.Page, found->second.LastSurvey, CellOf(*inset.Page).y, kept.size()});
    }
  }
  std::erase_if(_places, [&](const auto& entry) { return entry.second.Where.Sheet == _sheet; });
  std::ranges::sort(kept, [](const Kept& one, const Kept& other) {
    return std::tie(other.Height, one.Order) < std::tie(one.Height, other.Order);
  });
  _sheet = nullptr;
  _packer = ShelfPacker(SheetRoom);
  for (const Kept& page : kept) {
    const PixelSize cell = CellOf(*page.Page);
    // One that no longer fits comes back at its next survey, on the sheet after.
    if (const std::optional<PixelSize> corner = _packer.Reserve(cell)) {
      PlaceAt(page.Page, *corner, cell, page.LastSurvey);
    }
  }
}

// The pages of the sheet move to a larger one at the same corners, which takes their texels from
// the driver's copy of the smaller one if it has been made (`Texture::GrowFrom`).
void Miniatures::Grow(PixelSize extent) {
  const PixelSize steps = (extent + SheetStep - 1) / SheetStep;
  PixelSize size = steps * SheetStep;
  if (_sheet) size = glm::max(size, _sheet->Size());
  const TexturePtr old = std::exchange(_sheet, Texture::Sheet(size));
  if (!old) return;
  for (const Texture::Inset& inset : old->Insets()) {
    _sheet->AddInset(inset);
    const auto found = _places.find(inset.Page.get());
    if (found == _places.end() || found->second.Where.Sheet != old) continue;
    found->second.Where = {_sheet, UvOn(*_sheet, inset.Corner, inset.Page->Size() / Reduction)};
  }
  _sheet->GrowFrom(old);
}

}  // namespace engine
