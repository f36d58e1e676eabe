/*
 * Reads the atlas files into sprites and finds them by name. The first lookup, and the first one
 * after the assets change, lists the atlas folder, parses the atlases not yet known into page
 * textures and sprites, and sorts the sprites into those in their own atlas and the copies that
 * others hold. Lookups in between only search the maps. A sprite is a shared pointer to data that
 * is never changed, so its copies compare equal, while two built apart from the same values do
 * not.
 */
#include "engine/render/sprite.h"

#include <map>
#include <span>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/core/statics.h"
#include "engine/storage/assets.h"
#include "engine/text/text_file.h"

namespace engine {
namespace {

using Fields = std::vector<std::string_view>;

constexpr std::string_view AtlasFolder = "atlases";
// A page line is `page NAME WIDTH HEIGHT`. These counts include the keyword and the name.
constexpr std::size_t PageFieldCount = 4;
constexpr std::size_t SpriteFieldCount = 15;
// With the frame of a sprite whose clear margins were cut away.
constexpr std::size_t TrimmedSpriteFieldCount = 19;
constexpr int SoftDotSize = 64;

// Reads the numbers that follow a line's keyword and name.
class Numbers {
 public:
  explicit Numbers(const Fields& fields) : _field(fields.begin() + 2) {}

  // Steps on without a bounds check, so the number of fields must be tested before the first call.
  // A field that does not parse reads as 0.
  float Next() { return ParseNumber<float>(*_field++).value_or(0); }
  // Braces run the two calls from left to right, an order that parentheses would not promise.
  Vec2 NextPair() { return {Next(), Next()}; }

 private:
  Fields::const_iterator _field;
};

// Where the texels on the page lie in the frame, from its bottom left, 0 to 1. The frame is given
// in texels, and the texels' corner from its top left.
Rect ContentOf(Vec2 texels, Vec2 frame, Vec2 corner) {
  // Texels of 40x20 at (10, 5) in a frame of 100x80 start 80 - 5 - 20 = 55 from its bottom, which
  // gives (0.1, 0.6875) to (0.5, 0.9375).
  const Vec2 bottomLeft{corner.x, frame.y - corner.y - texels.y};
  return {bottomLeft / frame, (bottomLeft + texels) / frame};
}

// sprite NAME PAGE X Y W H SCALE PIVOT_X PIVOT_Y L B R T OPAQUE [FRAME_W FRAME_H LEFT TOP]
Sprite ReadSprite(const Fields& fields, const std::vector<TexturePtr>& pages) {
  const bool isTrimmed = fields.size() == TrimmedSpriteFieldCount;
  if (fields[0] != "sprite" || (fields.size() != SpriteFieldCount && !isTrimmed)) return {};
  Numbers numbers(fields);
  const auto pageIndex = static_cast<std::size_t>(TruncateToInt(numbers.Next()));
  // Only the pages read so far can be named, counted from 0, so a page's line must come before
  // those of its sprites.
  if (pageIndex >= pages.size()) return {};
  const Vec2 pageSize = pages[pageIndex]->Size();
  const Vec2 corner = numbers.NextPair();
  const Vec2 texels = numbers.NextPair();
  // V runs down the page, so the bottom has the larger one: 40x30 texels at (20, 10) on a page of
  // 200x100 go from (0.1, 0.4) to (0.3, 0.1).
  SpriteData data{
      .Name = std::string(fields[1]),
      .Page = pages[pageIndex],
      .UvBottomLeft = (corner + Vec2(0, texels.y)) / pageSize,
      .UvTopRight = (corner + Vec2(texels.x, 0)) / pageSize,
  };
  const float scale = numbers.Next();
  data.Pivot = numbers.NextPair();
  data.Border = {numbers.Next(), numbers.Next(), numbers.Next(), numbers.Next()};
  data.IsOpaque = numbers.Next() != 0;
  const Vec2 frame = isTrimmed ? numbers.NextPair() : texels;
  if (scale <= 0 || frame.x < texels.x || frame.y < texels.y) return {};
  // The scale is in texels for each canvas pixel: a frame of 200 texels at a scale of 2 is 100
  // wide.
  data.Size = frame / scale;
  if (isTrimmed) data.Content = ContentOf(texels, frame, numbers.NextPair());
  if (!WholeFrame.Encloses(data.Content)) return {};
  return Sprite(std::move(data));
}

// A file that cannot be read gives no sprites. A malformed line is reported and skipped, and the
// lines after it still count.
std::vector<Sprite> ReadAtlas(const std::string& file) {
  const std::string text = Assets::Read(file).value_or("");
  std::vector<TexturePtr> pages;
  std::vector<Sprite> sprites;
  for (const std::string_view line : text_file::Lines(text)) {
    const Fields fields = text_file::Fields(line, ' ');
    if (fields[0] == "page" && fields.size() == PageFieldCount) {
      const PixelSize size = Numbers(fields).NextPair();
      pages.push_back(Texture::FromAsset(fmt::format("{}/{}", AtlasFolder, fields[1]), size));
    } else if (const Sprite sprite = ReadSprite(fields, pages)) {
      sprites.push_back(sprite);
    } else {
      ReportFault("Malformed line in {}: {}", file, line);
    }
  }
  return sprites;
}

// It follows the assets alone, and so needs no reset with the engine.
class Catalogue {
 public:
  const std::map<std::string, Sprite, std::less<>>& Sprites() {
    // The version is empty at first and so differs from any other, which makes the first call read
    // the atlases.
    if (std::exchange(_version, Assets::Version()) != Assets::Version()) Refresh();
    return _sprites;
  }

  // Refreshes first, as the maps may be out of date. The span points into them and holds until the
  // next refresh.
  std::span<const Sprite> CopiesOf(std::string_view name) {
    Sprites();
    const auto found = _copies.find(name);
    return found == _copies.end() ? std::span<const Sprite>() : found->second;
  }

 private:
  // Atlases that stay keep their pages, which may be loaded.
  void Refresh() {
    // Files are matched by path alone. What is left in `known` at the end belongs to atlases that
    // are gone, and is dropped with it.
    auto known = std::exchange(_atlases, {});
    _sprites.clear();
    _copies.clear();
    for (const std::string& file : Assets::List(AtlasFolder)) {
      if (!file.ends_with(".atlas")) continue;
      _atlases[file] = known.contains(file) ? std::move(known[file]) : ReadAtlas(file);
      for (const Sprite& sprite : _atlases[file]) {
        if (IsCopy(sprite, file)) {
          _copies[sprite.Name()].push_back(sprite);
        } else {
          _sprites[sprite.Name()] = sprite;
        }
      }
    }
    // Done once all atlases are sorted, since a copy may be listed before its original. Data is
    // shared and constant, so the mark needs a new sprite. A copy without an original stays out of
    // `_sprites`, and no lookup by name finds it.
    for (const auto& [name, copies] : _copies) {
      const auto found = _sprites.find(name);
      if (found == _sprites.end()) continue;
      SpriteData marked = found->second.Data();
      marked.HasCopies = true;
      found->second = Sprite(std::move(marked));
    }
  }

  // A sprite's own atlas is the first folder of its name.
  static bool IsCopy(const Sprite& sprite, std::string_view file) {
    // "ui/button/ok" belongs to "ui.atlas" and is a copy in "menu.atlas". A name without a slash
    // is its own folder: "logo" belongs to "logo.atlas".
    const std::string_view atlas = file.substr(file.rfind('/') + 1);
    const std::string_view own = std::string_view(sprite.Name()).substr(0, sprite.Name().find('/'));
    return atlas != fmt::format("{}.atlas", own);
  }

  std::optional<std::uint32_t> _version;
  std::map<std::string, std::vector<Sprite>> _atlases;
  std::map<std::string, Sprite, std::less<>> _sprites;
  std::map<std::string, std::vector<Sprite>, std::less<>> _copies;
};

Bitmap SoftDotBitmap() {
  constexpr float Radius = SoftDotSize / 2.0f;
  Bitmap bitmap({SoftDotSize, SoftDotSize});
  for (int y = 0; y < SoftDotSize; ++y) {
    for (int x = 0; x < SoftDotSize; ++x) {
      // Measured from the texel's centre, in radii, which keeps the disc symmetric. In the corners
      // it exceeds 1, where smoothstep stays at 1 and alpha at 0.
      const float distance = Distance(Vec2(x, y) + 0.5f, Vec2(Radius)) / Radius;
      const auto alpha = std::uint8_t(Pixel::Full * (1 - glm::smoothstep(0.0f, 1.0f, distance)));
      bitmap.At(x, y) = {Pixel::Full, Pixel::Full, Pixel::Full, alpha};
    }
  }
  return bitmap;
}

}  // namespace

Sprite::Sprite(SpriteData data) : _data(std::make_shared<const SpriteData>(std::move(data))) {}

Sprite Sprite::Named(std::string_view name) {
  const auto& sprites = Immortal<Catalogue>().Sprites();
  if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
  ReportFault("Missing sprite: {}", name);
  return {};
}

bool Sprite::Exists(std::string_view name) {
  return Immortal<Catalogue>().Sprites().contains(name);
}

std::vector<std::string> Sprite::NamesStartingWith(std::string_view prefix) {
  const auto& sprites = Immortal<Catalogue>().Sprites();
  std::vector<std::string> names;
  // The map is sorted, so the names with the prefix lie side by side, from the first that is not
  // less than it. An empty prefix gives every name.
  for (auto entry = sprites.lower_bound(prefix);
       entry != sprites.end() && entry->first.starts_with(prefix); ++entry) {
    names.push_back(entry->first);
  }
  return names;
}

Sprite Sprite::FromTexture(TexturePtr texture) {
  if (!texture) return {};
  // Taken before the pointer is moved from below.
  const Vec2 size = texture->Size();
  return Sprite({.Page = std::move(texture), .Size = size});
}

Sprite Sprite::White() {
  static const Sprite white({.Name = "white", .Size = Vec2(PixelsPerUnit), .IsOpaque = true});
  return white;
}

Sprite Sprite::SoftDot() {
  static const Sprite dot = FromTexture(Texture::FromBitmap(SoftDotBitmap()));
  return dot;
}

Sprite Sprite::OnPage(const Texture* page) const {
  // Copies are not marked as having copies, so one asked for yet another page returns itself; ask
  // the sprite that `Named` gave.
  if (!Data().HasCopies || page == nullptr || Page().get() == page) return *this;
  for (const Sprite& copy : Immortal<Catalogue>().CopiesOf(Name())) {
    if (copy.Page().get() == page) return copy;
  }
  return *this;
}

// A pivot of (0.5, 0) and a size of (2, 4) give x from -1 to 1 and y from 0 to 4.
Rect Sprite::AreaAroundPivot(Vec2 size) const { return Rect::FromCorner(-Pivot() * size, size); }

Vec2 Sprite::PageUv(Vec2 point) const {
  const SpriteData& data = Data();
  if (data.Content == WholeFrame) return glm::mix(data.UvBottomLeft, data.UvTopRight, point);
  // From a share of the frame to a share of the content: with content from 0.25 to 0.75, 0.25
  // becomes 0 and 0.5 stays 0.5.
  const Vec2 share = (point - data.Content.Min) / data.Content.Size();
  return glm::mix(data.UvBottomLeft, data.UvTopRight, share);
}

const SpriteData& Sprite::Data() const { return _data ? *_data : Immortal<const SpriteData>(); }

}  // namespace engine
