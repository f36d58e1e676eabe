/*
 * Moves, animates and draws background objects, where each component works on its own object and
 * shares no state with the others.
 */
#include "race/scenery/decorations.h"

#include "engine/animation/skeleton_animation.h"

namespace zubo {

void Move::OnPhysicsStep() {
  constexpr float Speed = -1.f / 3;
  constexpr float LeftEnd = -30;
  constexpr float RightEnd = 130;
  // The drift follows the object's own x axis, so a rotated one also changes height. The wrap
  // looks at x alone and keeps y.
  Vec2 position = Host().Position() + Rotated({Speed * Time::StepSeconds, 0}, Host().Rotation());
  if (position.x < LeftEnd) position.x = RightEnd;
  Host().SetPosition(position);
}

void PoiBubble::OnStart() {
  constexpr int ShortestWait = 3;
  constexpr int LongestWait = 9;
  // Drawn once and then reused, so an object keeps its own rhythm of whole seconds.
  _deltaTime = static_cast<float>(Random::Shared().Range(ShortestWait, LongestWait + 1));
  _lastTime = Time::GameSeconds() + _deltaTime;
}

void PoiBubble::OnFrame() {
  if (Time::GameSeconds() <= _lastTime) return;
  Host().Get<SkeletonAnimation>().Tracks().Set(0, "animation", false);
  _lastTime = Time::GameSeconds() + _deltaTime;
}

void BasicTextureRenderer::OnEnable() {
  SetSprite(engine::Sprite::FromTexture(Texture));
  SetSize({Width, Height});
  SpriteRenderer::OnEnable();
}

}  // namespace zubo
