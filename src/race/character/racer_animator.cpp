/*
 * Builds a state graph of two layers, in which an integer parameter picks the animation of each.
 * Each CharacterState becomes a state that can be entered from any other and, on entry, sets its
 * animation on a skeleton track. Body states and spell states sit on separate layers, so a spell
 * does not replace the body's animation. Giving the spell parameter a body state's value ends the
 * spell.
 */
#include "race/character/racer_animator.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/state_machine.h"
#include "models/enums/character_state.h"

namespace zubo::RacerAnimator {
namespace {

constexpr float LightningSeconds = 1;

class PlayAnimation final : public StateBehaviour {
 public:
  PlayAnimation(int track, CharacterState state) : _track(track), _state(state) {}

  void OnEnter(StateMachine& machine) override {
    const bool loops = _state != CharacterState::Lightning;
    machine.Host().Get<SkeletonAnimation>().Tracks().Set(_track, NameOf(_state), loops);
  }

 private:
  int _track;
  CharacterState _state;
};

class EndSpellAnimation final : public StateBehaviour {
 public:
  void OnEnter(StateMachine& machine) override {
    machine.Host().Get<SkeletonAnimation>().Tracks().FadeOut(SpellLayer);
  }
};

// The layer's index doubles as the animation track, which is why EndSpellAnimation can fade out
// SpellLayer.
void AddState(StateGraph& graph, int layer, std::string_view parameter, CharacterState state) {
  const std::string name(NameOf(state));
  graph.Layers[layer].States.push_back({.Name = name,
                                        .Behaviour = std::make_unique<PlayAnimation>(layer, state),
                                        .Duration = LightningSeconds});
  graph.Layers[layer].FromAnyState.push_back(
      {name, std::string(parameter), static_cast<int>(state)});
}

}  // namespace

StateGraph MakeGraph() {
  constexpr const char* NoSpell = "NoSpell";
  StateGraph graph;
  graph.Parameters = {{std::string(State)}, {std::string(SpellState)}};
  graph.Layers.resize(2);
  graph.Layers[SpellLayer].States.push_back({NoSpell, std::make_unique<EndSpellAnimation>()});
  for (const CharacterState state : ValuesOf<CharacterState>()) {
    // Relies on the enum's order: Lightning and whatever has a higher value go to the spell layer.
    if (state >= CharacterState::Lightning) {
      AddState(graph, SpellLayer, SpellState, state);
    } else {
      AddState(graph, BodyLayer, State, state);
      graph.Layers[SpellLayer].FromAnyState.push_back(
          {NoSpell, std::string(SpellState), static_cast<int>(state)});
    }
  }
  return graph;
}

}  // namespace zubo::RacerAnimator
