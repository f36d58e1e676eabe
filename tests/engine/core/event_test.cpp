/*
 * Checks what an event does when its handlers change it, raise it again, throw or destroy things
 * while it is being raised. Each listener adds its letter to one shared string and then runs its
 * optional action, so the string shows who was called and in what order.
 */
#include "engine/core/event.h"

#include "engine/core/statics.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Listener : Component {
  Listener(std::string& heard, char name) : Heard(heard), Name(name) {}
  void Hear() {
    Heard += Name;
    if (Then) Then();
  }

  std::string& Heard;
  char Name;
  Action Then;
};

class EventTest : public EngineTest {
 protected:
  Listener& Listen(char name) {
    auto& listener = Object::Create("Listener").Add<Listener>(_heard, name);
    _event.Subscribe(&listener, &Listener::Hear);
    return listener;
  }
  std::string Raise() {
    _event.Raise(1);
    return std::exchange(_heard, "");
  }

  Event<int> _event;
  std::string _heard;
};

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNextOne) {
  Listener& a = Listen('a');
  Listener& b = Listen('b');
  a.Then = [&] {
    _event.Unsubscribe(&a, &Listener::Hear);
    _event.Unsubscribe(&b, &Listener::Hear);
    Listen('c');
  };
  // Although a has already unsubscribed b, b is still called in this raise, and c has to wait for
  // the next.
  EXPECT_EQ(Raise(), "ab");
  EXPECT_EQ(Raise(), "c");
}

TEST_F(EventTest, RaisesNest) {
  Listener& a = Listen('a');
  Listen('b');
  int depth = 0;
  a.Then = [&] {
    if (depth++ == 0) _event.Raise(2);
  };
  EXPECT_EQ(Raise(), "aabb");
}

TEST_F(EventTest, AHandlerMayDestroyItselfAndALaterSubscriber) {
  Listener& a = Listen('a');
  Listener& b = Listen('b');
  Listen('c');
  a.Then = [&] {
    a.Host().DestroyNow();
    b.Host().DestroyNow();
    _heard += a.Name;
  };
  // Unlike an unsubscribed listener, a destroyed one is skipped at once, so b is not heard. The
  // second letter comes from a itself, whose handler runs on to its end.
  EXPECT_EQ(Raise(), "aac");
  RunFrames();
  EXPECT_EQ(Raise(), "c");
}

TEST_F(EventTest, UnsubscribingRemovesOneOfTwoEntries) {
  Listener& a = Listen('a');
  _event.Subscribe(&a, &Listener::Hear);
  // The last round unsubscribes when no entry is left, which does nothing.
  for (const char* expected : {"aa", "a", "", ""}) {
    EXPECT_EQ(Raise(), expected);
    _event.Unsubscribe(&a, &Listener::Hear);
  }
}

TEST_F(EventTest, AnExceptionEndsOnlyItsHandler) {
  Listen('a').Then = [] { Handle<Object>()->SetActive(true); };
  Listen('b');
  EXPECT_EQ(Raise(), "ab");
  EXPECT_THAT(TakeFaults(), ElementsAre("Use of an unset engine::Object"));
}

TEST_F(EventTest, AHandlerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<std::string>>();
  // The raise must keep the remaining handlers alive by itself, since the second one still runs
  // after the event is gone.
  event->Subscribe(Forever, [&] { event.reset(); });
  event->Subscribe(Forever, [&](const std::string& text) { _heard = text; });
  event->Raise("still here");
  EXPECT_EQ(_heard, "still here");
}

TEST_F(EventTest, ResettingTheEngineEndsOwnerlessSubscriptions) {
  _event.Subscribe(Forever, [&] { _heard += 'x'; });
  ResetEngine();
  EXPECT_EQ(Raise(), "");
}

}  // namespace
}  // namespace engine
