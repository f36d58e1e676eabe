#include "race/scenery/version_provider.h"

#include <sstream>

#include "foundation/prelude.h"
#include "engine/storage/assets.h"

namespace zubo {
namespace {

std::optional<VersionProvider> instance;
const StaticReset reset(instance);

VersionProvider Load() {
  std::istringstream text(Assets::Read("Version").value_or(""));
  VersionProvider stamped;
  return text >> stamped.Commit >> stamped.BuildNumber ? stamped : VersionProvider();
}

}  // namespace

const VersionProvider& VersionProvider::Instance() {
  if (!instance) instance = Load();
  return *instance;
}

}  // namespace zubo
