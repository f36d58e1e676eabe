// Reads arbitrary bytes as each kind of file that the backend reads from its data folder: its
// settings, the testers' game-management settings and a stored account. The first byte picks the
// reader.
//
// A stored account that is accepted must be writable, and read back as the same bytes.
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "backend/accounts/account.h"
#include "backend/game_management/game_management_service.h"
#include "backend/settings.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "fuzz/picked_reader.h"
#include "models/wire/codec.h"

namespace {

using fuzz::Reader;

// The settings are read from a file, which this one stands in for while the fuzzer runs.
const std::filesystem::path& ScratchFile() {
  struct Scratch {
    std::filesystem::path File =
        std::filesystem::temp_directory_path() / fmt::format("backend_fuzzer_{}.json", ::getpid());
    ~Scratch() { std::filesystem::remove(File); }
  };
  static const Scratch scratch;
  return scratch.File;
}

void ReadSettings(const std::string& bytes) {
  std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc) << bytes;
  zubo::backend::Settings settings;
  try {
    settings.ApplyFile(ScratchFile());
  } catch (const std::runtime_error&) {
    // Refused with a message for the operator, as it should be.
  }
}

void ReadGameManagement(const std::string& bytes) {
  using Service = zubo::backend::GameManagementService;
  (void)Service::RemoteSettingIn(bytes, "pvpTutorialLevel", 5);
  (void)Service::RegistrationFrom(bytes, "device");
}

void ReadAccount(const std::string& bytes) {
  const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const auto account = zubo::Decode<zubo::backend::Account>(data);
  if (!account) return;
  const auto written = zubo::Encode(*account);
  const auto again = zubo::Decode<zubo::backend::Account>(written);
  if (!again || zubo::Encode(*again) != written) std::abort();
}

constexpr Reader Readers[] = {ReadSettings, ReadGameManagement, ReadAccount};

std::vector<fuzz::Seed> Seeds() {
  zubo::backend::Account account;
  account.Profile.UserId = 1000;
  account.Profile.UserName = "guest1000";
  account.Friends = {1001, 1002};
  const auto record = zubo::Encode(account);
  return {
      {0, R"({"IsUnderMaintenance": true, "LeastClientVersion": 1.5, "StoreSigningKey": "k"})"},
      {1, R"({"countryCode": "DE", "gameSettings": {"trackProgress": true},
              "settings": {"pvpTutorialLevel": 7}})"},
      {2, std::string(record.begin(), record.end())},
  };
}

}  // namespace

FUZZ_PICKED_READERS(Readers, Seeds)
