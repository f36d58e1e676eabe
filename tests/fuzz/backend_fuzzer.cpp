// Reads arbitrary bytes as each kind of file that the backend reads from its data folder: its
// settings, the testers' game-management settings and a stored account. The first byte picks the
// reader.
//
// A stored account that is accepted must be writable, and read back as the same bytes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "backend/accounts/account.h"
#include "backend/game_management/game_management_service.h"
#include "backend/settings.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "models/wire/codec.h"

namespace {

using Reader = void (*)(const std::string& bytes);

const std::filesystem::path& ScratchFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / fmt::format("backend_fuzzer_{}.json", ::getpid());
  return file;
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

void Seed(const std::filesystem::path& corpus) {
  zubo::backend::Account account;
  account.Profile.UserId = 1000;
  account.Profile.UserName = "guest1000";
  account.Friends = {1001, 1002};
  const auto record = zubo::Encode(account);
  const std::pair<char, std::string> seeds[] = {
      {0, R"({"IsUnderMaintenance": true, "LeastClientVersion": 1.5, "StoreSigningKey": "k"})"},
      {1, R"({"countryCode": "DE", "gameSettings": {"trackProgress": true},
              "settings": {"pvpTutorialLevel": 7}})"},
      {2, std::string(record.begin(), record.end())},
  };
  std::filesystem::create_directories(corpus);
  for (const auto& [kind, bytes] : seeds) {
    std::ofstream(corpus / fmt::format("seed{}", static_cast<int>(kind)), std::ios::binary)
        << kind << bytes;
  }
}

}  // namespace

// The first argument names the corpus folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  engine::Log::SetLeastPrinted(engine::LogChannel::Fault);
  if (*argc >= 2 && !std::filesystem::is_regular_file((*argv)[1])) Seed((*argv)[1]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || data[0] >= std::size(Readers)) return -1;
  Readers[data[0]](std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
