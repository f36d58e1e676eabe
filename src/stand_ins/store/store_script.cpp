/*
 * Holds the one script that the store reads; `Change` replaces it whole, and the engine's static
 * reset covers it.
 */
#include "stand_ins/store/store_script.h"

#include "engine/core/statics.h"

namespace zubo {
namespace {

StoreScript current;
const engine::StaticReset reset(current);

}  // namespace

StoreScript& StoreScript::Current() { return current; }

void StoreScript::Change(StoreScript script) { current = std::move(script); }

}  // namespace zubo
