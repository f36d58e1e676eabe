#include "backend/settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/storage/files.h"

namespace zubo::backend {

void Settings::ApplyFile(const std::filesystem::path& file) try {
  const auto json = nlohmann::json::parse(engine::ReadFile(file).value_or("{}"));
  IsUnderMaintenance = json.value("IsUnderMaintenance", IsUnderMaintenance);
  LeastClientVersion = json.value("LeastClientVersion", LeastClientVersion);
  AllowsTesterOperations = json.value("AllowsTesterOperations", AllowsTesterOperations);
  MakesOffers = json.value("MakesOffers", MakesOffers);
  TeachesNewPlayers = json.value("TeachesNewPlayers", TeachesNewPlayers);
  StoreSigningKey = json.value("StoreSigningKey", StoreSigningKey);
} catch (const nlohmann::json::exception& error) {
  throw std::runtime_error(fmt::format("Cannot use {}: {}", file.string(), error.what()));
}

}  // namespace zubo::backend
