/*
 * Holds the one shared ad script; `Change` replaces it whole before raising `Changed`, so a
 * listener that reads `Current` already gets the new values.
 */
#include "stand_ins/ads/ad_script.h"

#include "engine/core/statics.h"

namespace zubo {
namespace {

AdScript current;
const engine::StaticReset reset(current);

}  // namespace

AdScript& AdScript::Current() { return current; }

void AdScript::Change(AdScript script) {
  current = script;
  Changed.Raise();
}

}  // namespace zubo
