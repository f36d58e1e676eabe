// The sprites and particles of the spells. Lengths are world units.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace zubo::SpellLooks {

// These become children of a spell's object. The first two emit only once they are played.
ParticleSystem& AddSpeedTrail(Object& spell);
ParticleSystem& AddShieldSparkles(Object& spell);
ParticleSystem& AddGhostAura(Object& spell);
ParticleSystem& AddSparks(Object& boltEnd);
SpriteRenderer& AddBubble(Object& spell);
void DressBat(Object& bat);

// These start where the racer is, and stay behind. The block is the caller's to destroy; the rest
// remove themselves.
Object& AddIceBlock(const Object& racer);
void ShowIceMuzzle(const Object& racer, float degrees);
void ShowIceBurst(const Object& racer);
void ShowBlast(const Object& racer, float radius);

// The spell's icon, or none when the art has none.
Sprite Icon(SpellId spell);

}  // namespace zubo::SpellLooks
