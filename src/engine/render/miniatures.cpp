#include "engine/render/miniatures.h"

namespace engine {
namespace {

constexpr int Reduction = 1 << Miniatures::Level;
constexpr int LongestSide = 512;
constexpr PixelSize SheetSize{1536, 1024};

}  // namespace

const Miniatures::Place* Miniatures::Find(const Texture& page) const {
  const auto found = _places.find(&page);
  return found != _places.end() ? &found->second : nullptr;
}

void Miniatures::Add(const TexturePtr& page) {
  const PixelSize size = page->Size() / Reduction;
  const bool fits = size * Reduction == page->Size() && std::max(size.x, size.y) <= LongestSide;
  if (!fits || page->Source() != Texture::Kind::File || Find(*page)) return;

  // Even, so that each keeps to its own texels in the sheet's mipmap too.
  const PixelSize cell = size + size % 2;
  std::optional<PixelSize> corner = _packer.Reserve(cell);
  if (!corner) {
    _sheet = Texture::Sheet(SheetSize);
    _packer = ShelfPacker(SheetSize);
    corner = _packer.Reserve(cell);
  }
  _sheet->AddInset({page, corner.value()});
  const Vec2 texels = SheetSize;
  _places[page.get()] = {_sheet, {Vec2(*corner) / texels, Vec2(*corner + size) / texels}};
}

}  // namespace engine
