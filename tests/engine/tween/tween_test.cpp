#include "engine/tween/tween.h"

#include "engine/core/enum.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return _object->LocalPosition().x; }

  const Handle<Object> _object = Object::Create("Target");
  int _completions = 0;
  const Action _count = [this] { ++_completions; };
};

TEST(Ease, CurvesAreContinuousAndHaveTheirKnownValues) {
  for (const Ease ease : ValuesOf<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      const float t = static_cast<float>(i) / 1000;
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << NameOf(ease) << t;
    }
  }
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::InQuad, 0.0625f},     {Ease::OutCubic, 0.5781f}, {Ease::InOutQuart, 0.0313f},
      {Ease::InOutSine, 0.1464f},  {Ease::OutExpo, 0.8232f},  {Ease::InBack, -0.0641f},
      {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f}};
  for (const auto& [ease, value] : atAQuarter) {
    EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3f) << NameOf(ease);
  }
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactly) {
  Tween::MoveLocalX(_object, 0.3f, 1).Delay(1).OnComplete(Forever, _count);
  RunSeconds(0.5);
  _object->SetLocalPosition({100.3f, 7});
  _object->SetActive(false);
  RunSeconds(1);
  EXPECT_NEAR(X(), 50.3f, 0.01f);
  RunSeconds(1);
  EXPECT_EQ(_object->LocalPosition(), Vec2(0.3f, 7));
  EXPECT_EQ(_completions, 1);
  EXPECT_FALSE(Tween::IsTweening(_object));
}

TEST_F(TweenTest, PingPongComesBackAndRotationTakesTheShorterWay) {
  _object->SetLocalRotation(350);
  Tween::Rotate(_object, 10, 2);
  Tween::MoveLocalX(_object, 4, 1).PingPong(1);
  RunSeconds(1.5);
  EXPECT_NEAR(_object->LocalRotation(), 5, 0.01f);
  EXPECT_NEAR(X(), 2, 0.01f);
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunInAPause) {
  Time::SetScale(0);
  Tween::MoveLocalX(_object, 1, 0.5f);
  Tween::Scale(_object, 3, 0.5f).InRealTime();
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(_object->LocalScale().x, 3);
}

TEST_F(TweenTest, TheThreeWaysToEndItEarly) {
  const std::tuple<void (*)(TweenTarget), float, int> cases[] = {
      {Tween::CancelAll, 0, 0}, {Tween::CancelAllWithCompletion, 0, 1}, {Tween::FinishAll, 5, 1}};
  for (const auto& [end, x, completions] : cases) {
    _completions = 0;
    Tween::MoveLocalX(_object, 5, 1).OnComplete(Forever, _count);
    end(_object);
    RunSeconds(2);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(_completions, completions);
  }
}

// Legs of 0.26 s at 60 frames a second: each frame that ends one overshoots it.
TEST_F(TweenTest, ALegThatSkipsTheOverrunOfTheLastKeepsTime) {
  Tween leg;
  std::function<void()> next = [&] {
    ++_completions;
    const float late = leg.Overrun();
    leg = Tween::MoveLocalX(_object, static_cast<float>((_completions + 1) % 2), 0.26f)
              .OnComplete(Forever, [&] { next(); });
    leg.Skip(late);
  };
  leg = Tween::MoveLocalX(_object, 1, 0.26f).OnComplete(Forever, [&] { next(); });
  RunFrames(164);
  // 2.733 s: ten legs, and 0.133 s of the eleventh, from 0 to 1.
  EXPECT_EQ(_completions, 10);
  EXPECT_NEAR(X(), 0.133f / 0.26f, 0.002f);
}

TEST_F(TweenTest, SkippingGoesThroughTheDelayAndMayComplete) {
  Tween::MoveLocalX(_object, 4, 1).Delay(1).Skip(1.5f);
  EXPECT_EQ(X(), 2);
  const Tween done =
      Tween::MoveLocalY(_object, 3, 1).Delay(0.5f).OnComplete(Forever, _count).Skip(1.75f);
  EXPECT_EQ(_object->LocalPosition().y, 3);
  EXPECT_EQ(_completions, 1);
  EXPECT_FLOAT_EQ(done.Overrun(), 0.25f);
  EXPECT_FALSE(done.IsRunning());
}

class StepLog final : public Component {
 public:
  std::vector<float> Seen;

 private:
  void OnPhysicsStep() override { Seen.push_back(Host().LocalPosition().x); }
};

// Each step sees the same, whatever the frames; a frame between two steps shows it between them.
// The chain of legs completes inside the steps, and its second leg is held back.
TEST_F(TweenTest, ATweenInStepsIsTheSameAtEachStepAtAnyFrameRate) {
  std::vector<std::vector<float>> seen;
  for (const int rate : {50, 30, 60, 144}) {
    Object& object = Object::Create("Stepped");
    auto& log = object.Add<StepLog>();
    // What frames that run no step show, by the step that comes next.
    std::vector<std::pair<size_t, float>> shown;
    const Tween first = Tween::MoveLocalX(object, 1, 0.3f).Delay(0.1f).InSteps();
    first.OnComplete(Forever, [&object, first] {
      Tween::MoveLocalX(object, 0, 0.25f).Ease(Ease::InQuad).InSteps().Skip(first.Overrun() - 0.1f);
    });
    while (log.Seen.size() < 52) {
      _clock.Advance(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / rate));
      const size_t steps = log.Seen.size();
      FrameLoop::RunFrame();
      if (steps > 0 && steps < 50 && log.Seen.size() == steps)
        shown.emplace_back(steps, object.LocalPosition().x);
    }
    // At the frame's time, past what the next step sees; only a leg that has not begun stays.
    for (const auto& [step, x] : shown) {
      const auto [least, most] = std::minmax({log.Seen.at(step - 1), log.Seen.at(step + 1)});
      EXPECT_GE(x, least - 1e-5f) << rate << " frames a second, before step " << step;
      EXPECT_LE(x, most + 1e-5f) << rate << " frames a second, before step " << step;
    }
    log.Seen.resize(50);
    seen.push_back(log.Seen);
    object.DestroyNow();
  }
  // Made before any frame, it has gone 0.2 s by the tenth step, as a frame tween would have there
  // at one step a frame.
  EXPECT_NEAR(seen[0][9], 1.f / 3, 1e-4f);
  EXPECT_EQ(seen[0].back(), 0);
  for (size_t rate = 1; rate < seen.size(); ++rate) EXPECT_EQ(seen[rate], seen[0]) << rate;
}

TEST_F(TweenTest, EndsSilentlyWhenItsTargetIsDestroyedEvenFromItsOwnUpdate) {
  Tween::MoveLocalX(_object, 5, 0)
      .OnUpdate(Forever, [&] { _object->DestroyNow(); })
      .OnComplete(Forever, _count);
  Tween::Scale(_object, 2, 1).OnComplete(Forever, _count);
  RunSeconds(2);
  EXPECT_EQ(_completions, 0);
}

}  // namespace
}  // namespace engine
