// The states, transitions and parameters that a StateMachine runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class StateMachine;

// The code of one state. Every machine has its own behaviours, so they may keep fields.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnEnter(StateMachine& /*machine*/) {}
  // Runs at every evaluation while the state is current, also the one that entered it.
  virtual void OnUpdate(StateMachine& /*machine*/) {}
  virtual void OnExit(StateMachine& /*machine*/) {}
  // The machine is destroyed, or was given another graph.
  virtual void OnDiscard() {}
};

struct StateGraph {
  enum class ParameterKind : uint8_t { Integer, Bool, Trigger };

  struct Parameter {
    std::string Name;
    ParameterKind Kind = ParameterKind::Integer;
  };

  // Taken when the parameter has the value. A bool or a trigger that is set has the value 1.
  struct Transition {
    std::string To;
    std::string When;
    int Equals = 1;
  };

  struct State {
    std::string Name;
    std::unique_ptr<StateBehaviour> Behaviour = nullptr;
    std::vector<Transition> Transitions = {};
    // The seconds in which the normalised time grows by 1.
    float Duration = 1;
  };

  struct Layer {
    // The layer starts in the first.
    std::vector<State> States;
    // Tried before a state's own transitions. Only a trigger enters the current state again.
    std::vector<Transition> FromAnyState;
  };

  std::vector<Parameter> Parameters;
  std::vector<Layer> Layers;
};

}  // namespace engine
