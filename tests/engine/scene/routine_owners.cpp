// Which functions may be routines. This file compiles as it is; each REFUSE_ case must not, and the
// tests' build checks that it does not.
#include "engine/scene/routine.h"

namespace engine {
namespace {

// A method of a trackable class ends with its object.
struct Tracked : Trackable {
  Routine Blink() { co_await NextFrame(); }
};

Routine Count(int /*times*/) { co_await NextFrame(); }

#ifdef REFUSE_UntrackedMethod
struct Untracked {
  Routine Blink() { co_await NextFrame(); }
};
#endif

#ifdef REFUSE_Lambda
[[maybe_unused]] const auto blink = []() -> Routine { co_await NextFrame(); };
#endif

[[maybe_unused]] void Use() {
  Tracked tracked;
  const Routine blinking = tracked.Blink();
  const Routine counting = Count(3);
}

}  // namespace
}  // namespace engine
