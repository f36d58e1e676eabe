/*
 * Answers what the game asks about its machine from system files, `uname`, the environment and the
 * screen, and opens addresses through SDL. The unique id, the overrides and the quit request live
 * in one system, so `ResetEngine` clears them together; the id is then read back from its file.
 * Model, operating system and locale are looked up anew at each call.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/render/screen.h"
#include "engine/storage/crypto.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr size_t UniqueIdBytes = 16;
constexpr float CentimetresPerInch = 2.54f;
constexpr std::array<std::string_view, 3> OpenableSchemes = {"https://", "http://", "mailto:"};

// The empty code is what `Locale` gives for "C" or for no setting at all, and reads as English.
constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"", "English"},      {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},
    {"fi", "Finnish"},    {"fr", "French"},    {"he", "Hebrew"},     {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

struct DeviceState : System {
  DeviceOverrides Overrides;
  std::string UniqueId;
  bool IsQuitRequested = false;
};

// A file that is missing or cannot be read gives an empty string, on which `Model` falls back to
// the processor type.
std::string FirstLineOf(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

std::string LoadOrMakeUniqueId() {
  const auto path = DataFolder::Path() / "device-id";
  if (const auto stored = ReadFile(path)) {
    // Two hex digits a byte make 32 characters; a file of any other length, say one cut short, is
    // set aside and a new id takes its place.
    if (stored->size() == UniqueIdBytes * 2) return *stored;
    SetDamagedFileAside(path);
  }
  std::string id = RandomHex(UniqueIdBytes);
  WriteFileAtomically(path, id, FileAccess::OwnerOnly);
  return id;
}

utsname SystemNames() {
  // Zeroed first, so that the names are empty strings if `uname` fails.
  utsname names{};
  ::uname(&names);
  return names;
}

}  // namespace

std::string Device::UniqueId() {
  std::string& id = GetSystem<DeviceState>().UniqueId;
  if (id.empty()) id = LoadOrMakeUniqueId();
  return id;
}

std::string Device::MachineId() { return FirstLineOf("/etc/machine-id"); }

std::optional<std::string> Device::AdvertisingId() { return Overrides().AdvertisingId; }

std::string Device::Model() {
  const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
  return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string Device::Language() {
  const std::string locale = Locale();
  // Without a hyphen `find` gives `npos` and the whole locale is the code, so "en-US" and "en"
  // both give "en".
  const std::string code = locale.substr(0, locale.find('-'));
  for (const auto& [knownCode, name] : LanguageNames) {
    if (knownCode == code) return std::string(name);
  }
  return "Unknown";
}

std::string Device::Locale() {
  // The order of precedence that POSIX gives these variables; one set to empty text counts as
  // unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
      std::string locale = value;
      // Cuts off the encoding and the modifier: "de_DE.UTF-8" becomes "de_DE" here and "de-DE"
      // below.
      locale = locale.substr(0, locale.find_first_of(".@"));
      std::ranges::replace(locale, '_', '-');
      return locale == "C" || locale == "POSIX" ? "" : locale;
    }
  }
  return {};
}

float Device::ScreenHeightInCentimetres() {
  // At 96 dots an inch, 1080 pixels are 11.25 inches, or about 28.6 cm.
  return static_cast<float>(Screen::NativeResolution().y) / Screen::Dpi() * CentimetresPerInch;
}

NetworkReachability Device::Reachability() {
  return Overrides().Reachability.value_or(NetworkReachability::ViaLocalNetwork);
}

void Device::OpenUrl(const std::string& url) {
  if (std::ranges::none_of(OpenableSchemes,
                           [&url](auto scheme) { return url.starts_with(scheme); })) {
    Log::Warning("Refused to open \"{}\": it is no web or mail address.", url);
    return;
  }
  // A virtual clock skips the call to SDL, yet the event below is still raised, so a test can see
  // which address was asked for.
  if (!Clock::IsVirtual() && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Could not open {}: {}", url, SDL_GetError());
  }
  UrlOpened.Raise(url);
}

void Device::Quit() { GetSystem<DeviceState>().IsQuitRequested = true; }

bool Device::IsQuitRequested() { return GetSystem<DeviceState>().IsQuitRequested; }

// The reference points into the system, so it must not be kept past `ResetEngine`.
DeviceOverrides& Device::Overrides() { return GetSystem<DeviceState>().Overrides; }

}  // namespace engine
