// One keyed start of a routine on the kit's worker.
#pragma once

#include "game_management/kit_prelude.h"

namespace TollikCoroutine {

class TolCoroutine : public std::enable_shared_from_this<TolCoroutine> {
 public:
  using Callback = std::function<void(bool isStopped)>;

  TolCoroutine(std::string key, Callback callback)
      : _key(std::move(key)), _callback(std::move(callback)) {}

  const std::string& Key() const { return _key; }
  bool Running() const { return _running; }
  // The routine was a method of something that has been destroyed, and will never finish.
  bool IsOrphaned() const { return _running && !_hasThrown && !_wrapper.IsRunning(); }

  // The first step runs in the next frame.
  void Start(Routine routine);
  // The routine goes no further. Its callback comes when the wait that it is in has run out.
  void Stop();

  Event<TolCoroutine&, bool> Finished;

 private:
  static Routine Wrap(std::shared_ptr<TolCoroutine> self, Routine routine);
  void Finish();

  std::string _key;
  Callback _callback;
  RoutineHandle _wrapper;
  bool _running = false;
  bool _stopped = false;
  bool _hasThrown = false;
};

}  // namespace TollikCoroutine
