#include "engine/render/internal/texture_store.h"

#include <GLES2/gl2ext.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/miniatures.h"

namespace engine {
namespace {

// Loading a page beyond this drops those that were drawn longest ago, unless the frame draws them:
// a new scene's pages thus take the place of the last one's rather than join them. It holds what
// the main menu draws with the interface's main page, which its popups add and, drawn over a still
// backdrop, leave the menu's pages undrawn: closing one then reads none of them again.
constexpr std::size_t PageBudget = std::size_t{40} << 20;

GLuint MakeSampler(GLint minification, bool isBaseOnly = false) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (isBaseOnly) {
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, 0);
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, 0);
  }
  return sampler;
}

int LastLevelOf(const Texture& texture) {
  const auto side = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
  return std::min<int>(CoarsestLevel, std::bit_width(side) - 1);
}

// A page keeps the levels from the finest that is needed to the coarsest that is drawn, and all
// to the last for a draw that chooses among them. A page is halved only while that is exact, and
// a picture in memory gains nothing by it.
LevelRange LevelsToStore(const Texture& texture, const TextureStore::Need& need) {
  const auto width = static_cast<unsigned>(texture.Width());
  const auto height = static_cast<unsigned>(texture.Height());
  const int last = LastLevelOf(texture);
  switch (texture.Source()) {
    case Texture::Kind::File: {
      const int finest = std::min(need.Finest, std::countr_zero(width | height));
      const int coarsest = need.IsSpread ? last : std::min(need.Coarsest, last);
      return {finest, std::max(finest, coarsest)};
    }
    case Texture::Kind::Picture: return {0, last};
    case Texture::Kind::Sheet: return {0, CoarsestLevel - Miniatures::Level};
    default: return {0, 0};
  }
}

bool HasBgra() {
  static const bool has = [] {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
      const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
      if (std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return true;
    }
    return false;
  }();
  return has;
}

// The order of a colour copy's texels. The software driver blends into a BGRA target in half the
// time or less, and draws upright rectangles of a BGRA page on its fast path, which takes an RGBA
// page never; a read of either still gives RGBA.
GLenum ColourFormat() { return HasBgra() ? GL_BGRA_EXT : GL_RGBA; }

// Sets out `count` levels of a colour texture, the first of `size`, for the bound texture. A BGRA
// texture can only be set out level by level; told only afterwards how many levels there are, the
// driver first sets out a whole chain of them.
void SetOutColour(PixelSize size, int count) {
  if (ColourFormat() != GL_BGRA_EXT) {
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, size.x, size.y);
    return;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, count - 1);
  for (int level = 0; level < count; ++level) {
    const PixelSize sized = LevelRows::SizeOf(size, level);
    glTexImage2D(GL_TEXTURE_2D, level, GL_BGRA_EXT, sized.x, sized.y, 0, GL_BGRA_EXT,
                 GL_UNSIGNED_BYTE, nullptr);
  }
}

// Rows go to the driver this many at a time, which keeps its calls few and the rows held small.
constexpr int BandRows = 32;

// Gathers each level's rows into bands for the bound texture, whose first level is the finest.
class LevelWriter {
 public:
  LevelWriter(LevelRange levels, PixelSize corner, GLenum format)
      : _finest(levels.Finest),
        _corner(corner),
        _format(format),
        _bands(levels.Coarsest - levels.Finest + 1) {}
  LevelWriter(const LevelWriter&) = delete;
  LevelWriter& operator=(const LevelWriter&) = delete;
  ~LevelWriter() {
    for (int stored = 0; stored < static_cast<int>(_bands.size()); ++stored) Flush(stored);
  }

  void Take(int level, int y, std::span<const Pixel> row) {
    const int stored = level - _finest;
    Band& band = _bands[stored];
    if (band.Rows == BandRows || (band.Rows > 0 && y != band.FirstRow + band.Rows)) Flush(stored);
    if (band.Rows == 0) {
      band.FirstRow = y;
      band.Width = static_cast<int>(row.size());
      band.Pixels.resize(row.size() * BandRows);
    }
    const auto into = band.Pixels.begin() + static_cast<std::ptrdiff_t>(band.Rows++) * band.Width;
    if (_format == GL_BGRA_EXT) {
      std::ranges::transform(row, into,
                             [](Pixel pixel) { return Pixel{pixel.B, pixel.G, pixel.R, pixel.A}; });
    } else {
      std::ranges::copy(row, into);
    }
  }

 private:
  struct Band {
    int FirstRow = 0;
    int Rows = 0;
    int Width = 0;
    std::vector<Pixel> Pixels;
  };

  void Flush(int stored) {
    Band& band = _bands[stored];
    if (band.Rows == 0) return;
    glTexSubImage2D(GL_TEXTURE_2D, stored, _corner.x >> stored,
                    (_corner.y >> stored) + band.FirstRow, band.Width, band.Rows, _format,
                    GL_UNSIGNED_BYTE, band.Pixels.data());
    band.Rows = 0;
  }

  int _finest;
  PixelSize _corner;
  GLenum _format;
  std::vector<Band> _bands;
};

// Writes those levels of a picture into the bound texture, from its first level on.
void WriteLevels(Texture& picture, LevelRange levels, PixelSize corner) {
  LevelWriter writer(levels, corner, ColourFormat());
  picture.ReadLevels(
      levels.Finest, levels.Coarsest,
      [&](int level, int y, std::span<const Pixel> row) { writer.Take(level, y, row); });
}

// Makes a texture of the `count` levels after a page's level that `stored` holds as its level
// `storedLevel`, from what the driver holds of it, as the file would give them: a page drawn large
// and then small, as a popup's shrinks, is not read again, and a copy holds no level that is never
// drawn.
GLuint MakeLevelsAfter(GLuint stored, int storedLevel, PixelSize size, int count) {
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  GLuint reader = 0;
  glGenFramebuffers(1, &reader);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, stored,
                         storedLevel);
  GLuint made = 0;
  glGenTextures(1, &made);
  glBindTexture(GL_TEXTURE_2D, made);
  const PixelSize half = LevelRows::SizeOf(size, 1);
  SetOutColour(half, count);
  {
    LevelWriter writer({1, count}, {0, 0}, ColourFormat());
    LevelRows levels(size, 1, count, [&](int level, int y, std::span<const Pixel> row) {
      writer.Take(level, y, row);
    });
    std::vector<Pixel> band(static_cast<std::size_t>(size.x) * BandRows);
    for (int y = 0; y < size.y; y += BandRows) {
      const int rows = std::min(BandRows, size.y - y);
      glReadPixels(0, y, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
      for (int row = 0; row < rows; ++row) {
        levels.Add(std::span<const Pixel>(band).subspan(static_cast<std::size_t>(row) * size.x,
                                                        static_cast<std::size_t>(size.x)));
      }
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  glDeleteFramebuffers(1, &reader);
  return made;
}

// A new copy takes the whole field, an older one only the glyphs added since: the whole is a
// megabyte, which sent again for each new word slowed the frame that showed it.
void WriteFieldChanges(const Texture& field, int sinceRevision) {
  const std::span<const std::uint8_t> values = field.FieldValues();
  if (sinceRevision == 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, field.Width(), field.FieldRows(), GL_RED,
                    GL_UNSIGNED_BYTE, values.data());
    return;
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, field.Width());
  for (const auto& [corner, size] : field.FieldWrites().subspan(sinceRevision)) {
    const auto first = static_cast<std::size_t>(corner.y) * field.Width() + corner.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    values.subspan(first).data());
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void WriteChanges(Texture& texture, int sinceRevision) {
  if (texture.Source() == Texture::Kind::Field) {
    WriteFieldChanges(texture, sinceRevision);
    return;
  }
  for (const Texture::Inset& inset : texture.Insets().subspan(sinceRevision)) {
    WriteLevels(*inset.Page, {Miniatures::Level, CoarsestLevel}, inset.Corner);
  }
}

}  // namespace

TextureStore::TextureStore()
    : _plainSampler(MakeSampler(GL_LINEAR)),
      _baseLevelSampler(MakeSampler(GL_LINEAR_MIPMAP_NEAREST, true)),
      _mipmapSampler(MakeSampler(GL_LINEAR_MIPMAP_NEAREST)) {}

void TextureStore::Need::Add(LevelRange levels, int keptFinest) {
  Finest = std::min({Finest, keptFinest, levels.Finest});
  Coarsest = std::max(Coarsest, levels.Coarsest);
  IsSpread |= levels.Finest != levels.Coarsest;
}

void TextureStore::Bind(Texture& texture, GLint unit, LevelRange needed, int keptFinest) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Need need;
  need.Add(needed, keptFinest);
  Copy& copy = BindCopy(texture, need);
  const bool isOneLevel = !need.IsSpread;
  const bool isCoarser = isOneLevel && copy.CoarserName != 0 && needed.Finest > copy.CoarsestLevel;
  int& base = isCoarser ? copy.CoarserBaseLevel : copy.BaseLevel;
  int& last = isCoarser ? copy.CoarserLastLevel : copy.LastLevel;
  const int wanted = isCoarser    ? needed.Finest - copy.CoarsestLevel - 1
                     : isOneLevel ? needed.Finest - copy.FinestLevel
                                  : 0;
  if (isCoarser) glBindTexture(GL_TEXTURE_2D, copy.CoarserName);
  if (base != wanted) {
    base = wanted;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, base);
  }
  // A draw of one level is shown that level alone, as a copy of one level is: the software driver
  // builds a program of its own for each shape of what a draw reads, and would build another for a
  // copy of several levels that is read as one.
  const int wantedLast = isOneLevel ? base : copy.CoarsestLevel - copy.FinestLevel;
  if (last != wantedLast) {
    last = wantedLast;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, last);
  }
  // The software driver's fast path reads a texture's first level whatever its base, so a later
  // level is read through a sampler that it leaves to its general path, held to the base level.
  if (!isOneLevel) {
    glBindSampler(unit, _mipmapSampler);
  } else {
    glBindSampler(unit, base == 0 ? _plainSampler : _baseLevelSampler);
  }
}

void TextureStore::Prepare(Texture& texture, const Need& need) { BindCopy(texture, need); }

void TextureStore::KeepToHeld(const Texture& texture, LevelRange& levels, int& keptFinest) const {
  const auto entry = _copies.find(const_cast<Texture&>(texture).weak_from_this());
  if (entry == _copies.end()) return;
  const Copy& copy = entry->second;
  const bool holdsAll = copy.FinestLevel <= std::min(levels.Finest, keptFinest) &&
                        levels.Coarsest <= copy.CoarsestLevel;
  const bool isSpread = levels.Finest != levels.Coarsest;
  if (holdsAll && (!isSpread || copy.CoarsestLevel == LastLevelOf(texture))) return;
  // One level, the finest asked for that the copy holds.
  const int level = std::clamp(levels.Finest, copy.FinestLevel, copy.CoarsestLevel);
  levels = {level, level};
  keptFinest = level;
}

GLuint TextureStore::FramebufferOf(Texture& target) {
  Copy& copy = BindCopy(target, {.Finest = 0});
  if (copy.Framebuffer == 0) {
    glGenFramebuffers(1, &copy.Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.Name, 0);
  }
  return copy.Framebuffer;
}

void TextureStore::NoteInUse(const Texture& texture) {
  const auto entry = _copies.find(const_cast<Texture&>(texture).weak_from_this());
  if (entry != _copies.end()) entry->second.LastFrame = _frame;
}

void TextureStore::LetPagesGo() {
  for (const auto& [page, copy] : _copies) {
    if (const TexturePtr texture = page.lock(); texture && copy.PageBytes > 0) texture->LetGo();
  }
  // Those were for a screen that the one now covering it hides too.
  for (const Ahead& ahead : _ahead) {
    if (const TexturePtr page = ahead.Held.Page.lock()) page->LetGo();
  }
  DropAhead();
}

std::vector<HeldPage> TextureStore::HeldPages(int frames) const {
  std::vector<HeldPage> pages;
  for (const auto& [page, copy] : _copies) {
    if (copy.PageBytes > 0 && _frame - copy.LastFrame <= frames) {
      pages.push_back({page, {copy.FinestLevel, copy.CoarsestLevel}});
    }
  }
  return pages;
}

void TextureStore::MakeAhead(std::span<const HeldPage> pages) {
  for (const HeldPage& held : pages) {
    const TexturePtr page = held.Page.lock();
    if (!page || _copies.contains(held.Page)) continue;
    page->ReadAhead();
    _ahead.push_back({held, page->LetGoes()});
  }
}

void TextureStore::MakeOneAhead() {
  DropAhead();
  if (_ahead.empty()) return;
  const TexturePtr page = _ahead.front().Held.Page.lock();
  if (!page->IsReadAhead()) return;
  const LevelRange levels = _ahead.front().Held.Levels;
  _ahead.erase(_ahead.begin());
  _copies.emplace(page->weak_from_this(), MakeCopy(*page, levels)).first->second.LastFrame = _frame;
}

// Of the pages to make ahead, those that are gone or have been drawn meanwhile go, and those whose
// decoded pixels another read has taken, as the writing of a miniature does, which would otherwise
// stop the rest for good and hold what was decoded for them. So do those let go since they were
// asked for, with what was decoded for them, once it is done.
void TextureStore::DropAhead() {
  std::erase_if(_ahead, [&](const Ahead& ahead) {
    const TexturePtr page = ahead.Held.Page.lock();
    if (!page || _copies.contains(ahead.Held.Page) || !page->IsReadingAhead()) return true;
    return page->LetGoes() != ahead.LetGoes && page->DropReadAhead();
  });
}

void TextureStore::ReleaseUnused() {
  ReleaseLetGo();
  MakeOneAhead();
  ++_frame;
#ifdef __GLIBC__
  // A copy below the mapping threshold lives in the heap among small blocks, where glibc gives back
  // only the free pages at its top: without this, what a scene's pages leave stays resident
  // through the next scene. The driver bins each frame's shapes in blocks of 64 KiB taken there
  // too and freed once the frame is drawn: wherever a later frame does not take them again they
  // stay resident, and a scene that loads and frees no page creeps up by a megabyte or two a
  // minute. Giving back the free pages costs under a millisecond, unseen once in this many frames.
  constexpr std::int64_t FramesBetweenTrims = 300;
  if (std::exchange(_shouldTrim, false) || _frame % FramesBetweenTrims == 0) malloc_trim(0);
#endif
  _hasFreedCopies = false;
}

// A copy that lacks a finer level, or a level that a draw choosing among them reads, is made
// again with it; one that lacks only coarser levels gains them. Made again for a finer level, it
// keeps only the coarser levels that are drawn now: a popup that grows in draws its pages small
// first and then at their own size, and would hold the halved levels through its stay. Drawn small
// again, as it shrinks away, it gains them from the driver's copy.
TextureStore::Copy& TextureStore::BindCopy(Texture& texture, const Need& need) {
  auto entry = _copies.find(texture.weak_from_this());
  LevelRange stored = LevelsToStore(texture, need);
  if (entry != _copies.end()) {
    const Copy& held = entry->second;
    const int heldCoarsest = held.CoarserName != 0 ? LastLevelOf(texture) : held.CoarsestLevel;
    // A page let go by a screen that covers the one before, and drawn by it all the same, keeps
    // only the levels that the new screen draws: the screen before may have drawn it finer, as the
    // lobby draws the interface page that a race draws at half its size or less.
    const bool isLetGo = held.PageBytes > 0 && held.LetGoes != texture.LetGoes();
    if (isLetGo && held.FinestLevel < stored.Finest) {
      Release(entry);
      entry = _copies.end();
    } else if (held.FinestLevel > stored.Finest ||
               (need.IsSpread && held.CoarsestLevel < stored.Coarsest)) {
      const int coarsest =
          need.IsSpread ? std::max(heldCoarsest, stored.Coarsest) : stored.Coarsest;
      stored = {std::min(held.FinestLevel, stored.Finest), coarsest};
      Release(entry);
      entry = _copies.end();
    }
  }
  if (entry == _copies.end()) {
    entry = _copies.emplace(texture.weak_from_this(), MakeCopy(texture, stored)).first;
  }
  Copy& copy = entry->second;
  copy.LastFrame = _frame;
  // A page drawn after it was let go is wanted after all.
  copy.LetGoes = texture.LetGoes();
  if (copy.CoarserName == 0 && stored.Coarsest > copy.CoarsestLevel) {
    const int count = LastLevelOf(texture) - copy.CoarsestLevel;
    copy.CoarserName =
        MakeLevelsAfter(copy.Name, copy.CoarsestLevel - copy.FinestLevel,
                        LevelRows::SizeOf(texture.Size(), copy.CoarsestLevel), count);
  }
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  if (copy.Revision != texture.Revision()) {
    if (copy.Revision == 0) copy.Revision = TakeFromSmaller(texture, copy);
    WriteChanges(texture, std::exchange(copy.Revision, texture.Revision()));
  }
  return copy;
}

// Level by level, as the driver copies rows: a sheet that grows in a race would otherwise read all
// of its racers' pages again, a frame of 40 ms or more.
int TextureStore::TakeFromSmaller(Texture& sheet, const Copy& into) {
  const TexturePtr smaller = sheet.TakeSmaller();
  if (!smaller) return 0;
  const auto held = _copies.find(smaller->weak_from_this());
  if (held == _copies.end() || held->second.CoarsestLevel < into.CoarsestLevel) return 0;
  GLint readFramebuffer = 0;
  GLint drawFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
  std::array<GLuint, 2> framebuffers{};
  glGenFramebuffers(2, framebuffers.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
  bool isCopied = true;
  for (int level = into.FinestLevel; isCopied && level <= into.CoarsestLevel; ++level) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           held->second.Name, level - held->second.FinestLevel);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, into.Name,
                           level - into.FinestLevel);
    // A driver that cannot draw into a level of such a texture has the pages read instead.
    isCopied = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
               glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    const PixelSize size = LevelRows::SizeOf(smaller->Size(), level);
    if (isCopied) {
      glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
  glDeleteFramebuffers(2, framebuffers.data());
  // The insets added to the smaller one since its copy was written are written here.
  return isCopied ? held->second.Revision : 0;
}

TextureStore::Copy TextureStore::MakeCopy(Texture& texture, LevelRange levels) {
  const Texture::Kind kind = texture.Source();
  const PixelSize size = texture.Size() >> levels.Finest;
  Copy copy{
      .FinestLevel = levels.Finest, .CoarsestLevel = levels.Coarsest, .LetGoes = texture.LetGoes()};
  if (kind == Texture::Kind::File) {
    copy.PageBytes = sizeof(Pixel) * size.x * size.y;
    MakeRoomFor(copy.PageBytes);
#ifdef __GLIBC__
    // The copies that make room, or that a new scene's first frame leaves, are given back before
    // this one is made: held in the heap until the frame's end, they would stand beside it.
    if (std::exchange(_hasFreedCopies, false)) malloc_trim(0);
#endif
    // What reading the file took is freed among the heap's small blocks too.
    _shouldTrim = true;
  }
  glGenTextures(1, &copy.Name);
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  if (kind == Texture::Kind::Field) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
  } else {
    SetOutColour(size, levels.Coarsest - levels.Finest + 1);
  }
  if (texture.HasPixels()) WriteLevels(texture, levels, {0, 0});
  return copy;
}

void TextureStore::ReleaseLetGo() {
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    const TexturePtr texture = entry->first.lock();
    const Copy& copy = entry->second;
    // One that the frame draws is kept, though it is not bound yet.
    const bool isLetGo = texture && copy.PageBytes > 0 && copy.LetGoes != texture->LetGoes() &&
                         copy.LastFrame != _frame;
    if (isLetGo) texture->ForgetSurvey();
    entry = !texture || isLetGo ? Release(entry) : std::next(entry);
  }
}

void TextureStore::ReleaseGone() {
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    entry = entry->first.expired() ? Release(entry) : std::next(entry);
  }
}

void TextureStore::MakeRoomFor(std::size_t bytes) {
  ReleaseLetGo();
  std::multimap<std::int64_t, Copies::iterator> byLastUse;
  for (auto entry = _copies.begin(); entry != _copies.end(); ++entry) {
    bytes += entry->second.PageBytes;
    if (entry->second.PageBytes > 0) byLastUse.emplace(entry->second.LastFrame, entry);
  }
  for (const auto& [lastFrame, entry] : byLastUse) {
    if (bytes <= PageBudget || lastFrame == _frame) break;
    bytes -= entry->second.PageBytes;
    if (const TexturePtr texture = entry->first.lock()) texture->ForgetSurvey();
    Release(entry);
  }
}

TextureStore::Copies::iterator TextureStore::Release(Copies::iterator entry) {
  _hasFreedCopies = true;
  _shouldTrim = true;
  glDeleteFramebuffers(1, &entry->second.Framebuffer);
  glDeleteTextures(1, &entry->second.Name);
  glDeleteTextures(1, &entry->second.CoarserName);
  return _copies.erase(entry);
}

}  // namespace engine
