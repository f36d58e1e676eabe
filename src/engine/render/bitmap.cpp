#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr png_uint_32 LongestSide = 4096;

bool IsSane(png_uint_32 width, png_uint_32 height) {
  return std::max(width, height) <= LongestSide;
}

// Each pixel written is the mean of the next two of either row; in a picture one texel wide, of
// the one twice. Writing may stay behind reading in the same row.
void HalveRow(const Pixel* upper, const Pixel* lower, int width, Pixel* written) {
  const int half = std::max(width / 2, 1);
  const int step = std::min(width - 1, 1);
  for (int x = 0; x < half; ++x) {
    const auto mean = [&](std::uint8_t Pixel::* channel) {
      const int sum =
          upper->*channel + upper[step].*channel + lower->*channel + lower[step].*channel;
      return static_cast<std::uint8_t>((sum + 2) / 4);
    };
    *written++ = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
    upper += step + 1;
    lower += step + 1;
  }
}

struct PngInput {
  std::string_view Bytes;
  std::size_t Offset = 0;
};

void ReadInput(png_structp png, png_bytep out, png_size_t length) {
  auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
  if (length > input.Bytes.size() - input.Offset) png_error(png, "truncated");
  std::memcpy(out, input.Bytes.data() + input.Offset, length);
  input.Offset += length;
}

[[noreturn]] void Refuse(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng reports damage by a long jump, which lands in these frames that own nothing.
bool ReadInfo(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

bool ReadRow(png_structp png, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_row(png, row, nullptr);
  return true;
}

bool ReadEnd(png_structp png) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_end(png, nullptr);
  return true;
}

struct PngReader {
  png_structp Png = nullptr;
  png_infop Info = nullptr;

  PngReader() {
    Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Refuse, &Ignore);
    if (Png != nullptr) Info = png_create_info_struct(Png);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

}  // namespace

Bitmap::Bitmap(PixelSize size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
    return std::nullopt;
  if (!IsSane(image.width, image.height)) {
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

// The atlases' own form is read a row at a time. Any other goes through the whole picture, which
// converts what it has to as `FromPng` does.
bool Bitmap::ReadPng(std::string_view bytes, const SizeCheck& check, const RowSink& take) {
  const PngReader reader;
  if (reader.Info == nullptr) return false;
  PngInput input{bytes};
  png_set_read_fn(reader.Png, &input, &ReadInput);
  if (!ReadInfo(reader.Png, reader.Info)) return false;
  const png_uint_32 width = png_get_image_width(reader.Png, reader.Info);
  const png_uint_32 height = png_get_image_height(reader.Png, reader.Info);
  const bool isPlain = png_get_bit_depth(reader.Png, reader.Info) == 8 &&
                       png_get_color_type(reader.Png, reader.Info) == PNG_COLOR_TYPE_RGBA &&
                       png_get_interlace_type(reader.Png, reader.Info) == PNG_INTERLACE_NONE &&
                       png_get_valid(reader.Png, reader.Info, PNG_INFO_gAMA | PNG_INFO_iCCP) == 0;
  if (!isPlain) {
    std::optional<Bitmap> whole = FromPng(bytes);
    if (!whole || !check(whole->Size())) return false;
    for (int y = 0; y < whole->Size().y; ++y) {
      take(whole->Row(y));
    }
    return true;
  }
  if (!IsSane(width, height) || !check(PixelSize(width, height))) return false;
  std::vector<Pixel> row(width);
  for (png_uint_32 y = 0; y < height; ++y) {
    if (!ReadRow(reader.Png, reinterpret_cast<png_bytep>(row.data()))) return false;
    take(row);
  }
  return ReadEnd(reader.Png);
}

void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.A != Pixel::Full) pixel = pixel.A == 0 ? Pixel{} : pixel.Premultiplied();
  }
}

void Bitmap::Premultiply() { engine::Premultiply(_pixels); }

// In place, since a page is too large to copy lightly: writing never overtakes reading.
void Bitmap::Halve() {
  const PixelSize half = glm::max(_size / 2, 1);
  const int step = std::min(_size.y - 1, 1);
  for (int y = 0; y < half.y; ++y) {
    HalveRow(&_pixels[Index(0, 2 * y)], &_pixels[Index(0, 2 * y + step)], _size.x,
             &_pixels[static_cast<std::size_t>(y) * half.x]);
  }
  _pixels.resize(static_cast<std::size_t>(half.x) * half.y);
  _size = half;
}

LevelRows::LevelRows(PixelSize size, int finest, int coarsest, Sink sink)
    : _finest(finest), _sink(std::move(sink)) {
  for (int level = 0; level < coarsest; ++level) {
    const PixelSize half = SizeOf(size, 1);
    _stages.push_back({size, std::vector<Pixel>(size.x), std::vector<Pixel>(half.x)});
    size = half;
  }
}

PixelSize LevelRows::SizeOf(PixelSize size, int level) {
  for (int time = 0; time < level; ++time) size = glm::max(size / 2, 1);
  return size;
}

// A row pairs with the one below it, or in a picture one texel high with itself; the last row of
// an odd height is left out, as `Halve` leaves it.
void LevelRows::Feed(int level, std::span<const Pixel> row) {
  const int index = level < static_cast<int>(_stages.size()) ? _stages[level].Row++ : _lastRow++;
  if (level >= _finest) _sink(level, index, row);
  if (level == static_cast<int>(_stages.size())) return;
  Stage& at = _stages[level];
  const bool isOneHigh = at.Size.y == 1;
  if (!isOneHigh && index >= at.Size.y / 2 * 2) return;
  if (!isOneHigh && index % 2 == 0) {
    std::ranges::copy(row, at.Upper.begin());
    return;
  }
  HalveRow(isOneHigh ? row.data() : at.Upper.data(), row.data(), at.Size.x, at.Halved.data());
  Feed(level + 1, at.Halved);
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
