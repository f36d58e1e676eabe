#include "race/scenery/moving_text.h"

#include "engine/render/text_renderer.h"
#include "foundation/pool/qen_object_pool_manager.h"
#include "race/layers.h"

namespace zubo {
namespace {

constexpr float TextScale = 0.005f;
constexpr float FadingShare = 0.2f;

Handle<MovingText> instance;

// Large, since it is shown at a small scale.
void BuildText(Object& object) {
  const TextStyle style{
      .Size = 16000, .OutlineWidth = 2200, .OutlineColor = Color::Hex(0x33201f), .Wraps = false};
  object.Add<TextRenderer>("", style).SortingLayer = SortingLayers::Markers;
}

const PoolTemplate TextTemplate{"MovingText", BuildText};

}  // namespace

void MovingText::Move(Vec2 from, Vec2 to, Color color, std::string text, float duration,
                      float delay) {
  instance->StartRoutine(instance->MoveAsync(from, to, color, std::move(text), duration, delay));
}

void MovingText::OnCreate() { instance = this; }

Routine MovingText::MoveAsync(Vec2 from, Vec2 to, Color color, std::string text, float duration,
                              float delay) {
  if (delay > 0) co_await RealSeconds(delay);
  QenObjectPoolManager::CreatePool(TextTemplate, 0);
  const Handle<TextRenderer> label = QenObjectPoolManager::Spawn<TextRenderer>(TextTemplate);
  label->SetText(std::move(text));
  label->Tint = color;
  label->Host().SetPosition(from);
  label->Host().SetLocalScale(TextScale);
  Tween::Move(label, to, duration);
  Tween::Value(label, 1.f, 0.f, FadingShare * duration, [label](float alpha) {
    label->Tint.A = alpha;
  }).Delay(duration - FadingShare * duration);
  co_await RealSeconds(duration);
  if (!label) co_return;
  Tween::CancelAll(label);
  QenObjectPoolManager::Recycle(*label);
}

}  // namespace zubo
