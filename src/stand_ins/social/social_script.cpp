#include "stand_ins/social/social_script.h"

#include "engine/core/statics.h"

namespace zubo {
namespace {

SocialScript current;
const engine::StaticReset reset(current);

}  // namespace

SocialScript& SocialScript::Current() { return current; }

void SocialScript::Change(SocialScript script) { current = std::move(script); }

}  // namespace zubo
