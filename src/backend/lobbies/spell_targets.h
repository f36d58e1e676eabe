// Whom a spell hits.
#pragma once

#include <span>
#include <vector>

#include "backend/lobbies/racer.h"
#include "engine/core/random.h"
#include "models/catalogue/spell.h"

namespace zubo::backend {

// By the last known positions, among those who are still racing. It may be nobody.
std::vector<UserId> ChooseTargets(const Spell& spell, const Racer& caster,
                                  std::span<const Racer> racers, engine::Random& random);

}  // namespace zubo::backend
