// What the backend's operator can switch.
#pragma once

#include <filesystem>
#include <string>

#include "models/economy/store_receipt.h"

namespace zubo::backend {

// Every member may be changed while the backend runs, under its loop's lock.
struct Settings {
  // Nobody can log in, and those who play are sent back to the master server.
  bool IsUnderMaintenance = false;
  // The helper server asks older clients to update.
  double LeastClientVersion = 0;
  // The developer options that set an account's level, stages and currencies.
  bool AllowsTesterOperations = false;
  // Puts up the offers that a player's level allows. Off, a player keeps those put up before and
  // gets the rest once it is on again.
  bool MakesOffers = true;
  // New accounts are shown the tutorials. Off, they begin with every tutorial done, for a test
  // that is about something else and wants the menus free.
  bool TeachesNewPlayers = true;
  // The key with which the platform's store signs its receipts. Never written to the log.
  std::string StoreSigningKey{DefaultStoreSigningKey};

  // Takes over the members that a JSON file names, if it exists. Throws when it cannot be used.
  void ApplyFile(const std::filesystem::path& file);
};

}  // namespace zubo::backend
