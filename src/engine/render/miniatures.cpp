#include "engine/render/miniatures.h"

#include <algorithm>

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

bool Miniatures::HasStale() const {
  return std::ranges::any_of(_places, [&](const auto& entry) {
    return entry.second.Where.Sheet == _sheet &&
           (_survey - entry.second.LastSurvey > StaleSurveys || IsLetGo(entry.second));
  });
}

bool Miniatures::HasLetGo() const {
  return std::ranges::any_of(_places, [&](const auto& entry) {
    return entry.second.Where.Sheet == _sheet && IsLetGo(entry.second);
  });
}

void Miniatures::StartAfreshWithWanted() {
  std::vector<std::pair<TexturePtr, std::uint64_t>> wanted;
  for (const Texture::Inset& inset : _sheet->Insets()) {
    const auto found = _places.find(inset.Page.get());
    if (found == _places.end() || found->second.Where.Sheet != _sheet) continue;
    if (!IsLetGo(found->second)) wanted.emplace_back(inset.Page, found->second.LastSurvey);
    _places.erase(found);
  }
  _sheet = nullptr;
  _packer = ShelfPacker(SheetRoom);
  for (const auto& [page, lastSurvey] : wanted) {
    Add(page);
    _places[page.get()].LastSurvey = lastSurvey;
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

  // Even, so that each keeps to its own texels in the sheet's mipmap too.
  const PixelSize cell = size + size % 2;
  std::optional<PixelSize> corner = _packer.Reserve(cell);
  // What a screen let go would otherwise stay on the sheet that grows for the next screen's
  // miniatures, and the driver's copy of it is made whole.
  const bool grows =
      corner && _sheet &&
      (_sheet->Width() < corner->x + cell.x || _sheet->Height() < corner->y + cell.y);
  if (grows && HasLetGo()) {
    StartAfreshWithWanted();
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
  const PixelSize extent = *corner + cell;
  if (!_sheet || _sheet->Width() < extent.x || _sheet->Height() < extent.y) Grow(extent);
  _sheet->AddInset({page, corner.value()});
  _places[page.get()] = {{_sheet, UvOn(*_sheet, *corner, size)}, _survey};
}

// The pages of the sheet move to a larger one at the same corners. Before the sheet is first
// drawn that costs nothing; after, its pages are read again.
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
}

}  // namespace engine
