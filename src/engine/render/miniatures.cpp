#include "engine/render/miniatures.h"

namespace engine {
namespace {

constexpr int Reduction = 1 << Miniatures::Level;
constexpr int SlotSize = 512;
constexpr int Columns = 3;
constexpr int Rows = 2;

}  // namespace

const Miniatures::Place* Miniatures::Find(const Texture& page) const {
  const auto found = _places.find(&page);
  return found != _places.end() ? &found->second : nullptr;
}

void Miniatures::Add(const TexturePtr& page) {
  const PixelSize size = page->Size() / Reduction;
  const bool fits = size * Reduction == page->Size() && std::max(size.x, size.y) <= SlotSize;
  if (!fits || page->Source() != Texture::Kind::File || Find(*page)) return;

  const int slot = static_cast<int>(_places.size()) % (Columns * Rows);
  if (slot == 0) _sheet = Texture::Sheet(PixelSize(Columns, Rows) * SlotSize);
  const PixelSize corner = PixelSize(slot % Columns, slot / Columns) * SlotSize;
  _sheet->AddInset({page, corner});
  const Vec2 texels = _sheet->Size();
  _places[page.get()] = {_sheet, {Vec2(corner) / texels, Vec2(corner + size) / texels}};
}

}  // namespace engine
