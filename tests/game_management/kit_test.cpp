#include "engine/device/device.h"
#include "game_management/client/tol_gm_player_properties.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/utils/internet_connection_controller.h"
#include "game_management/utils/serializable_dictionary.h"
#include "game_management/utils/singleton_behaviour.h"
#include "support/engine_test.h"

namespace TollikGM {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KitTest : public EngineTest {
 protected:
  Action Note(std::string text) {
    return [this, text] { _notes.push_back(text); };
  }

  void Start(const std::string& name, float seconds, bool overrideIfExists) {
    CoroutineController::StartCoroutine(
        CoroutineController::Wait(seconds, Note(name)), "key", overrideIfExists,
        [this, name](bool isStopped) {
          _notes.push_back(name + (isStopped ? " stopped" : " ended"));
        });
  }

  std::vector<std::string> _notes;
};

TEST_F(KitTest, AKeyRefusesOrReplacesAndAStopIsHeardWhenTheWaitRunsOut) {
  Start("first", 10, false);
  Start("refused", 1, false);
  RunSeconds(5);
  Start("second", 10, true);
  RunSeconds(4.9);
  EXPECT_THAT(_notes, IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(_notes, ElementsAre("first stopped"));
  EXPECT_TRUE(CoroutineController::IsCoroutineRunning("key"));
  RunSeconds(5);
  EXPECT_THAT(_notes, ElementsAre("first stopped", "second", "second ended"));
  EXPECT_FALSE(CoroutineController::IsCoroutineRunning("key"));
}

TEST_F(KitTest, AKeyedDelayIsAFrameLaterAndOnlyRealTimeRunsInAPause) {
  Time::SetScale(0);
  CoroutineController::DoAfterGivenTime(1, Note("keyed"), "key");
  CoroutineController::DoAfterGivenTime(1, Note("plain"));
  CoroutineController::DoAfterGivenTime(1, Note("game time"), {}, false, false);
  ASSERT_TRUE(RunUntil([this] { return !_notes.empty(); }));
  EXPECT_THAT(_notes, ElementsAre("plain"));
  RunFrames();
  EXPECT_THAT(_notes, ElementsAre("plain", "keyed"));
  RunSeconds(2);
  EXPECT_EQ(_notes.size(), 2);
}

struct Owner : Trackable {
  Routine Linger() { co_await Seconds(100); }
};

TEST_F(KitTest, TheKeyOfARoutineWhoseOwnerIsGoneIsFreeAgain) {
  auto owner = std::make_unique<Owner>();
  CoroutineController::StartCoroutine(owner->Linger(), "key");
  RunFrames(2);
  owner.reset();
  Start("next", 0, false);
  RunFrames(3);
  EXPECT_THAT(_notes, ElementsAre("next", "next ended"));
}

TEST_F(KitTest, AnActionWaitsForTheConnectionAndRunsOnce) {
  using enum NetworkReachability;
  InternetConnectionController::StatusChanged.Subscribe(
      [this](bool isOnline) { _notes.emplace_back(isOnline ? "online" : "offline"); });
  InternetConnectionController::DoAfterConnectionAvailable(Note("action"));
  for (const auto reading : {NotReachable, ViaLocalNetwork, ViaCarrier, NotReachable, ViaCarrier}) {
    Device::Overrides().Reachability = reading;
    InternetConnectionController::Initialize();
    RunSeconds(1.1);
  }
  EXPECT_THAT(_notes, ElementsAre("online", "action", "offline", "online"));
}

TEST_F(KitTest, APingMustBeAnsweredInTime) {
  std::vector<bool> outcomes;
  const std::pair<TimeSpan, int> cases[] = {{40ms, -1}, {150ms, -1}, {150ms, 200}, {1h, -1}};
  for (const auto& [roundTrip, timeOut] : cases) {
    Device::Overrides().PingTime = roundTrip;
    InternetConnectionController::PingGoogle([&](bool isOk) { outcomes.push_back(isOk); }, timeOut);
    RunSeconds(0.2);
  }
  EXPECT_THAT(outcomes, ElementsAre(true, false, true, false));
}

TEST_F(KitTest, ADictionaryIsRestoredOnlyFromArraysThatMatch) {
  SerializableDictionary<std::string, int> map;
  map.Deserialize(R"({"m_keys": ["b", "a", "b"], "m_values": [1, 2, 3]})");
  map.Deserialize(R"({"m_keys": ["x", "y"], "m_values": [1]})");
  map.Deserialize("damaged");
  EXPECT_EQ(map.Serialize(), R"({"m_keys":["b","a"],"m_values":[3,2]})");
}

struct Single : SingletonBehaviour<Single> {
  void OnAwake() override { ++Awakenings; }
  int Awakenings = 0;
};

TEST_F(KitTest, ASecondSingletonTakesItsObjectWithIt) {
  EXPECT_EQ(Single::Instance(), nullptr);
  EXPECT_THAT(TakeLog(LogChannel::Warning), ElementsAre(testing::HasSubstr("::Single is needed")));
  const Handle first = Object::Create("first").Add<Single>();
  const Handle second = Object::Create("second");
  second->Add<Single>();
  RunFrames();
  EXPECT_EQ(Single::Instance(), first.Get());
  EXPECT_EQ(first->Awakenings, 1);
  EXPECT_FALSE(second);
}

TEST_F(KitTest, APlayerPropertyTakesOnlyItsOwnType) {
  const std::vector<TolGmPlayerProperty> available = {{1, "vip", "True", "boolean"},
                                                      {2, "age", "1", "int"}};
  const std::vector<TolGmPlayerProperty> current = {{2, "age", "30", "int"}};
  TolGmPlayerProperties properties;
  properties.CopyFrom(available, current);
  EXPECT_EQ(properties.TryGetPlayerProperty<int>("age"), 30);
  EXPECT_EQ(properties.TryGetPlayerProperty<bool>("vip"), std::nullopt);
  EXPECT_FALSE(properties.TrySetPlayerProperty("vip", 1));
  EXPECT_FALSE(properties.TrySetPlayerProperty("unknown", 1));
  EXPECT_TRUE(properties.TrySetPlayerProperty("vip", true));
  EXPECT_EQ(properties.TryGetPlayerProperty<std::string>("vip"), "True");
}

}  // namespace
}  // namespace TollikGM
