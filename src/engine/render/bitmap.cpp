#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>

namespace engine {
namespace {

constexpr png_uint_32 LongestSide = 4096;

}  // namespace

Bitmap::Bitmap(PixelSize size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
    return std::nullopt;
  if (std::max(image.width, image.height) > LongestSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  Bitmap bitmap(PixelSize(image.width, image.height));
  image.format = PNG_FORMAT_RGBA;
  if (png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return bitmap;
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : _pixels) {
    if (pixel.A != Pixel::Full) pixel = pixel.A == 0 ? Pixel{} : pixel.Premultiplied();
  }
}

// In place, since a page is too large to copy lightly: writing never overtakes reading.
void Bitmap::Halve() {
  const PixelSize half = glm::max(_size / 2, 1);
  auto written = _pixels.begin();
  const PixelSize step = glm::min(_size - 1, 1);
  for (int y = 0; y < half.y; ++y) {
    const Pixel* upper = &_pixels[Index(0, 2 * y)];
    const Pixel* lower = &_pixels[Index(0, 2 * y + step.y)];
    for (int x = 0; x < half.x; ++x) {
      const auto mean = [&](std::uint8_t Pixel::* channel) {
        const int sum =
            upper->*channel + upper[step.x].*channel + lower->*channel + lower[step.x].*channel;
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      *written++ = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
      upper += step.x + 1;
      lower += step.x + 1;
    }
  }
  _pixels.erase(written, _pixels.end());
  _size = half;
}

bool Bitmap::Save(const std::filesystem::path& file) const {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_size.x),
                  .height = static_cast<png_uint_32>(_size.y),
                  .format = PNG_FORMAT_RGBA};
  return png_image_write_to_file(&image, file.c_str(), 0, _pixels.data(), 0, nullptr) != 0;
}

}  // namespace engine
