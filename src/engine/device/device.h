// What the game asks of the machine that it runs on. A port to another system replaces the
// implementation of this class.
#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalNetwork = 2 };

// Stands in for what tests cannot arrange on a real machine, until `ResetEngine()`.
struct DeviceOverrides {
  std::optional<NetworkReachability> Reachability;
  std::optional<std::string> AdvertisingId;
  // How long a `Ping` takes on a virtual clock.
  TimeSpan PingTime;
};

class Device {
 public:
  static inline Event<const std::string&> UrlOpened;

  // Random, and the same for as long as the data folder lasts. An account logs in with it, so it
  // is never logged.
  static std::string UniqueId();
  // The operating system's id of this machine; may be empty. It never leaves the machine.
  static std::string MachineId();
  // None: a desktop has no such thing.
  static std::optional<std::string> AdvertisingId();

  static std::string Model();
  static std::string OperatingSystem();
  // The English name of the user's language ("English", "Turkish"), or "Unknown".
  static std::string Language();
  // The user's culture ("en-US"), or empty for none in particular.
  static std::string Locale();

  // Of the area that the game covers.
  static float ScreenHeightInCentimetres();

  // Loopback is enough, since the servers may be on this machine.
  static NetworkReachability Reachability();
  static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }

  // The direction of gravity in the plane of the screen; none without a motion sensor.
  static std::optional<Vec2> Tilt() { return std::nullopt; }

  // Hands a web or mail address to the user's own program for it and raises `UrlOpened`; any other
  // kind is refused. On a virtual clock nobody is watching, and no program starts.
  static void OpenUrl(const std::string& url);

  // Asks whoever runs the frames to end the program after this one.
  static void Quit();
  static bool IsQuitRequested();

  static DeviceOverrides& Overrides();
};

}  // namespace engine
