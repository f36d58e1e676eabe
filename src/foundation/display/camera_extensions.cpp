#include "foundation/display/camera_extensions.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace zubo::CameraExtensions {

TexturePtr RenderBlurred(Camera& camera) {
  // No larger than the picture that the blur reads: the popup's background stretches it to the
  // screen, and a larger one held the same pixels spread over more (0.9 MiB rather than 0.5).
  const float scale = std::min(0.5f, BlurFilter::PictureHeight / Screen::Size().y);
  const Vec2 size = Screen::Size() * scale;
  TexturePtr snapshot = Texture::RenderTarget({RoundToInt(size.x), RoundToInt(size.y)});
  auto& blur = camera.Host().Get<BlurFilter>();
  blur.SetEnabled(true);
  camera.Render(*snapshot);
  blur.SetEnabled(false);
  return snapshot;
}

}  // namespace zubo::CameraExtensions
