/*
 * Builds the state machine that drives one bot: a single layer with an idle state, a moving state
 * and two avoidance states. Make turns a name into a choice of whether the moving state also
 * thinks about spells, and MakeGraph lays out the parameters, states and transitions to match.
 * Action objects come from one shared set, while the state objects are created anew for each
 * graph.
 */
#include "bots/bot_graphs.h"

#include "bots/actions/spell_actions.h"
#include "bots/actions/swing_actions.h"
#include "bots/actions/tracking_actions.h"
#include "bots/actions/trajectory_sweep_action.h"
#include "bots/mp_bot_character_controller.h"
#include "bots/states/avoid_states.h"
#include "engine/core/log.h"

namespace zubo::ZuBoAI::BotGraphs {
namespace {

using engine::StateGraph;
using Kind = StateGraph::ParameterKind;
using Actions = std::vector<std::shared_ptr<Action>>;

// Actions keep nothing of a bot, so every graph shares one of each.
struct SharedActions {
  std::shared_ptr<Action> Sweep = std::make_shared<SweepAction>();
  std::shared_ptr<Action> SweepBelow = std::make_shared<SweepBelowAction>();
  std::shared_ptr<Action> SweepForward = std::make_shared<SweepForwardAction>();
  std::shared_ptr<Action> TrajectorySweep = std::make_shared<TrajectorySweepAction>();
  // Both lists have the same type and are told apart only by position, so a spell put in the wrong
  // one would still compile.
  std::shared_ptr<Action> UseSpell = std::make_shared<UseSpellAction>(
      std::vector{SpellId::ShieldCommon, SpellId::ShieldRare, SpellId::ShieldEpic,
                  SpellId::SpeedUpCommon, SpellId::SpeedUpRare, SpellId::SpeedUpEpic,
                  SpellId::GhostCommon, SpellId::GhostRare, SpellId::GhostEpic},
      std::vector{SpellId::IceCommon, SpellId::IceRare, SpellId::IceEpic, SpellId::LightningCommon,
                  SpellId::LightningRare, SpellId::LightningEpic, SpellId::BatsCommon,
                  SpellId::BatsRare, SpellId::BatsEpic, SpellId::DrunkCommon, SpellId::DrunkRare,
                  SpellId::DrunkEpic, SpellId::SonicBlastCommon, SpellId::SonicBlastRare,
                  SpellId::SonicBlastEpic});
  std::shared_ptr<Action> BasicSwing = std::make_shared<BasicSwingAction>();
  std::shared_ptr<Action> PendulumTracking = std::make_shared<PendulumTrackingAction>();
  std::shared_ptr<Action> PendulumSwing = std::make_shared<PendulumSwingAction>();
  std::shared_ptr<Action> BatTracking = std::make_shared<BatTrackingAction>();
  std::shared_ptr<Action> BatAvoidSwing = std::make_shared<BatAvoidSwingAction>();
};

// The set is built on the first call and kept until the program ends. The language runs that
// initialisation once, even if several threads arrive together.
const SharedActions& Shared() {
  static const SharedActions actions;
  return actions;
}

// The names are copied into the transition, so the views need to live only as long as the call.
StateGraph::Transition On(std::string_view trigger, std::string_view to) {
  return {.To = std::string(to), .When = std::string(trigger)};
}

// Transitions are tried in the order Reset, Bats, Pendulum, Next.
StateGraph MakeGraph(bool castsSpells) {
  const SharedActions& a = Shared();
  Actions movingThink{a.Sweep, a.SweepBelow, a.SweepForward, a.TrajectorySweep};
  // The spell action goes to the end, so both kinds of bot have the same first four thinking
  // actions.
  if (castsSpells) movingThink.push_back(a.UseSpell);
  const Actions sweeps{a.Sweep, a.SweepBelow, a.SweepForward, a.TrajectorySweep};

  StateGraph graph;
  // The controllers set Playing, BypassReflexDelay and Reset through the same literal strings, so
  // a rename here must be made there too.
  graph.Parameters = {{"Playing", Kind::Bool}, {"BypassReflexDelay", Kind::Bool},
                      {"Next", Kind::Trigger}, {"Pendulum", Kind::Trigger},
                      {"Bats", Kind::Trigger}, {"Reset", Kind::Trigger}};
  StateGraph::Layer layer;
  // Reset leads to Idle from any state, so the code that restarts a bot need not know which state
  // is active.
  layer.FromAnyState = {On("Reset", "Idle")};
  layer.States.push_back({.Name = "Idle",
                          .Behaviour = std::make_unique<IdleState>(),
                          .Transitions = {On("Next", "Moving")}});
  layer.States.push_back(
      {.Name = "Moving",
       .Behaviour = std::make_unique<MovingState>(Actions{a.BasicSwing}, std::move(movingThink)),
       .Transitions = {On("Bats", "AvoidBats"), On("Pendulum", "AvoidPendulum")}});
  layer.States.push_back({.Name = "AvoidPendulum",
                          .Behaviour = std::make_unique<AvoidPendulumState>(
                              Actions{a.PendulumTracking, a.PendulumSwing}, sweeps),
                          .Transitions = {On("Bats", "AvoidBats"), On("Next", "Moving")}});
  // Bats can interrupt the avoidance of a pendulum, but not the reverse: this state has no
  // Pendulum transition and leaves only on Next or Reset.
  layer.States.push_back({.Name = "AvoidBats",
                          .Behaviour = std::make_unique<AvoidBatsState>(
                              Actions{a.BatTracking, a.BatAvoidSwing}, Actions{a.SweepBelow}),
                          .Transitions = {On("Next", "Moving")}});
  // The states own their behaviours through unique pointers, so the layer has to be moved, not
  // copied.
  graph.Layers.push_back(std::move(layer));
  return graph;
}

}  // namespace

StateGraph Make(std::string_view name) {
  if (name == TestStateMachine) return MakeGraph(true);
  if (name == CampaignStateMachine) return MakeGraph(false);
  engine::ReportFault("No bot state machine '{}'", name);
  return {};
}

}  // namespace zubo::ZuBoAI::BotGraphs
