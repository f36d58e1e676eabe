#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t LargestSide = 4096;
constexpr int BitsPerPixel = 32;

// Downloaded pictures are checked before the decoder allocates what their header claims.
bool ClaimsSaneSize(std::string_view png) {
  constexpr std::size_t WidthOffset = 16;
  constexpr std::size_t HeightOffset = 20;
  const auto side = [&](std::size_t offset) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : png.substr(offset, sizeof value)) value = value << 8 | byte;
    return value;
  };
  return png.size() >= HeightOffset + sizeof(std::uint32_t) &&
         std::max(side(WidthOffset), side(HeightOffset)) <= LargestSide;
}

}  // namespace

Bitmap::Bitmap(PixelSize size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  if (!ClaimsSaneSize(bytes)) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface surface(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap({surface->w, surface->h});
  std::copy_n(static_cast<const Pixel*>(surface->pixels), bitmap._pixels.size(),
              bitmap._pixels.begin());
  return bitmap;
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : _pixels) {
    if (pixel.A != Pixel::Full) pixel = pixel.A == 0 ? Pixel{} : pixel.Premultiplied();
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half(glm::max(_size / 2, 1));
  const PixelSize step = glm::min(_size - 1, 1);
  for (int y = 0; y < half._size.y; ++y) {
    const Pixel* upper = &_pixels[Index(0, 2 * y)];
    const Pixel* lower = &_pixels[Index(0, 2 * y + step.y)];
    for (Pixel& pixel : half.Pixels().subspan(half.Index(0, y), half._size.x)) {
      const auto mean = [&](std::uint8_t Pixel::* channel) {
        const int sum =
            upper->*channel + upper[step.x].*channel + lower->*channel + lower[step.x].*channel;
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      pixel = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
      upper += step.x + 1;
      lower += step.x + 1;
    }
  }
  return half;
}

bool Bitmap::Save(const std::filesystem::path& file) const {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Pixel*>(_pixels.data()), _size.x, _size.y, BitsPerPixel,
                            _size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
