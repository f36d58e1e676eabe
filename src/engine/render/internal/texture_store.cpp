#include "engine/render/internal/texture_store.h"

#include <GLES2/gl2ext.h>

#include <bit>
#include <string_view>
#include <utility>

#include "engine/render/miniatures.h"

namespace engine {
namespace {

// Loading a page beyond this drops those that were drawn longest ago, unless the frame draws them:
// a new scene's pages thus take the place of the last one's rather than join them.
constexpr std::size_t PageBudget = std::size_t{40} << 20;

GLuint MakeSampler(GLint minification) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

// The levels from the finest that is needed to the last. A page is halved only while that is exact,
// and a picture in memory gains nothing by it.
LevelRange LevelsToStore(const Texture& texture, int finest) {
  const auto width = static_cast<unsigned>(texture.Width());
  const auto height = static_cast<unsigned>(texture.Height());
  const int last = std::min<int>(CoarsestLevel, std::bit_width(std::max(width, height)) - 1);
  switch (texture.Source()) {
    case Texture::Kind::File: return {std::min(finest, std::countr_zero(width | height)), last};
    case Texture::Kind::Picture: return {0, last};
    case Texture::Kind::Sheet: return {0, CoarsestLevel - Miniatures::Level};
    default: return {0, 0};
  }
}

// Writes those levels of a picture into the bound texture, from its first level on.
void WriteLevels(Texture& picture, LevelRange levels, PixelSize corner) {
  Bitmap bitmap = picture.TakePixels();
  bitmap.Premultiply();
  for (int level = 0; level <= levels.Coarsest; ++level) {
    if (level > 0) bitmap.Halve();
    const int stored = level - levels.Finest;
    if (stored < 0) continue;
    glTexSubImage2D(GL_TEXTURE_2D, stored, corner.x >> stored, corner.y >> stored, bitmap.Size().x,
                    bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  }
}

void WriteChanges(Texture& texture, int sinceRevision) {
  if (texture.Source() == Texture::Kind::Field) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RED,
                    GL_UNSIGNED_BYTE, texture.FieldValues().data());
    return;
  }
  for (const Texture::Inset& inset : texture.Insets().subspan(sinceRevision)) {
    WriteLevels(*inset.Page, {Miniatures::Level, CoarsestLevel}, inset.Corner);
  }
}

bool HasBgraTargets() {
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

}  // namespace

TextureStore::TextureStore()
    : _plainSampler(MakeSampler(GL_LINEAR)),
      _mipmapSampler(MakeSampler(GL_LINEAR_MIPMAP_NEAREST)) {}

void TextureStore::Bind(Texture& texture, GLint unit, LevelRange needed, int keptFinest) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Copy& copy = BindCopy(texture, std::min(keptFinest, needed.Finest));
  const bool isOneLevel = needed.Finest == needed.Coarsest;
  const int base = isOneLevel ? needed.Finest - copy.FinestLevel : 0;
  if (copy.BaseLevel != base) {
    copy.BaseLevel = base;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, base);
  }
  glBindSampler(unit, isOneLevel ? _plainSampler : _mipmapSampler);
}

GLuint TextureStore::FramebufferOf(Texture& target) {
  Copy& copy = BindCopy(target, 0);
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

void TextureStore::ReleaseUnused() {
  ++_frame;
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    entry = entry->first.expired() ? Release(entry) : std::next(entry);
  }
}

TextureStore::Copy& TextureStore::BindCopy(Texture& texture, int finestLevel) {
  auto entry = _copies.find(texture.weak_from_this());
  if (entry == _copies.end() || entry->second.FinestLevel > finestLevel) {
    if (entry != _copies.end()) Release(entry);
    const Copy made = MakeCopy(texture, LevelsToStore(texture, finestLevel));
    entry = _copies.emplace(texture.weak_from_this(), made).first;
  }
  Copy& copy = entry->second;
  copy.LastFrame = _frame;
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  if (copy.Revision != texture.Revision()) {
    WriteChanges(texture, std::exchange(copy.Revision, texture.Revision()));
  }
  return copy;
}

TextureStore::Copy TextureStore::MakeCopy(Texture& texture, LevelRange levels) {
  const Texture::Kind kind = texture.Source();
  const PixelSize size = texture.Size() >> levels.Finest;
  Copy copy{.FinestLevel = levels.Finest};
  if (kind == Texture::Kind::File) {
    copy.PageBytes = sizeof(Pixel) * size.x * size.y;
    MakeRoomFor(copy.PageBytes);
  }
  glGenTextures(1, &copy.Name);
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  // The software driver fills and blends a BGRA target in half the time or less, and a read of
  // one still gives RGBA.
  if (kind == Texture::Kind::Target && HasBgraTargets()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, levels.Coarsest - levels.Finest + 1,
                   kind == Texture::Kind::Field ? GL_R8 : GL_RGBA8, size.x, size.y);
  }
  if (texture.HasPixels()) WriteLevels(texture, levels, {0, 0});
  return copy;
}

void TextureStore::MakeRoomFor(std::size_t bytes) {
  std::multimap<std::int64_t, Copies::iterator> byLastUse;
  for (auto entry = _copies.begin(); entry != _copies.end(); ++entry) {
    bytes += entry->second.PageBytes;
    if (entry->second.PageBytes > 0) byLastUse.emplace(entry->second.LastFrame, entry);
  }
  for (const auto& [lastFrame, entry] : byLastUse) {
    if (bytes <= PageBudget || lastFrame == _frame) break;
    bytes -= entry->second.PageBytes;
    Release(entry);
  }
}

TextureStore::Copies::iterator TextureStore::Release(Copies::iterator entry) {
  glDeleteFramebuffers(1, &entry->second.Framebuffer);
  glDeleteTextures(1, &entry->second.Name);
  return _copies.erase(entry);
}

}  // namespace engine
