/*
 * Places a box at one of the level's positions and reports touches to the session under that
 * position's index. Unlike the base, Collect leaves the box showing.
 */
#include "race/spell_boxes/multiplayer_spell_box.h"

#include "race/race_context.h"

namespace zubo {

MultiplayerSpellBox& MultiplayerSpellBox::Build(Object* parent) {
  // Inactive until AppearAt has set its index and place.
  Object& object = Object::CreateInactive("SpellBox", parent);
  object.Add<CircleCollider>(TriggerRadius).SetTrigger(true);
  return object.Add<MultiplayerSpellBox>();
}

void MultiplayerSpellBox::AppearAt(float x, float y, uint8_t index) {
  PositionIndex = index;
  Host().SetPosition({x, y});
  Show();
}

void MultiplayerSpellBox::Collect(int64_t userId) {
  RaceSession::Current().CollectSpellBox(PositionIndex, userId);
  PlayCollectSound();
}

}  // namespace zubo
