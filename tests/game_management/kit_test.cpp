/*
 * Tests the kit's helpers without a backend: its log, keyed coroutines and delays, the watch on
 * the connection, and the reading of formats, times, JSON and stored maps. The timed tests share
 * one method: callbacks append words to _notes while RunSeconds or RunFrames moves time on, and
 * the order of the notes is then compared.
 */
#include "engine/device/device.h"
#include "game_management/client/tol_gm_player_properties.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/utils/ad_format.h"
#include "game_management/utils/date_time_extensions.h"
#include "game_management/utils/internet_connection_controller.h"
#include "game_management/utils/json_value.h"
#include "game_management/utils/serializable_dictionary.h"
#include "game_management/utils/singleton_behaviour.h"
#include "support/engine_test.h"

namespace TollikGM {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class KitTest : public EngineTest {
 protected:
  Action Note(std::string text) {
    return [this, text] { _notes.push_back(text); };
  }

  // Starts a wait under the one shared key. When the wait runs out, the note comes first and the
  // end callback second, so a finished one leaves "x" and "x ended", while a replaced one leaves
  // just "x stopped".
  void Start(const std::string& name, float seconds, bool overrideIfExists) {
    CoroutineController::StartCoroutine(
        CoroutineController::Wait(seconds, Note(name)), "key", overrideIfExists,
        [this, name](bool isStopped) {
          _notes.push_back(name + (isStopped ? " stopped" : " ended"));
        });
  }

  std::vector<std::string> _notes;
};

TEST_F(KitTest, TheLogIsSilentUntilSwitchedOnAndThenSendsDebugLinesToWarnings) {
  const TolLog client("TolGm", DebugLevels::Debug);
  const TolLog watcher("InternetConnectionController", DebugLevels::Warning);
  const TolLog nameless("", DebugLevels::Special);
  const auto writeAll = [&] {
    client.Debug("Initialization is started");
    client.Info("Ping started", "Initialize");
    watcher.Info("too small");
    watcher.Warning("Ping failed.");
    watcher.Error("Ping failed.", "PingRoutine");
    nameless.Error("too small");
    nameless.ShowLog("shown", DebugLevels::Exception, "Why");
  };
  // Taking a channel's lines empties it, so the later checks see what writeAll wrote and nothing
  // from the setup.
  for (const auto channel : {LogChannel::Plain, LogChannel::Warning, LogChannel::Error}) {
    TakeLog(channel);
  }
  writeAll();
  EXPECT_THAT(WholeLog(), Not(HasSubstr("Ping")));

  TolLog::IsDebugModeOn = true;
  writeAll();
  // Debug lines go to the warning channel with a [DEBUG] mark. A line below its log's level is
  // dropped: watcher passes Warning and Error but not Info, and the log at Special drops an Error
  // but shows an Exception.
  EXPECT_THAT(TakeLog(LogChannel::Warning),
              ElementsAre("[DEBUG] [TolGm] : Initialization is started",
                          "[InternetConnectionController] : Ping failed."));
  EXPECT_THAT(TakeLog(LogChannel::Plain), ElementsAre("[TolGm] [Initialize]: Ping started"));
  EXPECT_THAT(TakeLog(LogChannel::Error),
              ElementsAre("[InternetConnectionController] [PingRoutine]: Ping failed."));
  EXPECT_THAT(TakeLog(LogChannel::Exception), ElementsAre("[Why]: shown"));
}

TEST_F(KitTest, AKeyRefusesOrReplacesAndAStopIsHeardWhenTheWaitRunsOut) {
  Start("first", 10, false);
  Start("refused", 1, false);
  RunSeconds(5);
  // Replaces "first" at second 5, but that one hears of it when its own wait runs out at second
  // 10. Its late end must not free the key, which "second" holds until second 15.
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
  CoroutineController::DoAfterGivenTime(1, Forever, Note("keyed"), "key");
  CoroutineController::DoAfterGivenTime(1, Forever, Note("plain"));
  // With a time scale of 0 this delay does not fall due, as it counts game time; the other two
  // count real time.
  CoroutineController::DoAfterGivenTime(1, Forever, Note("game time"), {}, false, false);
  ASSERT_TRUE(RunUntil([this] { return !_notes.empty(); }));
  EXPECT_THAT(_notes, ElementsAre("plain"));
  RunFrames();
  EXPECT_THAT(_notes, ElementsAre("plain", "keyed"));
  RunSeconds(2);
  EXPECT_EQ(_notes.size(), 2);
}

// A delay that touches its caller names an owner, keyed or not, and ends with it.
TEST_F(KitTest, ADelayEndsWithItsOwner) {
  Object& screen = Object::Create("Screen");
  CoroutineController::DoAfterGivenTime(1, &screen, Note("keyed"), "owned");
  CoroutineController::DoAfterFixedUpdate(&screen, Note("next step"));
  CoroutineController::DoAfterFixedUpdate(Forever, Note("kept"));
  screen.DestroyNow();
  RunSeconds(2);
  EXPECT_THAT(_notes, ElementsAre("kept"));
}

// Tells at compile time whether a callback may be delayed without naming an owner. A function
// pointer or a lambda without captures holds nothing that could dangle. A capturing lambda, or an
// Action, which may hide captures, has to come with an owner or Forever.
template <class Callback>
concept CanDelay =
    requires(Callback callback) { CoroutineController::DoAfterGivenTime(1, callback); };
static_assert(CanDelay<void (*)()> && CanDelay<decltype([] {})>);
static_assert(!CanDelay<Action> && !CanDelay<decltype([x = 0] { (void)x; })>);

struct Owner : Trackable {
  Routine Linger() { co_await Seconds(100); }
};

TEST_F(KitTest, TheKeyOfARoutineWhoseOwnerIsGoneIsFreeAgain) {
  auto owner = std::make_unique<Owner>();
  // Linger waits for 100 seconds, so the key is still taken when its owner goes. The Start below
  // does not override, so it would be refused if the key were not freed with the owner.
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
      Forever, [this](bool isOnline) { _notes.emplace_back(isOnline ? "online" : "offline"); });
  InternetConnectionController::ConnectionSourceChanged.Subscribe(Forever, [this](bool wasOnline) {
    _notes.emplace_back(wasOnline ? "from online" : "from offline");
  });
  InternetConnectionController::DoAfterConnectionAvailable(Note("action"));
  // The first reading changes nothing. The local network gives "from offline", "online" and the
  // action. The move to the carrier gives "from online" alone, as the source changes but the
  // status does not. The loss gives "from online" and "offline", and the return "from offline" and
  // "online", with no second action.
  for (const auto reading : {NotReachable, ViaLocalNetwork, ViaCarrier, NotReachable, ViaCarrier}) {
    Device::Overrides().Reachability = reading;
    InternetConnectionController::Initialize();
    RunSeconds(1.1);
  }
  EXPECT_THAT(_notes, ElementsAre("from offline", "online", "action", "from online", "from online",
                                  "offline", "from offline", "online"));
}

TEST_F(KitTest, APingMustBeAnsweredInTime) {
  std::vector<bool> outcomes;
  // A limit of -1 stands for the default, which by these cases lies between 40 and 150 ms. The
  // last answer would take an hour, and the callback must still hear false in time.
  const std::pair<TimeSpan, int> cases[] = {{40ms, -1}, {150ms, -1}, {150ms, 200}, {1h, -1}};
  for (const auto& [roundTrip, timeOut] : cases) {
    Device::Overrides().PingTime = roundTrip;
    InternetConnectionController::PingGoogle([&](bool isOk) { outcomes.push_back(isOk); }, timeOut);
    RunSeconds(0.2);
  }
  EXPECT_THAT(outcomes, ElementsAre(true, false, true, false));
}

TEST_F(KitTest, FormatsAreFoundByCaseSensitivePartsAndTimestampsByTheirWidth) {
  using enum AdFormat;
  // "rewarded_banner" holds two known parts and becomes Banner, so that part outranks "rewarded".
  const std::pair<std::string_view, AdFormat> formats[] = {{"rewarded_banner", Banner},
                                                           {"Banner", None},
                                                           {"video_interstitial", Interstitial},
                                                           {"rewarded", RewardedVideo},
                                                           {"native", None}};
  for (const auto& [text, format] : formats) {
    EXPECT_EQ(AdFormatExtensions::ToAdFormat(text), format) << text;
  }
  using DateTimeExtensions::FromUnixTimestamp;
  EXPECT_EQ(FromUnixTimestamp(0), DateTime::MinValue());
  EXPECT_EQ(FromUnixTimestamp(int64_t{-5}), DateTime::MinValue());
  // The argument's type picks the unit: an int64_t counts milliseconds and an int seconds, so 1000
  // is one second here and 1000 seconds in the next line.
  EXPECT_EQ(FromUnixTimestamp(int64_t{1000}), DateTime::UnixEpoch() + 1s);
  EXPECT_EQ(FromUnixTimestamp(1000), DateTime::UnixEpoch() + 1000s);
}

TEST_F(KitTest, ADictionaryIsRestoredOnlyFromArraysThatMatch) {
  SerializableDictionary<std::string, int> map;
  map.Deserialize(R"({"m_keys": ["b", "a", "b"], "m_values": [1, 2, 3]})");
  // Two keys with one value, and then a text that is not JSON, must leave the map as the first
  // call filled it. There the repeated "b" kept its first place and took its last value, 3.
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
  // The newcomer's whole object is destroyed, not just the component. Its handle then reads as
  // empty, and Instance still gives the first.
  second->Add<Single>();
  RunFrames();
  EXPECT_EQ(Single::Instance(), first.Get());
  EXPECT_EQ(first->Awakenings, 1);
  EXPECT_FALSE(second);
}

TEST_F(KitTest, APlayerPropertyTakesOnlyItsOwnType) {
  // Here available holds the properties that exist, with their types, and current those set for
  // the player. So age reads 30 and not 1, and vip has no value until it is set, although
  // available lists "True" for it.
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
// An answer may nest no deeper than writing it can take, and a long one costs no more than its
// length: a list of 200,000 objects is read at once.
TEST_F(KitTest, AnAnswerIsReadInTimeAndOnlyToADepthThatCanBeWritten) {
  std::string list = "[";
  for (int i = 0; i < 200'000; ++i) list += R"({"a": 1},)";
  list.back() = ']';
  const auto parsed = TollikUtils::JsonValue::Parse(list);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Items().size(), 200'000);

  // The limit lies from 60 to 64 levels: 60 are read and 65 refused.
  EXPECT_TRUE(TollikUtils::JsonValue::Parse(std::string(60, '[') + std::string(60, ']')));
  EXPECT_FALSE(TollikUtils::JsonValue::Parse(std::string(65, '[') + std::string(65, ']')));
}

}  // namespace TollikGM
