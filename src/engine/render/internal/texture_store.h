// The driver's copies of the textures that are in use.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

// What is left when the context goes is freed with it.
class TextureStore {
 public:
  TextureStore();

  void Bind(Texture& texture, GLint unit, bool needsMipmaps);
  GLuint FramebufferOf(Texture& target);
  // Call once a frame. Frees the copies of textures that are gone, and of pages long undrawn.
  void ReleaseUnused();

 private:
  struct Copy {
    GLuint Name = 0;
    GLuint Framebuffer = 0;
    bool HasMipmaps = false;
    int Revision = 0;
    std::int64_t LastFrame = 0;
  };

  Copy& BindCopy(Texture& texture);

  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
  GLuint _plainSampler;
  GLuint _mipmapSampler;
  std::int64_t _frame = 0;
};

}  // namespace engine
