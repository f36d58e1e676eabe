#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

#include "engine/storage/assets.h"
#include "engine/text/distance_field.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr int TexelsPerEm = 64;
constexpr int Oversampling = 3;
constexpr int PixelsPerEm = TexelsPerEm * Oversampling;
constexpr int ReachInPixels = static_cast<int>(Font::FieldReach * PixelsPerEm);
constexpr PixelSize PageSize{1024, 1024};
constexpr char32_t StandIn = U'?';

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool IsInvisible(char32_t code) {
  return code < U' ' || (code >= U'\u200B' && code <= U'\u200F') || code == U'\u2060' ||
         code == U'\uFE0F';
}

std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

// From the top left; empty for a blank.
Rect InkOf(const SDL_Surface& surface) {
  Rect ink{Vec2(Infinity), Vec2(-Infinity)};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (CoverageAt(surface, x, y) != 0) ink = ink.Including({x, y}).Including({x + 1, y + 1});
    }
  }
  return ink;
}

}  // namespace

// The outlines, at a size from which fields are made. Lengths are its pixels.
class Font::Face {
 public:
  Face() : _file(Assets::Read("fonts/main.ttf").value_or("")) {
    TTF_Init();
    SDL_RWops* stream = SDL_RWFromConstMem(_file.data(), static_cast<int>(_file.size()));
    _font.reset(TTF_OpenFontRW(stream, SDL_TRUE, PixelsPerEm));
    if (!_font) throw std::runtime_error("The font fonts/main.ttf cannot be read");
    TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
  }

  char32_t Shown(char32_t code) const {
    return TTF_GlyphIsProvided32(_font.get(), code) != 0 ? code : StandIn;
  }

  // Blanks on both sides keep overhangs out of the measure. Shaping applies the kerning.
  int Width(std::initializer_list<char32_t> codes) const {
    std::string text = " ";
    for (const char32_t code : codes) utf8::Append(text, Shown(code));
    text += ' ';
    int width = 0;
    TTF_SizeUTF8(_font.get(), text.c_str(), &width, nullptr);
    return width;
  }

  // The glyph's coverage, and where its pen stands from the top left.
  std::pair<Surface, Vec2> Rasterise(char32_t code) const {
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(_font.get(), Shown(code), &left, nullptr, nullptr, &top, nullptr);
    constexpr SDL_Color Ink{255, 255, 255, 255};
    constexpr SDL_Color Paper{0, 0, 0, 255};
    Surface surface(TTF_RenderGlyph32_Shaded(_font.get(), Shown(code), Ink, Paper),
                    SDL_FreeSurface);
    // The face keeps each glyph that it renders, some 14 KiB at this size, to the end, though a
    // glyph is rendered once, into the field. Setting the hinting again lets them go; the measures
    // that it keeps too are cheap to take again.
    TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    return {std::move(surface),
            Vec2(std::max(-left, 0), std::max(TTF_FontAscent(_font.get()), top))};
  }

 private:
  std::string _file;
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font{nullptr, TTF_CloseFont};
};

Font& Font::Main() {
  static Font font;
  return font;
}

Font::Font() : _face(std::make_unique<Face>()) {}
Font::~Font() = default;

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = _advances.try_emplace(code, 0);
  if (isNew && !IsInvisible(code)) {
    entry->second = static_cast<float>(_face->Width({code}) - _face->Width({})) / PixelsPerEm;
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // After an f, shaping would measure a ligature, which is never drawn.
  if (left == U'f' || IsInvisible(left) || IsInvisible(right)) return 0;
  const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right, 0);
  if (isNew) {
    const auto pair = static_cast<float>(_face->Width({left, right}) - _face->Width({}));
    entry->second = pair / PixelsPerEm - Advance(left) - Advance(right);
  }
  return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
  if (const auto found = _glyphs.find(code); found != _glyphs.end()) return found->second;
  if (IsInvisible(code)) return _glyphs[code];
  const char32_t shown = _face->Shown(code);
  return _glyphs.emplace(code, shown == code ? Render(code) : GlyphOf(shown)).first->second;
}

Font::Glyph Font::Render(char32_t code) {
  const auto [surface, pen] = _face->Rasterise(code);
  const Rect ink = surface ? InkOf(*surface) : Rect{};
  if (ink.IsEmpty()) return {};

  const PixelSize corner = PixelSize(ink.Min) - ReachInPixels;
  const PixelSize texels = (PixelSize(ink.Size()) + 2 * ReachInPixels - 1) / Oversampling + 1;
  const PixelSize pixels = texels * Oversampling;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(pixels.x) * pixels.y);
  for (int y = static_cast<int>(ink.Min.y); y < static_cast<int>(ink.Max.y); ++y) {
    for (int x = static_cast<int>(ink.Min.x); x < static_cast<int>(ink.Max.x); ++x) {
      coverage[(y - corner.y) * pixels.x + x - corner.x] = CoverageAt(*surface, x, y);
    }
  }
  const PixelSize place = Reserve(texels);
  _page->WriteField(place, texels.x,
                    DistanceField(coverage, texels, Oversampling, FieldReach * TexelsPerEm));

  const Vec2 bottomLeft = Vec2(corner.x, -(corner.y + pixels.y)) + Vec2(-pen.x, pen.y);
  return {Rect::FromCorner(bottomLeft / float{PixelsPerEm}, Vec2(pixels) / float{PixelsPerEm}),
          Vec2(place.x, place.y + texels.y) / Vec2(PageSize),
          Vec2(place.x + texels.x, place.y) / Vec2(PageSize), _page};
}

PixelSize Font::Reserve(PixelSize size) {
  if (const std::optional<PixelSize> place = _packer.Reserve(size)) return *place;
  _page = Texture::Field(PageSize);
  _packer = ShelfPacker(PageSize);
  return _packer.Reserve(size).value();
}

}  // namespace engine
