#include "engine/render/texture.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

// Textures are made on the one thread, and the count never resets, so that no two share one.
std::uint64_t madeCount = 0;

// Premultiplied, and surveyed on the way unless it has been before.
std::optional<std::pair<Bitmap, std::optional<Coverage>>> DecodeAhead(
    const std::string& bytes, Bitmap pixels, std::optional<Coverage> survey) {
  int y = 0;
  const bool isRead = Bitmap::ReadPng(
      bytes, [&](PixelSize size) { return size == pixels.Size(); },
      [&](std::span<Pixel> row) {
        if (survey) survey->Add(row);
        Premultiply(row);
        std::ranges::copy(row, pixels.Row(y++).begin());
      });
  if (!isRead) return std::nullopt;
  return std::pair(std::move(pixels), std::move(survey));
}

}  // namespace

TexturePtr Texture::FromPng(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::FromPng(bytes);
  if (!bitmap) return nullptr;
  TexturePtr texture = FromBitmap(std::move(*bitmap));
  texture->_png.assign(bytes);
  return texture;
}

TexturePtr Texture::FromPng(std::span<const std::uint8_t> bytes) {
  return FromPng(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>(Kind::Picture, bitmap.Size());
  texture->_pixels = std::move(bitmap);
  return texture;
}

TexturePtr Texture::FromAsset(std::string file, PixelSize size) {
  auto texture = std::make_shared<Texture>(Kind::File, size);
  texture->_file = std::move(file);
  return texture;
}

TexturePtr Texture::RenderTarget(PixelSize size) {
  return std::make_shared<Texture>(Kind::Target, size);
}

TexturePtr Texture::Field(PixelSize size) {
  auto texture = std::make_shared<Texture>(Kind::Field, size);
  texture->_field.reset(
      static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(size.x) * size.y, 1)));
  return texture;
}

TexturePtr Texture::Sheet(PixelSize size) { return std::make_shared<Texture>(Kind::Sheet, size); }

Texture::Texture(Kind kind, PixelSize size)
    : _kind(kind), _serial(++madeCount), _size(std::max(size.x, 1), std::max(size.y, 1)) {}

// The bytes are read here, as the assets' sources are the main thread's, and the room for what is
// decoded is made here too, among the main thread's own memory, which gives it back as before.
void Texture::ReadAhead() {
  if (_kind != Kind::File || _readAhead.valid()) return;
  std::optional<engine::Coverage> survey;
  if (!_coverage) survey.emplace(_size);
  _readAhead = std::async(std::launch::async, &DecodeAhead, Assets::Read(_file).value_or(""),
                          Bitmap(_size), std::move(survey));
}

bool Texture::IsReadAhead() const {
  return _readAhead.valid() &&
         _readAhead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::DropReadAhead() {
  if (IsReadingAhead() && !IsReadAhead()) return false;
  TakeReadAhead();
  return true;
}

std::optional<Bitmap> Texture::TakeReadAhead() {
  if (!_readAhead.valid()) return std::nullopt;
  auto read = _readAhead.get();
  if (!read) return std::nullopt;
  if (!_coverage && read->second) _coverage = std::move(read->second);
  return std::move(read->first);
}

// A survey that a read ahead will not make again is kept.
void Texture::ForgetSurvey() {
  if (_kind == Kind::File && !_readAhead.valid()) _coverage.reset();
}

const Coverage* Texture::Coverage() {
  if (_kind == Kind::Target) return _coverage ? &*_coverage : nullptr;
  if (!HasPixels()) return nullptr;
  if (!_coverage && _kind == Kind::File) ReadFile(nullptr);
  if (!_coverage) {
    const bool wasDecoded = _pixels.has_value();
    _coverage.emplace(Pixels());
    if (!wasDecoded && !_png.empty()) _pixels.reset();
  }
  return &*_coverage;
}

void Texture::NoteRedrawn() {
  ++_revision;
  if (_kind == Kind::Target) _coverage.reset();
}

void Texture::Survey(const Bitmap& drawn) {
  if (_kind == Kind::Target && drawn.Size() == _size) _coverage.emplace(drawn);
}

const Coverage* Texture::SurveyedCoverage() {
  if (_kind == Kind::File) return _coverage ? &*_coverage : nullptr;
  return Coverage();
}

Bitmap Texture::TakePixels() {
  if (_kind != Kind::File && _png.empty()) return Pixels();
  Pixels();
  return *std::exchange(_pixels, std::nullopt);
}

void Texture::ReadLevels(int finest, int coarsest, const LevelRows::Sink& sink) {
  LevelRows levels(_size, finest, coarsest, sink);
  if (std::optional<Bitmap> read = TakeReadAhead()) {
    for (int y = 0; y < _size.y; ++y) levels.Add(read->Row(y));
    return;
  }
  if (_kind != Kind::File) {
    Bitmap bitmap = TakePixels();
    bitmap.Premultiply();
    for (int y = 0; y < _size.y; ++y) levels.Add(bitmap.Row(y));
    return;
  }
  if (ReadFile(&levels)) return;
  // Over whatever came before the damage.
  LevelRows clear(_size, finest, coarsest, sink);
  const std::vector<Pixel> row(_size.x);
  for (int y = 0; y < _size.y; ++y) clear.Add(row);
}

Bitmap Texture::TakeLevel(int level) {
  Bitmap bitmap(LevelRows::SizeOf(_size, level));
  ReadLevels(level, level, [&](int /*level*/, int y, std::span<const Pixel> row) {
    std::ranges::copy(row, bitmap.Row(y).begin());
  });
  return bitmap;
}

std::span<const std::uint8_t> Texture::FieldValues() const {
  return {_field.get(), _field ? static_cast<std::size_t>(_size.x) * _size.y : 0};
}

void Texture::WriteField(PixelSize corner, int width, std::span<const std::uint8_t> values) {
  const int height = static_cast<int>(values.size()) / width;
  std::uint8_t* row = _field.get() + static_cast<std::ptrdiff_t>(corner.y) * _size.x + corner.x;
  for (std::size_t start = 0; start < values.size(); start += width) {
    if (start > 0) row += _size.x;
    std::ranges::copy(values.subspan(start, width), row);
  }
  // Rows newly reached go to a copy whole, so that it holds no row that it was never sent.
  const int rows = std::min(corner.y + height + 1, _size.y);
  if (rows > _fieldRows) {
    _fieldWrites.push_back({{0, _fieldRows}, {_size.x, rows - _fieldRows}});
    ++_revision;
    _fieldRows = rows;
  }
  _fieldWrites.push_back({corner, {width, height}});
  ++_revision;
}

void Texture::AddInset(Inset inset) {
  _insets.push_back(std::move(inset));
  ++_revision;
}

void Texture::GrowFrom(TexturePtr smaller) {
  _smaller = smaller->_smaller ? std::move(smaller->_smaller) : std::move(smaller);
}

const Bitmap& Texture::Pixels() {
  if (!_pixels) _pixels = Bitmap::FromPng(_png.empty() ? Assets::Read(_file).value_or("") : _png);
  if (!_pixels || _pixels->Size() != _size) {
    ReportFault("Unreadable picture: {}", _file);
    _pixels.emplace(_size);
  }
  return *_pixels;
}

// A page is read again whenever the driver needs its copy, and it is surveyed once, so that its
// full-size pixels are never in memory at once: of a frame's new pages, only their rows are.
bool Texture::ReadFile(LevelRows* levels) {
  std::optional<engine::Coverage> survey;
  if (!_coverage) survey.emplace(_size);
  const bool isRead = Bitmap::ReadPng(
      Assets::Read(_file).value_or(""), [&](PixelSize size) { return size == _size; },
      [&](std::span<Pixel> row) {
        if (survey) survey->Add(row);
        if (levels == nullptr) return;
        Premultiply(row);
        levels->Add(row);
      });
  if (isRead) {
    if (survey) _coverage = std::move(survey);
    return true;
  }
  ReportFault("Unreadable picture: {}", _file);
  if (!_coverage) _coverage.emplace(Bitmap(_size));
  return false;
}

}  // namespace engine
