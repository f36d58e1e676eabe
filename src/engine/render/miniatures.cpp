#include "engine/render/miniatures.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int Reduction = 1 << Miniatures::Level;
constexpr int LongestSide = 512;
constexpr PixelSize SheetSize{1536, 1024};
// A page not drawn small for this many surveys no longer holds its place on a full sheet.
constexpr std::uint64_t StaleSurveys = 120;

}  // namespace

const Miniatures::Place* Miniatures::Find(const Texture& page) const {
  const auto found = _places.find(&page);
  return found != _places.end() ? &found->second.Where : nullptr;
}

bool Miniatures::HasStale() const {
  return std::ranges::any_of(_places, [&](const auto& entry) {
    return entry.second.Where.Sheet == _sheet && _survey - entry.second.LastSurvey > StaleSurveys;
  });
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
  if (!corner) {
    // The pages still wanted come back at their next survey; the old sheet goes with its places.
    if (HasStale()) {
      std::erase_if(_places, [&](const auto& entry) { return entry.second.Where.Sheet == _sheet; });
    }
    _sheet = Texture::Sheet(SheetSize);
    _packer = ShelfPacker(SheetSize);
    corner = _packer.Reserve(cell);
  }
  _sheet->AddInset({page, corner.value()});
  const Vec2 texels = SheetSize;
  _places[page.get()] = {{_sheet, {Vec2(*corner) / texels, Vec2(*corner + size) / texels}},
                         _survey};
}

}  // namespace engine
