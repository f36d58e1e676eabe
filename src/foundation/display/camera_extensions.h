// Shows or hides single layers on a camera, and takes the picture that stands behind a popup.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace zubo::CameraExtensions {

inline void LayerCullingShow(Camera& camera, Layer layer) {
  camera.CullingMask = camera.CullingMask | layer;
}

inline void LayerCullingHide(Camera& camera, Layer layer) {
  camera.CullingMask = camera.CullingMask & ~LayerMask(layer);
}

inline bool LayerCullingIncludes(const Camera& camera, Layer layer) {
  return camera.CullingMask.Contains(layer);
}

inline void LayerCullingToggle(Camera& camera, Layer layer) {
  (LayerCullingIncludes(camera, layer) ? LayerCullingHide : LayerCullingShow)(camera, layer);
}

// What the camera shows now, through its blur filter, at half the screen's size or as large as
// the picture that the blur reads, whichever is smaller.
TexturePtr RenderBlurred(Camera& camera);

}  // namespace zubo::CameraExtensions
