#include "race/scenery/moving_text.h"

#include "engine/render/text_renderer.h"
#include "race/layers.h"

namespace zubo {
namespace {

constexpr float TextScale = 0.005f;
constexpr float FadingShare = 0.2f;

Handle<MovingText> instance;

// Large, since it is shown at a small scale.
TextRenderer& MakeText() {
  const TextStyle style{
      .Size = 16000, .OutlineWidth = 2200, .OutlineColor = Color::Hex(0x33201f), .Wraps = false};
  auto& text = Object::Create("MovingText").Add<TextRenderer>("", style);
  text.SortingLayer = SortingLayers::Markers;
  return text;
}

}  // namespace

void MovingText::Move(Vec2 from, Vec2 to, Color color, std::string text, float duration,
                      float delay) {
  instance->StartRoutine(instance->MoveAsync(from, to, color, std::move(text), duration, delay));
}

void MovingText::OnCreate() { instance = this; }

Routine MovingText::MoveAsync(Vec2 from, Vec2 to, Color color, std::string text, float duration,
                              float delay) {
  if (delay > 0) co_await RealSeconds(delay);
  // TODO(QenObjectPoolManager): spawn the text from the pool, and recycle it.
  const Handle<TextRenderer> label = MakeText();
  label->SetText(std::move(text));
  label->Tint = color;
  label->Host().SetPosition(from);
  label->Host().SetLocalScale(TextScale);
  Tween::Move(label, to, duration);
  Tween::Value(label, 1.f, 0.f, FadingShare * duration, [label](float alpha) {
    label->Tint.A = alpha;
  }).Delay(duration - FadingShare * duration);
  co_await RealSeconds(duration);
  if (label) label->Host().Destroy();
}

}  // namespace zubo
