/*
 * Loads the build's stamp on the first call to Instance and keeps it for later ones.
 */
#include "race/scenery/version_provider.h"

#include <sstream>

#include "engine/storage/assets.h"
#include "foundation/prelude.h"

namespace zubo {
namespace {

std::optional<VersionProvider> instance;
const StaticReset reset(instance);

VersionProvider Load() {
  std::istringstream text(Assets::Read("Version").value_or(""));
  VersionProvider stamped;
  // Both values must parse: "abc 42" gives build 42, while "abc" alone gives both defaults.
  return text >> stamped.Commit >> stamped.BuildNumber ? stamped : VersionProvider();
}

}  // namespace

const VersionProvider& VersionProvider::Instance() {
  if (!instance) instance = Load();
  return *instance;
}

}  // namespace zubo
