/*
 * Checks how state behaviours are bound to a context component, switched off and on, and looked up
 * by context type. The fixture builds a machine whose states A and B change places on the trigger
 * Go, with a recording behaviour on A. Every callback adds a letter to one shared string, so a
 * test reads the order of calls from it.
 */
#include "bots/mp_bot_character_controller.h"
#include "bots/states/dt_state_machine_behaviour.h"
#include "engine/animation/state_machine.h"
#include "support/engine_test.h"

namespace zubo::ZuBoAI {
namespace {

class Context final : public Component {};

// Reports its calls as letters: E(nter), X (exit), U(pdate).
class Recorder final : public DTStateMachineBehaviour<Context> {
 public:
  explicit Recorder(std::string& calls) : _calls(calls) {}

 private:
  void OnStateEntered() override { _calls += 'E'; }
  void OnStateExited() override { _calls += 'X'; }
  void OnStateUpdated() override { _calls += 'U'; }

  std::string& _calls;
};

class StateMachineLibraryTest : public EngineTest {
 protected:
  StateMachineLibraryTest() {
    StateGraph graph;
    graph.Parameters = {{"Go", StateGraph::ParameterKind::Trigger}};
    StateGraph::Layer layer;
    layer.States.push_back({.Name = "A", .Behaviour = std::make_unique<Recorder>(_calls)});
    // B has no behaviour, so time spent there adds no letters and the recorder is the machine's
    // sole behaviour, which Behaviour() relies on when it takes the first.
    layer.States.push_back({.Name = "B", .Behaviour = nullptr});
    layer.States[0].Transitions = {{.To = "B", .When = "Go"}};
    layer.States[1].Transitions = {{.To = "A", .When = "Go"}};
    graph.Layers.push_back(std::move(layer));
    _machine = Object::Create("Bot").Add<engine::StateMachine>(std::move(graph));
    _context = _machine->Host().Add<Context>();
    StateMachineExtensions::ConfigureAllStateBehaviours(*_context, *_machine);
  }

  Recorder& Behaviour() { return *dynamic_cast<Recorder*>(_machine->Behaviours().front()); }

  std::string _calls;
  Handle<engine::StateMachine> _machine;
  Handle<Context> _context;
};

// The first frame enters A and updates it, giving EU, and the second adds U. Disabling reports the
// exit at once, without waiting for a frame; disabling again adds nothing.
TEST_F(StateMachineLibraryTest, ADisabledBehaviourReportsItsExitOnceAndThenNothing) {
  RunFrames(2);
  EXPECT_EQ(_calls, "EUU");
  EXPECT_EQ(Behaviour().StateMachine_(), _context.Get());
  StateMachineExtensions::DisableAllStateBehaviours(*_context, *_machine);
  StateMachineExtensions::DisableAllStateBehaviours(*_context, *_machine);
  EXPECT_EQ(_calls, "EUUX");
  // Two triggers lead to B and back to A, so A is entered again while disabled and must stay
  // silent.
  _machine->SetTrigger("Go");
  RunFrames(1);
  _machine->SetTrigger("Go");
  RunFrames(2);
  EXPECT_EQ(_calls, "EUUX");
  // Enabled while its state is current, it updates before it is entered again.
  StateMachineExtensions::EnableAllStateBehaviours(*_context, *_machine);
  RunFrames(1);
  EXPECT_EQ(_calls, "EUUXU");
  // Leaving A now adds no X, since its exit was already reported on disabling and no entry has
  // followed. Coming back adds E and U in one frame.
  _machine->SetTrigger("Go");
  RunFrames(1);
  _machine->SetTrigger("Go");
  RunFrames(1);
  EXPECT_EQ(_calls, "EUUXUEU");
}

// Pausing the machine leaves its behaviours as they were, so that enabling it resumes them.
TEST_F(StateMachineLibraryTest, DisablingTheMachineOnlyPausesIt) {
  // The three paused frames add nothing, and resuming adds a U with neither an X nor a second E
  // before it.
  RunFrames(1);
  _machine->SetEnabled(false);
  RunFrames(3);
  _machine->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(_calls, "EUU");
}

// The recorder is written for Context, so asking with a component of another type finds nothing,
// although both sit on the same object and the machine is the same.
TEST_F(StateMachineLibraryTest, BehavioursOfAnotherContextAreLeftAlone) {
  auto& other = _machine->Host().Add<MpBotCharacterController>();
  EXPECT_THAT(StateMachineExtensions::GetStateBehaviours(other, *_machine), testing::IsEmpty());
  EXPECT_THAT(StateMachineExtensions::GetStateBehaviours(*_context, *_machine), testing::SizeIs(1));
}

}  // namespace
}  // namespace zubo::ZuBoAI
