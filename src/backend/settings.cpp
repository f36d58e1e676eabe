#include "backend/settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/storage/files.h"
#include "models/common/json_depth.h"

namespace zubo::backend {

void Settings::ApplyFile(const std::filesystem::path& file) try {
  const std::string text = engine::ReadFile(file).value_or("{}");
  if (NestsTooDeeply(text)) {
    throw std::runtime_error(
        fmt::format("Cannot use {}: it nests deeper than {} levels", file.string(), MaxJsonDepth));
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
