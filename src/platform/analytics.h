// What the game needs of an analytics service: start it, check that it can run, and record named
// events with their parameters. Both analytics services that the game reports to are reached
// through it. Answers come on the main thread, never inside the call that asked for them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class AnalyticsState : std::uint8_t { Uninitialized, Initializing, Initialized };

// Whether the service has what it needs on this device. The service's numbers.
enum class DependencyStatus : std::int32_t {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdating = 5,
  UnavailableUpdaterequired = 6,
  UnavailableOther = 7,
};

using AnalyticsValue = std::variant<std::string, double, std::int64_t, bool>;

struct AnalyticsParameter {
  std::string Name;
  AnalyticsValue Value;
};

class Analytics {
 public:
  Analytics() = default;
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;
  virtual ~Analytics() = default;

  // Begins in the background. Throws when the player's consent is not to be had.
  virtual void Start(const std::string& environmentName) = 0;
  virtual AnalyticsState State() const = 0;
  virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
  // Throws when the service refuses to record.
  virtual void RecordEvent(const std::string& name,
                           const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace platform
