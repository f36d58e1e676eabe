// Makes up names that can be pronounced.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace zubo::NameGenerator {

// Five to nine capital letters.
std::string GenerateName(engine::Random& random = engine::Random::Shared());

}  // namespace zubo::NameGenerator
