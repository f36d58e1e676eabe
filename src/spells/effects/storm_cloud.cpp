/*
 * Draws a cloud and, while a strike lasts, a jagged bolt with sparks at its end. Build puts the
 * parts together with everything hidden. Strike only stores a target, a height and a time;
 * OnAfterFrame counts that time down and redraws the bolt from the cloud to the target. The owner
 * sets the cloud's alpha and darkness itself.
 */
#include "spells/effects/storm_cloud.h"

#include "engine/render/line_renderer.h"
#include "race/layers.h"
#include "spells/effects/spell_looks.h"

namespace zubo {
namespace {

constexpr Color Thundery = Color::Hex(0x6a6f9c);
constexpr float SegmentLength = 0.55f;
constexpr float Jitter = 0.36f;
constexpr double FlickersPerSecond = 18;

}  // namespace

StormCloud& StormCloud::Build(Object& parent, Vec2 localPosition) {
  Object& object = parent.AddChild("Cloud");
  object.SetLocalPosition(localPosition);
  auto& storm = object.Add<StormCloud>();
  storm._cloud = object.Add<SpriteRenderer>(Sprite::Named("spells/cloud"), 2);
  storm._cloud->SortingLayer = SortingLayers::Effects;
  storm.SetAlpha(0);

  // The bolt's end is a child object, so the sparks attached to it come out wherever OnAfterFrame
  // moves it.
  Object& end = object.AddChild("Bolt");
  LineRenderer& bolt = end.Add<LineRenderer>();
  bolt.SortingLayer = SortingLayers::Effects;
  bolt.Width = 0.16f;
  bolt.Tint = Color::Hex(0xfffbd0);
  bolt.OutlineWidth = 0.07f;
  bolt.OutlineColor = Color::Hex(0xffc21f);
  bolt.SetEnabled(false);
  storm._bolt = bolt;
  storm._sparks = SpellLooks::AddSparks(end);
  return storm;
}

void StormCloud::SetAlpha(float alpha) { _cloud->Tint.A = alpha; }

void StormCloud::SetDarkness(float darkness) {
  // Lerp gives a whole new colour, so the present alpha is put back; otherwise darkening would
  // undo SetAlpha.
  _cloud->Tint = Lerp(Color::White(), Thundery, darkness).WithAlpha(_cloud->Tint.A);
}

void StormCloud::Strike(Object& target, float height, float seconds) {
  Aim(target, height);
  // Set and not added, so a second strike starts its time afresh. Aim alone leaves the time as it
  // is.
  _secondsLeft = seconds;
}

void StormCloud::Aim(Object& target, float height) {
  _target = target;
  _height = height;
}

Object& StormCloud::Bolt() const { return _bolt->Host(); }

void StormCloud::OnAfterFrame() {
  _secondsLeft -= Time::Delta();
  // The target is a handle, and a strike whose target has gone ends at once, whatever time is
  // left.
  const bool isStriking = _secondsLeft > 0 && _target;
  _bolt->SetEnabled(isStriking);
  _sparks->IsEmissionEnabled = isStriking;
  if (!isStriking) return;

  const Vec2 lift{0, _height};
  Bolt().SetPosition(_target->Position() + lift);
  Fork(Host().DrawPosition(), _target->DrawPosition() + lift);
}

void StormCloud::Fork(Vec2 from, Vec2 to) {
  // A generator of its own, so that drawing a bolt changes nothing in the game.
  Random random(static_cast<uint64_t>(Time::Game().TotalSeconds() * FlickersPerSecond));
  // Two segments at least, so that even a short bolt has a bend. Over 2.6 units, 2.6 / 0.55 is
  // 4.7, which makes 5 segments.
  const int segments = std::max(CeilToInt(Distance(from, to) / SegmentLength), 2);
  _bolt->Points.assign(1, from);
  for (int i = 1; i < segments; ++i) {
    // Odd points go left and even ones right, by 0.036 to 0.36 units. The lower bound keeps every
    // bend visible, and the changing sides keep the zigzag.
    const float sideways = (i % 2 == 0 ? Jitter : -Jitter) * random.Range(0.1f, 1.0f);
    const float along = static_cast<float>(i) / static_cast<float>(segments);
    _bolt->Points.push_back(Lerp(from, to, along) + Vec2(sideways, 0));
  }
  // The ends are added without jitter, so the bolt touches the cloud and its target exactly.
  _bolt->Points.push_back(to);
}

}  // namespace zubo
