// Callbacks that name no owner compile only when they capture nothing.
#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Asks only whether the call without an owner compiles. Nothing here runs: a broken rule stops the
// build at an assertion below.
template <class Handler>
concept CanSubscribe = requires(Event<int> event, Handler handler) { event.Subscribe(handler); };
template <class Callback>
concept CanComplete = requires(Tween tween, Callback callback) { tween.OnComplete(callback); };
template <class Callback>
concept CanCompleteForever =
    requires(Tween tween, Callback callback) { tween.OnComplete(Forever, callback); };

struct Owner : Trackable {};

using Plain = decltype([](int) {});
using Capturing = decltype([owner = static_cast<Owner*>(nullptr)](int) { (void)owner; });
using Bound = decltype(Bind(static_cast<Owner*>(nullptr), [](int) {}));

static_assert(CanSubscribe<void (*)(int)> && CanSubscribe<Plain> && CanSubscribe<Bound>);
// A std::function is refused even if it holds a plain function, because its type does not tell
// whether something was captured.
static_assert(!CanSubscribe<Capturing> && !CanSubscribe<std::function<void(int)>>);

using Finished = decltype([] {});
using Closing = decltype([owner = static_cast<Owner*>(nullptr)] { (void)owner; });

static_assert(CanComplete<void (*)()> && CanComplete<Finished>);
static_assert(!CanComplete<Closing> && !CanComplete<Action>);
// Naming Forever states that no owner is meant, and then captures are accepted.
static_assert(CanCompleteForever<Closing> && CanCompleteForever<Action>);

}  // namespace
}  // namespace engine
