/*
 * Flies queued texts from one point to another. Move only appends a flight to the instance created
 * last, so one must exist by then. OnFrame does the rest: once the delay is over a flight takes a
 * label from the pool, moves and fades it, and gives it back at the end.
 */
#include "race/scenery/moving_text.h"

#include "engine/render/text_renderer.h"
#include "foundation/pool/qen_object_pool_manager.h"
#include "race/layers.h"

namespace zubo {
namespace {

constexpr float TextScale = 0.005f;
constexpr float FadingShare = 0.2f;
// More than a racer can gather in the time that a text takes.
constexpr int PooledTexts = 12;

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
  instance->_flights.push_back({.From = from,
                                .To = to,
                                .Tint = color,
                                .Text = std::move(text),
                                .Shows = Time::Real() + TimeSpan::FromSeconds(delay),
                                .Duration = duration});
}

void MovingText::OnCreate() {
  instance = this;
  // Room for as many flights as there are pooled labels, so Move can append that many without
  // growing the vector.
  _flights.reserve(PooledTexts);
  QenObjectPoolManager::CreatePool(TextTemplate, PooledTexts);
}

void MovingText::OnDisable() {
  // Labels belong to the pool, so they go back before the flights that hold them are dropped.
  for (Flight& flight : _flights) Land(flight);
  _flights.clear();
}

void MovingText::OnFrame() {
  const TimeSpan now = Time::Real();
  std::erase_if(_flights, [&](Flight& flight) { return !Fly(flight, now); });
}

bool MovingText::Fly(Flight& flight, TimeSpan now) {
  if (now < flight.Shows) return true;
  // Reached with no label only on the flight's first visible frame, so the text can be moved out.
  if (!flight.Label) {
    // Again, since the pools go with the scene.
    QenObjectPoolManager::CreatePool(TextTemplate, PooledTexts);
    TextRenderer& label = QenObjectPoolManager::Spawn<TextRenderer>(TextTemplate);
    label.SetText(std::move(flight.Text));
    label.Host().SetLocalScale(TextScale);
    flight.Label = &label;
  }
  const float elapsed = static_cast<float>((now - flight.Shows).TotalSeconds());
  // Tested before the division below, so a duration of 0 lands at once and never divides by zero.
  if (elapsed >= flight.Duration) {
    Land(flight);
    return false;
  }
  const float share = elapsed / flight.Duration;
  flight.Label->Host().SetPosition(flight.From + (flight.To - flight.From) * share);
  Color tint = flight.Tint;
  // Full strength until the last fifth of the way: at a share of 0.9 the factor is 0.1 / 0.2, or
  // half.
  tint.A *= std::clamp((1 - share) / FadingShare, 0.f, 1.f);
  flight.Label->Tint = tint;
  return true;
}

void MovingText::Land(Flight& flight) {
  if (flight.Label) QenObjectPoolManager::Recycle(*flight.Label);
  // Emptied so that landing the same flight twice recycles its label once.
  flight.Label = {};
}

}  // namespace zubo
