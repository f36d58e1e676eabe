#include "engine/render/internal/texture_store.h"

namespace engine {
namespace {

// As far as the atlases' padding keeps neighbours apart.
constexpr GLint SmallestMipmap = 3;
constexpr std::int64_t FramesUntilUnloaded = 1200;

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
  std::erase_if(_copies, [&](const auto& entry) {
    const TexturePtr texture = entry.first.lock();
    const Copy& copy = entry.second;
    const bool isResting = _frame - copy.LastFrame > FramesUntilUnloaded;
    if (texture && !(isResting && texture->Source() == Texture::Kind::File)) return false;
    glDeleteFramebuffers(1, &copy.Framebuffer);
    glDeleteTextures(1, &copy.Name);
    return true;
  });
}

TextureStore::Copy& TextureStore::BindCopy(Texture& texture) {
  const auto [entry, isNew] = _copies.try_emplace(texture.weak_from_this());
  Copy& copy = entry->second;
  if (isNew) glGenTextures(1, &copy.Name);
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  if (isNew || copy.Revision != texture.Revision()) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
    // Otherwise the driver sets memory aside for mipmaps that may never be needed.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Upload(texture);
    copy.Revision = texture.Revision();
  }
  copy.LastFrame = _frame;
  return copy;
}

}  // namespace engine
