// Makes the masks that confine a skeleton to a part of the screen: `skeleton.ClipMask = {mask}`.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"

// A mask covers the screen, halved `downsampleLevel` times. It is white inside the shape and clear
// outside.
namespace zubo::ClipMaskGenerator {

Sprite ClipMaskFromPolygon(const std::vector<Vec2>& screenPositions, int downsampleLevel);
Sprite ClipMaskFromPolygon(const Camera& camera, std::vector<Vec2> worldPositions,
                           int downsampleLevel);
Sprite ClipMaskFromCircle(Vec2 origin, float radius, int downsampleLevel);

}  // namespace zubo::ClipMaskGenerator
