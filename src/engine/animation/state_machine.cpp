/*
 * Evaluates state graphs for the machines that are enabled, at frames or at physics steps. In an
 * evaluation the layers first choose their next states from the parameters, then triggers are
 * cleared, and then each layer exits, enters and updates. The values run parallel to the graph's
 * parameters and the cursors to its layers, so SetGraph renews them together. A behaviour may
 * replace the graph from inside a callback, which is why the graph is compared again before the
 * cursors are used further.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// If names repeat, the first entry counts.
template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Named::Name);
  if (found == entries.end()) return std::nullopt;
  return found - entries.begin();
}

}  // namespace

// Evaluates the enabled machines, in the order in which they were enabled, each at its timing.
class StateMachines final : public System {
 public:
  void Run(Phase phase) override {
    using enum StateMachine::Timing;
    if (phase != Phase::StateMachines && phase != Phase::StepStateMachines) return;
    const StateMachine::Timing timing = phase == Phase::StepStateMachines ? Step : Frame;
    // A copy, because callbacks may enable or disable machines and so change the list. A machine
    // enabled during the run waits for the next one, and a machine disabled or destroyed meanwhile
    // is skipped by the test below.
    _due = Enabled;
    for (const Handle<StateMachine>& machine : _due) {
      if (machine && machine->IsActiveAndEnabled() && machine->EvaluatesAt() == timing) {
        machine->Evaluate();
      }
    }
  }

  std::vector<Handle<StateMachine>> Enabled;

 private:
  std::vector<Handle<StateMachine>> _due;
};

void StateMachine::SetGraph(StateGraph graph) {
  // Must come before the new graph is stored, since it finds the behaviours through the old one.
  DiscardBehaviours();
  // A new object and not an assignment, so that an evaluation under way can tell by the pointer
  // that its graph was replaced.
  _graph = std::make_shared<StateGraph>(std::move(graph));
  _values.assign(_graph->Parameters.size(), 0);
  _cursors.assign(_graph->Layers.size(), {});
  ReportUnknownNames();
}

void StateMachine::SetInteger(std::string_view name, int value) {
  if (const std::optional<size_t> index = FindParameter(name)) _values[*index] = value;
}

int StateMachine::GetInteger(std::string_view name) const {
  const std::optional<size_t> index = FindParameter(name);
  return index ? _values[*index] : 0;
}

const std::string& StateMachine::StateName(int layer) const {
  return _graph->Layers.at(layer).States.at(_cursors.at(layer).State).Name;
}

float StateMachine::NormalizedTime(int layer) const {
  const Cursor& cursor = _cursors.at(layer);
  // After 3 seconds in a state with a duration of 2 this is 1.5. The layer needs no second range
  // check, as there is one cursor for each layer.
  return cursor.Seconds / _graph->Layers[layer].States.at(cursor.State).Duration;
}

std::vector<StateBehaviour*> StateMachine::Behaviours() const {
  std::vector<StateBehaviour*> behaviours;
  for (const StateGraph::Layer& layer : _graph->Layers) {
    for (const StateGraph::State& state : layer.States) {
      if (state.Behaviour) behaviours.push_back(state.Behaviour.get());
    }
  }
  return behaviours;
}

void StateMachine::OnEnable() { GetSystem<StateMachines>().Enabled.emplace_back(this); }

void StateMachine::OnDisable() { std::erase(GetSystem<StateMachines>().Enabled, Handle(this)); }

void StateMachine::OnDestroy() { DiscardBehaviours(); }

void StateMachine::DiscardBehaviours() {
  for (StateBehaviour* behaviour : Behaviours()) Guarded([&] { behaviour->OnDiscard(); });
}

void StateMachine::ReportUnknownNames() const {
  for (const StateGraph::Layer& layer : _graph->Layers) {
    const auto check = [&](const StateGraph::Transition& transition) {
      // Called only for the fault that it reports.
      FindParameter(transition.When);
      if (!IndexOf(layer.States, transition.To)) ReportFault("No state '{}'", transition.To);
    };
    std::ranges::for_each(layer.FromAnyState, check);
    for (const StateGraph::State& state : layer.States)
      std::ranges::for_each(state.Transitions, check);
  }
}

std::optional<size_t> StateMachine::FindParameter(std::string_view name) const {
  const std::optional<size_t> index = IndexOf(_graph->Parameters, name);
  if (!index && HasGraph()) ReportFault("No state machine parameter '{}'", name);
  return index;
}

// All layers choose before any behaviour runs, so a trigger that a behaviour sets is kept for the
// next evaluation.
void StateMachine::Evaluate() {
  for (size_t layer = 0; layer < _cursors.size(); ++layer) _cursors[layer].Next = ChooseNext(layer);
  for (size_t index = 0; index < _values.size(); ++index) {
    if (_graph->Parameters[index].Kind == StateGraph::ParameterKind::Trigger) _values[index] = 0;
  }
  // Keeps the old graph, and the behaviour that is running, alive if a callback replaces it. The
  // other layers are then left out, because the cursors already belong to the new graph.
  const std::shared_ptr<StateGraph> graph = _graph;
  for (size_t layer = 0; layer < _cursors.size() && graph == _graph; ++layer) Advance(layer);
}

std::optional<size_t> StateMachine::ChooseNext(size_t layer) const {
  const StateGraph::Layer& states = _graph->Layers[layer];
  const size_t current = _cursors[layer].State;
  for (const auto* transitions : {&states.FromAnyState, &states.States.at(current).Transitions}) {
    for (const StateGraph::Transition& transition : *transitions) {
      const std::optional<size_t> parameter = IndexOf(_graph->Parameters, transition.When);
      // A parameter that the graph lacks was reported by SetGraph, so here its transition is just
      // passed over.
      if (!parameter || _values[*parameter] != transition.Equals) continue;
      const std::optional<size_t> target = IndexOf(states.States, transition.To);
      const bool isTrigger =
          _graph->Parameters[*parameter].Kind == StateGraph::ParameterKind::Trigger;
      // A bool or an integer keeps its value, so it would enter the current state anew at each
      // evaluation. Such a transition is skipped and the later ones get their turn. A trigger is
      // cleared after one evaluation, so it may restart the state.
      if (target != current || isTrigger) return target;
    }
  }
  return std::nullopt;
}

void StateMachine::Advance(size_t layer) {
  const std::shared_ptr<StateGraph> graph = _graph;
  if (const std::optional<size_t> next = _cursors[layer].Next) {
    // A state that was chosen but not yet entered gets no OnExit. This happens when the first
    // evaluation already takes a transition.
    if (_cursors[layer].IsEntered) Call(layer, &StateBehaviour::OnExit);
    if (graph != _graph) return;
    _cursors[layer] = {.State = *next};
  }
  // The flag is set before OnEnter runs. Set afterwards, it could mark a cursor of a new graph
  // that OnEnter had put in place. The evaluation that enters a state adds no time, so its seconds
  // start at 0.
  if (std::exchange(_cursors[layer].IsEntered, true)) {
    _cursors[layer].Seconds += Time::Delta();
  } else {
    Call(layer, &StateBehaviour::OnEnter);
  }
  // OnEnter may have replaced the graph or disabled the machine.
  if (graph == _graph && IsActiveAndEnabled()) Call(layer, &StateBehaviour::OnUpdate);
}

void StateMachine::Call(size_t layer, void (StateBehaviour::*callback)(StateMachine&)) {
  StateBehaviour* const behaviour =
      _graph->Layers[layer].States[_cursors[layer].State].Behaviour.get();
  if (behaviour) Guarded([&] { (behaviour->*callback)(*this); });
}

}  // namespace engine
