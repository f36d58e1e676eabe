/*
 * Draws the card of a spell box and turns a touch into a collection. OnTriggerEnter finds the
 * racer's user and calls the virtual Collect, which here plays the sound, hides the box and raises
 * the event. Hiding switches the whole object off, so the next Show runs OnEnable and paints the
 * card afresh.
 */
#include "race/spell_boxes/spell_box_base.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/display/color_templates.h"
#include "foundation/motion/levitate.h"
#include "race/character/character_controller.h"
#include "race/race_context.h"
#include "race/scenery/player_controller.h"
#include "spells/effects/spell_looks.h"

namespace zubo {
namespace {

constexpr Color HiddenSpellColor = Color::Bytes(254, 207, 47);
constexpr float SpellIconScale = 0.6f;
constexpr float BobHeight = 0.25f;
constexpr float BobSeconds = 0.7f;

SpriteRenderer& AddPicture(Object& parent, std::string name, Sprite sprite, int order) {
  auto& picture = parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite), order);
  picture.SortingLayer = SortingLayers::Collectables;
  return picture;
}

}  // namespace

// Only the pictures bob, so whether a racer touches the box does not depend on the moment.
void SpellBoxBase::OnAttach() {
  // The pictures go on a child because Levitate moves the object it sits on, and the trigger must
  // stay still. Orders -1, 0 and 1 stack glow, card and icon.
  Object::Instantiate("Look", &Host(), [this](Object& look) {
    AddPicture(look, "Glow", Sprite::Named("spell_box/glow"), -1);
    _spellCard = AddPicture(look, "Card", Sprite::Named("spell_box/card"), 0);
    _spellIcon = AddPicture(look, "Icon", {}, 1);
    _levitate = look.Add<Levitate>(BobHeight, BobSeconds);
  });
}

void SpellBoxBase::OnEnable() {
  // Null when the spell is to stay secret or the config has no such spell; both cases get the
  // question mark.
  const Spell* const shown =
      ShowSpellToUser ? RaceSession::Current().Config().Spells.Find(SpellId) : nullptr;
  if (shown) {
    _spellCard->Tint = ColorTemplates::Spells::SpellColors.At(shown->EffectType);
    _spellIcon->SetSprite(SpellLooks::Icon(SpellId));
  } else {
    _spellCard->Tint = HiddenSpellColor;
    _spellIcon->SetSprite(Sprite::Named("spell_box/question_mark"));
  }
  _spellIcon->Tint = shown ? Color::White() : HiddenSpellColor;
  _spellIcon->Host().SetLocalScale(shown ? SpellIconScale : 1);
}

void SpellBoxBase::Show() {
  _levitate->SetEnabled(true);
  Host().SetActive(true);
}

void SpellBoxBase::Hide() {
  _levitate->SetEnabled(false);
  Host().SetActive(false);
}

void SpellBoxBase::OnTriggerEnter(Collider& other) {
  const auto* character = other.Host().Find<CharacterController>();
  // Things other than racers can touch the trigger, and a character may have no slot yet.
  if (!character || !character->PlayerController) return;
  // Without a profile there is no user to credit, so the box stays.
  if (const auto& profile = character->PlayerController->PlayerProfile) Collect(profile->UserId);
}

void SpellBoxBase::Collect(int64_t /*userId*/) {
  PlayCollectSound();
  GetCollected();
}

void SpellBoxBase::GetCollected() {
  // Hidden before the event, so a listener that shows the box again is not undone.
  Hide();
  SpellBoxCollected.Raise(*this, true);
}

void SpellBoxBase::PlayCollectSound() const {
  Audio::PlayAt("PvP_SpellCollect", Host().Position());
}

}  // namespace zubo
