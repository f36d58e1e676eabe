// Runs an action as soon as something is ready, which may be now.
#pragma once

#include "game_management/kit_prelude.h"

namespace TollikUtils {

// If `isReady` does not hold yet, it is asked again whenever `changed` is raised.
template <class... Args>
void RunOnceReady(Event<Args...>& changed, std::function<bool()> isReady, Action action) {
  if (isReady()) {
    action();
    return;
  }
  const auto subscription = std::make_shared<Subscription>();
  *subscription = changed.Subscribe(
      Forever, [subscription, isReady = std::move(isReady), action = std::move(action), &changed] {
        if (*subscription == Subscription::None || !isReady()) return;
        changed.Unsubscribe(std::exchange(*subscription, Subscription::None));
        action();
      });
}

}  // namespace TollikUtils
