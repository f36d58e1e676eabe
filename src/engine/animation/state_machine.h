// Runs a StateGraph once a frame, or once a physics step. It drives the racers' animations and
// the bots' decisions.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/state_graph.h"
#include "engine/scene/component.h"

namespace engine {

// In each evaluation a layer takes at most one transition. Disabling the machine pauses it.
class StateMachine final : public Component {
 public:
  // A machine that decides how a body moves evaluates at each physics step, before the step's
  // callbacks, so that it decides alike however many steps a frame runs.
  enum class Timing : uint8_t { Frame, Step };

  StateMachine() = default;
  explicit StateMachine(StateGraph graph) { SetGraph(std::move(graph)); }

  // Every parameter is 0 again, and the next evaluation enters the first states.
  void SetGraph(StateGraph graph);
  bool HasGraph() const { return !_graph->Layers.empty(); }
  Timing EvaluatesAt() const { return _timing; }
  void SetEvaluatesAt(Timing timing) { _timing = timing; }

  // A name that the graph lacks is a fault. Without any graph these do nothing, and read 0.
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  // A trigger waits for the next evaluation, which clears it whether or not it was used.
  void SetTrigger(std::string_view name) { SetInteger(name, 1); }
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }

  const std::string& StateName(int layer = 0) const;
  // The time spent in the current state, in units of its duration. It grows beyond 1.
  float NormalizedTime(int layer = 0) const;
  // Of all states, in the graph's order.
  std::vector<StateBehaviour*> Behaviours() const;

 private:
  friend class StateMachines;

  struct Cursor {
    size_t State = 0;
    float Seconds = 0;
    bool IsEntered = false;
    // The state that this evaluation moves on to.
    std::optional<size_t> Next{};
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void DiscardBehaviours();
  void ReportUnknownNames() const;
  std::optional<size_t> FindParameter(std::string_view name) const;
  void Evaluate();
  std::optional<size_t> ChooseNext(size_t layer) const;
  void Advance(size_t layer);
  void Call(size_t layer, void (StateBehaviour::*callback)(StateMachine&));

  // Shared, so that a behaviour can replace the graph that it belongs to.
  std::shared_ptr<StateGraph> _graph = std::make_shared<StateGraph>();
  std::vector<int> _values;
  std::vector<Cursor> _cursors;
  Timing _timing = Timing::Frame;
};

}  // namespace engine
