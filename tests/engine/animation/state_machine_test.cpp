#include "engine/animation/state_machine.h"

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Teller final : public StateBehaviour {
 public:
  Teller(std::string name, std::vector<std::string>& told) : _name(std::move(name)), _told(told) {}

  void OnEnter(StateMachine& /*machine*/) override { _told.push_back("enter " + _name); }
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
  EXPECT_NEAR(_machine.NormalizedTime(1), 0.5, 0.02);
  _machine.SetEnabled(true);
  RunFrames();
  EXPECT_EQ(_machine.StateName(0), "Run");
}

TEST_F(StateMachineTest, AnUnknownParameterIsAFault) {
  _machine.SetTrigger("Nxet");
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("Nxet")));
}

}  // namespace
}  // namespace engine
