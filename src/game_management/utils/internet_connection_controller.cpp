/*
 * Keeps a cached view of the device's network state and announces changes to it. `Initialize`
 * takes a first reading and starts a loop that repeats it; `ReadReachability` compares each
 * reading with the cached one and raises events only on a difference. `PingGoogle` is independent
 * of that cache: it starts a coroutine that races a ping against a timer, and passes the verdict
 * of `Judge` to the callback without touching `hasConnection`.
 */
#include "game_management/utils/internet_connection_controller.h"

#include "engine/device/device.h"
#include "engine/device/ping.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/kit_settings.h"
#include "game_management/utils/run_once_ready.h"

namespace TollikUtils {
namespace {

constexpr float PollSeconds = 1;
constexpr auto SkipTimerKey = "PingSkipTimer";

const TolLog logger("InternetConnectionController", DebugLevels::Info);

bool isInitialized = false;
bool hasConnection = false;
NetworkReachability internetReachability = NetworkReachability::NotReachable;
const StaticReset resetReadings(isInitialized, hasConnection, internetReachability);
const StaticReset resetTimeOut([] {
  InternetConnectionController::PingTimeOutDuration =
      InternetConnectionController::DefaultPingTimeOut;
});

void ReadReachability() {
  const NetworkReachability reading = Device::Reachability();
  // Equal readings end here, so a device that is offline from the start raises nothing, as the
  // cache begins at `NotReachable`. A switch between two online kinds passes this line but not the
  // test below, and raises only `ConnectionSourceChanged`.
  if (std::exchange(internetReachability, reading) == reading) return;
  InternetConnectionController::ConnectionSourceChanged.Raise(hasConnection);
  const bool isOnline = reading != NetworkReachability::NotReachable;
  // The flag is stored before the event is raised, because `RunOnceReady` asks `HasConnection`
  // again from inside its handler and would otherwise still see the old value.
  if (std::exchange(hasConnection, isOnline) != isOnline) {
    InternetConnectionController::StatusChanged.Raise(isOnline);
  }
}

Routine Poll() {
  for (;;) {
    ReadReachability();
    co_await RealSeconds(PollSeconds);
  }
}

bool Judge(Ping& ping, int timeOut) {
  if (!ping.IsDone()) {
    logger.Warning("Ping failed.");
    return false;
  }
  logger.Debug("Ping completed.");
  logger.Debug(fmt::format("Ping time: {}", ping.Time()));
  // A finished ping can still fail. With a limit of 100, times of 0 and 100 pass, while 101 and a
  // negative time do not.
  const bool isInTime = ping.Time() >= 0 && ping.Time() <= timeOut;
  if (!isInTime) logger.Warning(fmt::format("Rateus Timeout. ping.time:{}", ping.Time()));
  return isInTime;
}

// `callback` is taken by value so that it lives in the coroutine's frame across the wait.
Routine PingRoutine(std::function<void(bool)> callback, int timeOut) {
  Stopwatch watch = Stopwatch::StartNew();
  Ping ping(KitSettings::Current().PingAddress);
  logger.Debug("Ping started");
  // Shared with the timer's action, which holds its own reference and so can set the flag whatever
  // has become of this frame.
  const auto isSkipped = std::make_shared<bool>(false);
  CoroutineController::DoAfterGivenTime(
      static_cast<float>(timeOut) / 1000, Forever, [isSkipped] { *isSkipped = true; },
      SkipTimerKey);

  co_await Until([&] { return ping.IsDone() || *isSkipped; });
  watch.Stop();
  // If the ping finished first, the timer is still pending under the shared key and is stopped
  // here.
  if (CoroutineController::IsCoroutineRunning(SkipTimerKey)) {
    CoroutineController::StopCoroutine(SkipTimerKey);
  }
  callback(Judge(ping, timeOut));
  logger.Debug(fmt::format("Watch time: {}", TruncateToInt(watch.Elapsed().TotalMilliseconds())));
}

}  // namespace

void InternetConnectionController::Initialize() {
  // A second call must not start a second polling loop.
  if (std::exchange(isInitialized, true)) return;
  ReadReachability();
  CoroutineController::StartCoroutine(Poll(), "InternetConnectionControllerPoll");
}

bool InternetConnectionController::HasConnection() { return hasConnection; }

void InternetConnectionController::DoAfterConnectionAvailable(Action action) {
  RunOnceReady(StatusChanged, &HasConnection, std::move(action));
}

void InternetConnectionController::PingGoogle(std::function<void(bool)> callback,
                                              int pingTimeOverride) {
  // Only -1 selects the default, which is read now, so a later change does not affect this ping.
  // An override of 0 is used as it is.
  const int timeOut = pingTimeOverride == -1 ? PingTimeOutDuration : pingTimeOverride;
  CoroutineController::StartCoroutine(PingRoutine(std::move(callback), timeOut), "PingRoutine");
}

}  // namespace TollikUtils
