#include "foundation/display/camera_extensions.h"

#include "engine/render/screen.h"

namespace zubo::CameraExtensions {

TexturePtr RenderBlurred(Camera& camera) {
  const Vec2 size = Screen::Size() / 2.0f;
  TexturePtr snapshot = Texture::RenderTarget({RoundToInt(size.x), RoundToInt(size.y)});
  auto& blur = camera.Host().Get<BlurFilter>();
  blur.SetEnabled(true);
  camera.Render(*snapshot);
  blur.SetEnabled(false);
  return snapshot;
}

}  // namespace zubo::CameraExtensions
