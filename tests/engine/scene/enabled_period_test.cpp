/*
 * Checks that a subscription, a routine and a looping tween tied to one enabled period of a
 * component end with that period, whichever way the component is disabled. The parameterised test
 * switches a Listener through each entry of a table and counts what still reaches it, and a second
 * fixture lets a handler end its own subscription. Both fixtures share the global event, which
 * outlives a test, so each clears it on teardown.
 */
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

Event<> ping;

// Ties one subscription, one routine and one tween to each of its enabled periods.
class Listener : public Component {
 public:
  int Heard = 0;
  int RoutinesDone = 0;
  int TweenSteps = 0;

 private:
  void OnEnable() override {
    ping.Subscribe(WhileEnabled(this), &Listener::OnPing);
    StartRoutine(WhileEnabled(this), CountAfterAFrame());
    // The loop keeps this tween from finishing by itself, so only the end of the period can stop
    // it.
    Tween::Value(WhileEnabled(this), 0, 1, 1, [this](float) { ++TweenSteps; }).Loop();
  }

  void OnPing() { ++Heard; }

  Routine CountAfterAFrame() {
    co_await NextFrame();
    ++RoutinesDone;
  }
};

struct Toggle {
  const char* Name;
  void (*Switch)(Listener& listener, bool on);
};

class EnabledPeriodTest : public EngineTest, public testing::WithParamInterface<Toggle> {
 protected:
  void TearDown() override { ping.Clear(); }

  Object& _parent = Object::Create("Parent");
  // Members are initialised in the order they are declared, so the parent has to stay above.
  Listener& _listener = Object::Create("Listener", &_parent).Add<Listener>();
};

TEST_P(EnabledPeriodTest, EverythingTiedToAnEnabledPeriodEndsAtItsDisable) {
  // With the first enabling this makes eleven periods; subscriptions that outlived theirs would
  // bring Heard to 11 instead of 1.
  for (int i = 0; i < 10; ++i) {
    GetParam().Switch(_listener, false);
    GetParam().Switch(_listener, true);
  }
  ping.Raise();
  EXPECT_EQ(_listener.Heard, 1);
  RunFrames(3);
  EXPECT_EQ(_listener.RoutinesDone, 1);
  // Resets the count as it reads it, so that the check after the disable sees later steps only.
  EXPECT_EQ(std::exchange(_listener.TweenSteps, 0), 3);
  GetParam().Switch(_listener, false);
  RunFrames();
  EXPECT_FALSE(Tween::IsTweening(_listener));
  EXPECT_EQ(_listener.TweenSteps, 0);
  ping.Raise();
  EXPECT_EQ(_listener.Heard, 1);
}

// Deactivating the object, or an ancestor, disables the component as well.
const Toggle toggles[] = {
    {"Component", [](Listener& it, bool on) { it.SetEnabled(on); }},
    {"Object", [](Listener& it, bool on) { it.Host().SetActive(on); }},
    {"Parent", [](Listener& it, bool on) { it.Host().Parent()->SetActive(on); }},
};
INSTANTIATE_TEST_SUITE_P(By, EnabledPeriodTest, testing::ValuesIn(toggles),
                         [](const auto& info) { return info.param.Name; });

// Hears one ping in each enabled period, ending its own subscription by naming the period.
class OneShot : public Component {
 public:
  int Heard = 0;

 private:
  void OnEnable() override { ping.Subscribe(WhileEnabled(this), &OneShot::OnPing); }

  void OnPing() {
    ++Heard;
    // No handle is kept: a period named anew here must match the one given in OnEnable.
    ping.Unsubscribe(WhileEnabled(this), &OneShot::OnPing);
  }
};

class EnabledPeriodUnsubscribeTest : public EngineTest {
 protected:
  void TearDown() override { ping.Clear(); }
};

TEST_F(EnabledPeriodUnsubscribeTest, AHandlerEndsItsSubscriptionByNamingThePeriod) {
  OneShot& listener = Object::Create("OneShot").Add<OneShot>();
  ping.Raise();
  ping.Raise();
  EXPECT_EQ(listener.Heard, 1);
  EXPECT_EQ(ping.SubscriberCount(), 0);
  listener.SetEnabled(false);
  listener.SetEnabled(true);
  ping.Raise();
  ping.Raise();
  EXPECT_EQ(listener.Heard, 2);
}

}  // namespace
}  // namespace engine
