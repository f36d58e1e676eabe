/*
 * Merges an optional JSON file into the settings already in memory. Each member falls back to its
 * current value, so a missing file, read as an empty object, changes nothing.
 */
#include "backend/settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/json_depth.h"
#include "engine/storage/files.h"

namespace zubo::backend {

// The handler around the whole body turns JSON errors, such as bad syntax or a member of the wrong
// type, into one message naming the file. The depth error is no JSON exception and passes through
// unchanged.
void Settings::ApplyFile(const std::filesystem::path& file) try {
  const std::string text = engine::ReadFile(file).value_or("{}");
  if (engine::NestsTooDeeply(text)) {
    throw std::runtime_error(fmt::format("Cannot use {}: it nests deeper than {} levels",
                                         file.string(), engine::MaxJsonDepth));
  }
  const auto json = nlohmann::json::parse(text);
  IsUnderMaintenance = json.value("IsUnderMaintenance", IsUnderMaintenance);
  LeastClientVersion = json.value("LeastClientVersion", LeastClientVersion);
  AllowsTesterOperations = json.value("AllowsTesterOperations", AllowsTesterOperations);
  MakesOffers = json.value("MakesOffers", MakesOffers);
  StoreSigningKey = json.value("StoreSigningKey", StoreSigningKey);
} catch (const nlohmann::json::exception& error) {
  throw std::runtime_error(fmt::format("Cannot use {}: {}", file.string(), error.what()));
}

}  // namespace zubo::backend
