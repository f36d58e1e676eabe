// The device's identity, as the kit and the game's login send it. Neither id is ever logged.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"

namespace TollikUtils {

class DeviceUtility {
 public:
  static constexpr std::string_view SavedDeviceIdKey = "gmDeviceId";

  static std::string GetDeviceOs() { return engine::Device::OperatingSystem(); }
  static std::string GetDeviceModel() { return engine::Device::Model(); }
  static std::string GetDeviceUniqueId() { return engine::Device::UniqueId(); }

  // The id that the install saved at its first run, or else the device's.
  static std::string DeviceUniqueId() {
    const std::string saved = engine::Preferences::GetString(SavedDeviceIdKey);
    return saved.empty() ? GetDeviceUniqueId() : saved;
  }
};

}  // namespace TollikUtils
