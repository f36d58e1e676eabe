/*
 * Holds the one shared script of these services; `Change` raises no event, so the new values show
 * when `Current` is next read.
 */
#include "stand_ins/analytics/services_script.h"

#include "engine/core/statics.h"

namespace zubo {
namespace {

ServicesScript current;
const engine::StaticReset reset(current);

}  // namespace

ServicesScript& ServicesScript::Current() { return current; }

void ServicesScript::Change(ServicesScript script) { current = std::move(script); }

}  // namespace zubo
