#include "engine/render/internal/texture_store.h"

namespace engine {
namespace {

// As far as the atlases' padding keeps neighbours apart.
constexpr GLint SmallestMipmap = 3;
// Loading a page beyond this drops those that were drawn longest ago, unless they are in use.
constexpr std::size_t PageBudget = std::size_t{64} << 20;
constexpr std::int64_t FramesInUse = 10;

GLuint MakeSampler(GLint minification) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

void Upload(PixelSize size, GLint storage, GLenum format, const void* texels) {
  glTexImage2D(GL_TEXTURE_2D, 0, storage, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, texels);
}

void Upload(Texture& texture) {
  if (texture.Source() == Texture::Kind::Target) {
    Upload(texture.Size(), GL_RGBA8, GL_RGBA, nullptr);
  } else if (texture.Source() == Texture::Kind::Field) {
    Upload(texture.Size(), GL_R8, GL_RED, texture.FieldValues().data());
  } else {
    Bitmap bitmap = texture.TakePixels();
    for (Pixel& pixel : bitmap.Pixels()) {
      if (pixel.A != Pixel::Full) pixel = pixel.Premultiplied();
    }
    Upload(bitmap.Size(), GL_RGBA8, GL_RGBA, bitmap.Pixels().data());
  }
}

}  // namespace

TextureStore::TextureStore()
    : _plainSampler(MakeSampler(GL_LINEAR)),
      _mipmapSampler(MakeSampler(GL_LINEAR_MIPMAP_NEAREST)) {}

void TextureStore::Bind(Texture& texture, GLint unit, bool needsMipmaps) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Copy& copy = BindCopy(texture);
  if (needsMipmaps && !copy.HasMipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    copy.HasMipmaps = true;
  }
  glBindSampler(unit, needsMipmaps ? _mipmapSampler : _plainSampler);
}

GLuint TextureStore::FramebufferOf(Texture& target) {
  Copy& copy = BindCopy(target);
  if (copy.Framebuffer == 0) {
    glGenFramebuffers(1, &copy.Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.Name, 0);
  }
  return copy.Framebuffer;
}

void TextureStore::ReleaseUnused() {
  ++_frame;
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    entry = entry->first.expired() ? Release(entry) : std::next(entry);
  }
}

void TextureStore::KeepPagesWithinBudget() {
  std::multimap<std::int64_t, Copies::iterator> byLastUse;
  std::size_t bytes = 0;
  for (auto entry = _copies.begin(); entry != _copies.end(); ++entry) {
    bytes += entry->second.PageBytes;
    if (entry->second.PageBytes > 0) byLastUse.emplace(entry->second.LastFrame, entry);
  }
  for (const auto& [lastFrame, entry] : byLastUse) {
    if (bytes <= PageBudget || _frame - lastFrame < FramesInUse) break;
    bytes -= entry->second.PageBytes;
    Release(entry);
  }
}

TextureStore::Copies::iterator TextureStore::Release(Copies::iterator entry) {
  glDeleteFramebuffers(1, &entry->second.Framebuffer);
  glDeleteTextures(1, &entry->second.Name);
  return _copies.erase(entry);
}

TextureStore::Copy& TextureStore::BindCopy(Texture& texture) {
  const auto [entry, isNew] = _copies.try_emplace(texture.weak_from_this());
  Copy& copy = entry->second;
  copy.LastFrame = _frame;
  if (isNew && texture.Source() == Texture::Kind::File) {
    copy.PageBytes = sizeof(Pixel) * texture.Width() * texture.Height();
    KeepPagesWithinBudget();
  }
  if (isNew) glGenTextures(1, &copy.Name);
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  if (isNew || copy.Revision != texture.Revision()) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
    // Otherwise the driver sets memory aside for mipmaps that may never be needed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Upload(texture);
    copy.Revision = texture.Revision();
  }
  return copy;
}

}  // namespace engine
