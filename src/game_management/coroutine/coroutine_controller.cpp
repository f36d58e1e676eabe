/*
 * Starts, replaces and stops routines through a map with one entry for each key. A routine that
 * ends by itself leaves the map in OnFinished, a stopped one in StopCoroutine. Both take the entry
 * out before they raise CoroutineFinished, so a handler may start the same key again.
 */
#include "game_management/coroutine/coroutine_controller.h"

#include "game_management/coroutine/coroutine_worker.h"

namespace TollikCoroutine {
namespace {

const TolLog logger("CoroutineController", DebugLevels::Warning);

std::map<std::string, std::shared_ptr<TolCoroutine>> coroutines;
const StaticReset reset(coroutines);

std::shared_ptr<TolCoroutine> Find(const std::string& key) {
  const auto found = coroutines.find(key);
  return found != coroutines.end() ? found->second : nullptr;
}

void WarnOfUnknownKey(const std::string& key) {
  logger.Warning("Coroutine does NOT exist! Key: " + key);
}

void OnFinished(TolCoroutine& coroutine, bool isStopped) {
  coroutine.Finished.Unsubscribe(&OnFinished);
  // StopCoroutine has already removed and announced a stopped routine, so this later signal only
  // ends the subscription.
  if (isStopped) return;
  // After a reset the key may be another routine's.
  if (Find(coroutine.Key()).get() != &coroutine) {
    WarnOfUnknownKey(coroutine.Key());
    return;
  }
  coroutines.erase(coroutine.Key());
  CoroutineController::CoroutineFinished.Raise(coroutine, false);
}

}  // namespace

void CoroutineController::StartCoroutine(Routine routine, const std::string& key,
                                         bool overrideIfExists, TolCoroutine::Callback onFinished) {
  if (const auto existing = Find(key)) {
    // An orphan still holds its key but will never finish, so its key can be taken without
    // overrideIfExists.
    if (!overrideIfExists && !existing->IsOrphaned()) {
      logger.Warning(fmt::format(
          "Coroutine ALREADY exists! Key: {}\nHint: You can override it or if you want multiple "
          "instances then give this coroutine a key!",
          key));
      return;
    }
    logger.Info("Coroutine already exists! It will be OVERRIDEN! Key: " + key);
    // The old routine must be announced as finished before the new one as started. The worker's
    // list erases by key and would otherwise lose the new entry.
    StopCoroutine(key);
  }
  logger.Debug("Coroutine will be started. Key: " + key);
  const auto coroutine = std::make_shared<TolCoroutine>(key, std::move(onFinished));
  coroutine->Finished.Subscribe(&OnFinished);
  coroutine->Start(std::move(routine));
  // The wrapper first waits for the next frame, so the routine cannot finish before it is in the
  // map.
  coroutines[key] = coroutine;
  CoroutineStarted.Raise(*coroutine);
}

void CoroutineController::StopCoroutine(const std::string& key) {
  const auto coroutine = Find(key);
  if (!coroutine) {
    WarnOfUnknownKey(key);
    return;
  }
  coroutine->Stop();
  // The local pointer keeps the object alive past the erase, for the event and the log line.
  coroutines.erase(coroutine->Key());
  CoroutineFinished.Raise(*coroutine, true);
  logger.Debug("Coroutine is STOPPED! Key: " + coroutine->Key());
}

bool CoroutineController::IsCoroutineRunning(const std::string& key) {
  const auto coroutine = Find(key);
  return coroutine && coroutine->Running() && !coroutine->IsOrphaned();
}

void CoroutineController::Later(float time, Action action, const OptionalKey& key,
                                bool overrideIfExists, bool ignoreTimeScale) {
  Routine wait = (ignoreTimeScale ? WaitInRealtime : Wait)(time, std::move(action));
  if (key) {
    StartCoroutine(std::move(wait), *key, overrideIfExists);
  } else {
    CoroutineWorker::Instance().StartRoutine(std::move(wait));
  }
}

Routine CoroutineController::Wait(float time, Action action) {
  co_await Seconds(time);
  if (action) action();
}

Routine CoroutineController::WaitInRealtime(float time, Action action) {
  co_await RealSeconds(time);
  if (action) action();
}

void CoroutineController::Reset() {
  CoroutineStarted.Clear();
  CoroutineFinished.Clear();
  // A running routine survives this, since its wrapper holds a pointer of its own. When it ends,
  // OnFinished finds no entry and only warns.
  coroutines.clear();
}

}  // namespace TollikCoroutine
