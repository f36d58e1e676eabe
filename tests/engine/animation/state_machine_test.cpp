/*
 * Runs a graph of two layers, whose first layer has states that write down each enter, update and
 * exit. Tests set parameters on the machine, run frames and compare what was told, or read a
 * layer's state and time directly. Transitions are taken during an evaluation, so a parameter set
 * between frames shows its effect only after the next one.
 */
#include "engine/animation/state_machine.h"

#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Teller final : public StateBehaviour {
 public:
  Teller(std::string name, std::vector<std::string>& told) : _name(std::move(name)), _told(told) {}

  void OnEnter(StateMachine& /*machine*/) override { _told.push_back("enter " + _name); }
  // With Eager on, the trigger is set in the middle of an evaluation. The transition it causes
  // comes in the next one, which shows that a trigger set by a state is not lost at once.
  void OnUpdate(StateMachine& machine) override {
    _told.push_back("update " + _name);
    if (machine.GetBool("Eager")) machine.SetTrigger("Next");
  }
  void OnExit(StateMachine& /*machine*/) override { _told.push_back("exit " + _name); }

 private:
  std::string _name;
  std::vector<std::string>& _told;
};

class StateMachineTest : public EngineTest {
 protected:
  StateGraph MakeGraph() {
    using enum StateGraph::ParameterKind;
    StateGraph graph{{{"Next", Trigger}, {"Reset", Trigger}, {"Eager", Bool}, {"Spell", Integer}},
                     {}};
    graph.Layers.resize(2);
    graph.Layers[0].States.push_back(
        {"Idle", std::make_unique<Teller>("Idle", _told), {{"Run", "Next"}}});
    graph.Layers[0].States.push_back({"Run", std::make_unique<Teller>("Run", _told)});
    graph.Layers[0].FromAnyState = {{"Idle", "Reset"}};
    graph.Layers[1].States.push_back({.Name = "None"});
    graph.Layers[1].States.push_back({.Name = "Struck", .Duration = 2});
    graph.Layers[1].FromAnyState = {{"Struck", "Spell", 58}};
    return graph;
  }

  std::vector<std::string> Evaluate() {
    RunFrames();
    return std::exchange(_told, {});
  }

  // Declared before the machine, because the states made by MakeGraph keep a reference to this
  // list and write to it.
  std::vector<std::string> _told;
  StateMachine& _machine = Object::Create("Bot").Add<StateMachine>(MakeGraph());
};

TEST_F(StateMachineTest, ATriggerLastsForOneEvaluation) {
  _machine.SetBool("Eager", true);
  EXPECT_THAT(Evaluate(), ElementsAre("enter Idle", "update Idle"));
  EXPECT_THAT(Evaluate(), ElementsAre("exit Idle", "enter Run", "update Run"));
  _machine.SetBool("Eager", false);
  _machine.SetTrigger("Reset");
  EXPECT_THAT(Evaluate(), ElementsAre("exit Run", "enter Idle", "update Idle"));
  // Run set Next in its last eager update, and nothing used it. Had it outlasted the evaluation
  // that took Reset, Idle would now leave for Run.
  EXPECT_THAT(Evaluate(), ElementsAre("update Idle"));
  _machine.SetTrigger("Reset");
  EXPECT_THAT(Evaluate(), ElementsAre("exit Idle", "enter Idle", "update Idle"));
}

TEST_F(StateMachineTest, ALayerCountsItsOwnTimeAndPausesWithTheMachine) {
  _machine.SetInteger("Spell", 58);
  RunSeconds(1);
  EXPECT_EQ(_machine.StateName(0), "Idle");
  EXPECT_EQ(_machine.StateName(1), "Struck");
  _machine.SetEnabled(false);
  _machine.SetTrigger("Next");
  RunSeconds(1);
  // One second of a duration of 2 gives 0.5, and the disabled second adds nothing. Spell stays at
  // 58 all along without entering Struck again, which would have started its time afresh.
  EXPECT_NEAR(_machine.NormalizedTime(1), 0.5, 0.02);
  _machine.SetEnabled(true);
  RunFrames();
  // The trigger set while the machine was disabled was kept for its first evaluation afterwards.
  EXPECT_EQ(_machine.StateName(0), "Run");
}

// Frames of 50 ms and of 5 ms, which run two steps and often none.
TEST_F(StateMachineTest, OneThatEvaluatesAtStepsDoesSoOnceForEachStep) {
  _machine.SetEvaluatesAt(StateMachine::Timing::Step);
  _machine.SetInteger("Spell", 58);
  const int64_t firstStep = Time::StepCount();
  size_t updates = 0;
  for (const TimeSpan frame : {TimeSpan::FromTicks(500000), TimeSpan::FromTicks(50000)}) {
    for (int i = 0; i < 40; ++i) {
      _clock.Advance(frame);
      FrameLoop::RunFrame();
      // Only the first layer has states that tell, so each evaluation adds exactly one line that
      // starts with "update".
      updates += std::ranges::count_if(std::exchange(_told, {}), [](const std::string& told) {
        return told.starts_with("update");
      });
    }
  }
  const int64_t steps = Time::StepCount() - firstStep;
  EXPECT_GT(steps, 100);
  EXPECT_EQ(updates, static_cast<size_t>(steps));
  // Its first evaluation enters the state, and each one after counts a step.
  EXPECT_NEAR(_machine.NormalizedTime(1), (steps - 1) * Time::StepSeconds / 2, 1e-4);
}

TEST_F(StateMachineTest, AnUnknownParameterIsAFault) {
  _machine.SetTrigger("Nxet");
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Nxet")));
}

}  // namespace
}  // namespace engine
