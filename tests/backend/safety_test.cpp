/*
 * Puts the backend through garbage messages, a failing commit, damaged files, a killed process and
 * a flood, and checks what is left of the accounts. Several tests encode a stored account before
 * the trouble and compare the encoding afterwards, so a change to any encoded field shows. Files
 * are replaced only after StopBackend(), and a new StartBackend() then reads them. The last two
 * tests hand the same data directory to a separate backend process, and start the fixture's own
 * backend again afterwards to see what was stored.
 */
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "backend/test_peer.h"
#include "engine/scene/frame_loop.h"
#include "engine/storage/files.h"
#include "models/economy/prizes.h"
#include "models/messages/campaign_messages.h"
#include "support/backend_process.h"
#include "support/equipment_named.h"

namespace zubo::backend {
namespace {

using namespace std::chrono_literals;
using engine::ReadFile;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SafetyTest : public PeerTest {
 protected:
  // Every type of the game server but the authentication, with bodies of all sorts.
  static void Bombard(TestPeer& peer, int bodiesPerType) {
    // The fixed seed gives the same bodies in each run, so that a failure can be repeated.
    engine::Random random(7);
    // Runs over the numbers, not over a list of operations, so gaps are sent as well; an operation
    // numbered above KickedEvent would not be covered.
    for (std::uint16_t type = Ops::Authentication + 1; type <= Ops::KickedEvent; ++type) {
      for (int count = 0; count < bodiesPerType; ++count) {
        TestPeer::Bytes body(random.Range(0, 3 * count + 1));
        // The bound on the length grows with the count, from 1 for the first body to 46 for the
        // sixteenth. Even counts draw from the whole byte range, odd ones from small numbers,
        // which can pass for short lengths, flags or enum values where random bytes seldom do.
        const int most = count % 2 == 0 ? 256 : 12;
        for (std::uint8_t& byte : body) byte = static_cast<std::uint8_t>(random.Range(0, most));
        peer.Post(type, body);
      }
      peer.Wait();
    }
  }

  // Opens a connection of its own, so it works beside a running backend as well as on the file of
  // a stopped one. An SQL error fails the test but does not end it, and the connection is closed
  // either way.
  static void Execute(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  // The clock stands still meanwhile, so that a slow machine trips no time-out.
  static bool WaitUntil(const std::function<bool()>& condition) {
    // The condition comes first, so one that already holds costs no sleep. Otherwise it gets
    // 20'000 passes of at least 1 ms, about 20 s or more, each with a frame for the client's
    // network.
    for (int tries = 0; tries < 20'000 && !condition(); ++tries) {
      std::this_thread::sleep_for(1ms);
      engine::FrameLoop::RunFrame();
    }
    // Asked again because the loop also ends when the tries run out. A condition is thus evaluated
    // once more after it has held, and must not use up what it looks for.
    return condition();
  }

  // Copied out of the options while the fixture is constructed, so the base class must have a
  // backend by then; the path stays usable while the backend is stopped.
  const std::filesystem::path _file = Backend().GetOptions().DataDir / "accounts.db";
};

TEST_F(SafetyTest, NothingIsDoneForAPeerThatHasNotAuthenticated) {
  TestPeer& peer = NewPlayer();
  // The player exists and has a stored account to compare, but this new connection has not
  // authenticated yet.
  peer.Connect(peer.Login.ConnectionInfo);
  const auto before = Encode(Stored(peer));
  peer.SendBytes(Ops::Authentication, {0xff});
  // The answer proves that the connection works, so the empty inbox below means that the other
  // messages were ignored, not lost.
  EXPECT_EQ(peer.Take<OperationResponse<BasicEvent>>(Ops::Authentication).Result, OpResult::Fail);

  Bombard(peer, 3);
  EXPECT_TRUE(peer.Inbox.empty());
  EXPECT_EQ(Encode(Stored(peer)), before);
}

TEST_F(SafetyTest, MalformedMessagesHarmNobody) {
  // A random body may happen to be a valid debug request, and those may change accounts.
  Backend().Settings().AllowsTesterOperations = false;
  TestPeer& bystander = NewPlayer("bystander");
  const auto before = Encode(Stored(bystander));
  TestPeer& vandal = NewPlayer("vandal");

  Bombard(vandal, 16);
  EXPECT_EQ(Encode(Stored(bystander)), before);
  EXPECT_EQ(bystander.Ask(Ops::ClaimHourlyReward).Result, OpResult::Success);
  // Some bodies may have been valid requests that changed the vandal's own account, so only its
  // login is checked, not its content.
  LogInAgain(vandal);
}

TEST_F(SafetyTest, AChangeThatCannotBeCommittedIsReportedAndLeavesNoTrace) {
  TestPeer& peer = NewPlayer();
  const auto before = Encode(Stored(peer));
  // FAIL stops the insert but, unlike ROLLBACK, leaves the transaction open with its earlier
  // writes; undoing those is up to the backend.
  Execute(_file,
          "CREATE TRIGGER full BEFORE INSERT ON scores BEGIN SELECT RAISE(FAIL, 'full'); END");

  EXPECT_EQ(peer.Ask(Ops::DebugUpdatePlayerLevel, ByteRequest{9}).Result, OpResult::DatabaseError);
  EXPECT_THAT(TakeFaults(), testing::ElementsAre("full"));
  // An event about the new level would tell the client of something that was never stored.
  EXPECT_FALSE(peer.Has(Ops::OfferActivated));
  EXPECT_EQ(Encode(Stored(peer)), before);

  Execute(_file, "DROP TRIGGER full");
  // The same request succeeds once the trigger is gone, so the session has survived the error and
  // the request itself was not the cause.
  EXPECT_EQ(peer.Ask(Ops::DebugUpdatePlayerLevel, ByteRequest{9}).Result, OpResult::Success);
}

TEST_F(SafetyTest, AnUnusableDatabaseIsRefusedInOneLineAndLeftAlone) {
  NewPlayer();
  StopBackend();
  const std::string sound = ReadFile(_file).value();
  // SQLite leaves user_version to the application. The file stays intact and only claims a version
  // that this backend does not know; the copy in sound was taken before.
  Execute(_file, "PRAGMA user_version = 99");
  const std::string newer = ReadFile(_file).value();
  // Overwrites bytes 4096 to 8191 and keeps the length and SQLite's header at the start, so a look
  // at the header alone would not find the damage.
  const std::string scribbled = std::string(sound).replace(4096, 4096, 4096, 'x');

  // Only a damaged file is worth moving away: that loses every account in it.
  const auto advice = [](bool isDamaged) {
    const auto moveAway = HasSubstr("move it away");
    return isDamaged ? testing::Matcher<std::string>(moveAway)
                     : testing::AllOf(testing::Not(moveAway), HasSubstr("still there"));
  };
  const std::pair<std::string, bool> files[] = {{std::string(200, 'x'), true},
                                                {sound.substr(0, sound.size() / 2), true},
                                                {scribbled, true},
                                                {newer, false}};
  for (const auto& [bytes, isDamaged] : files) {
    engine::WriteFileAtomically(_file, bytes);
    EXPECT_THAT([this] { StartBackend(); },
                ThrowsMessage<std::runtime_error>(testing::AllOf(
                    HasSubstr(_file.string()), testing::Not(HasSubstr("\n")), advice(isDamaged))));
    // EXPECT_TRUE instead of EXPECT_EQ, which would print both files on a mismatch.
    EXPECT_TRUE(ReadFile(_file) == bytes);
  }
}

TEST_F(SafetyTest, TheSettingsFileHoldsOverTheOptions) {
  const auto file = _file.parent_path() / "settings.json";
  StopBackend();
  // A text in place of the boolean must stop the start, not fall back silently to the option.
  engine::WriteFileAtomically(file, R"({"AllowsTesterOperations": "no"})");
  EXPECT_THAT([this] { StartBackend(); },
              ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
  engine::WriteFileAtomically(file, R"({"AllowsTesterOperations": false})");
  StartBackend();

  TestPeer& peer = NewPlayer();
  const auto before = Encode(Stored(peer));
  for (const auto type : {Ops::DebugUpdateCampaignProgresses, Ops::DebugDeleteAccount,
                          Ops::DebugUpdatePlayerLevel, Ops::DebugResetDailyReward}) {
    EXPECT_EQ(peer.Ask(type, ByteRequest{9}).Result, OpResult::Fail) << type;
  }
  EXPECT_EQ(peer.Ask(Ops::DebugUpdateResource, Resource{}).Result, OpResult::Fail);
  // These two are sent without asking for a result, so their refusal shows only in the missing
  // messages and the unchanged account.
  peer.Send(Ops::DebugCompleteTutorial, BasicRequest{});
  Reward cards;
  cards.SpellCards.Add(SpellId::IceEpic, 3);
  cards.Equipments = {EquipmentNamed("AztecBack")};
  peer.Send(Ops::DebugGiveItems, cards);
  EXPECT_FALSE(peer.Has(Ops::DebugCompleteTutorial));
  EXPECT_FALSE(peer.Has(Ops::ClaimUnclaimedReward));
  EXPECT_EQ(Encode(Stored(peer)), before);
}

TEST_F(SafetyTest, AKilledBackendHasLostNothingThatItAcknowledged) {
  const LoginResponse login = NewPlayer().Login;
  StopBackend();

  constexpr std::uint8_t StageCount = 5;
  TestPeer peer("device", [this] { RunFrames(); });
  {
    const zubo::BackendProcess process(_file.parent_path());
    peer.Connect(login.ConnectionInfo);
    // The process needs time to start listening, so the connection is not there at once.
    ASSERT_TRUE(WaitUntil([&] { return peer.IsConnected(); }));
    peer.Send(Ops::Authentication, AuthenticationRequest{login.Token});
    for (std::uint8_t stage = 1; stage <= StageCount; ++stage) {
      peer.Send(Ops::DecreaseEnergy, ByteRequest{1});
      peer.Send(Ops::CampaignLevelFinish, FinishCampaignLevelRequest{stage, 30});
    }
    // Only what was answered counts as acknowledged, so all five answers must be in before the
    // process ends with this scope.
    ASSERT_TRUE(WaitUntil([&] { return peer.Count(Ops::CampaignLevelFinish) == StageCount; }));
  }

  StartBackend();
  // Finishing a stage opens the next: after stage 5 the highest level is 6. The default device
  // finds the account from the start of the test.
  EXPECT_EQ(NewPlayer().Session.AccountInfo.MaxAchievedLevel(), StageCount + 1);
}

// The real backend, on its own thread and with its real commits, while one client sends as fast as
// it can requests that each change its account.
TEST_F(SafetyTest, OneClientsFloodHoldsUpNoOtherPlayer) {
  TestPeer& flooding = NewPlayer("flooder");
  const LoginResponse floodLogin = flooding.Login;
  const Account floodBefore = Stored(flooding);
  TestPeer& player = NewPlayer("player");
  const LoginResponse playerLogin = player.Login;
  const Account playerBefore = Stored(player);
  StopBackend();

  constexpr int FloodSize = 40'000;
  constexpr auto LongestFlood = 20s;
  TestPeer flooder("flooder", [] {});
  // Nothing from the earlier session may pass for an answer of the new process.
  player.Inbox.clear();
  std::vector<std::chrono::steady_clock::duration> waits;
  std::chrono::steady_clock::time_point start;
  {
    const zubo::BackendProcess process(_file.parent_path());
    for (auto [peer, login] : {std::pair{&flooder, floodLogin}, std::pair{&player, playerLogin}}) {
      peer->Connect(login.ConnectionInfo);
      ASSERT_TRUE(WaitUntil([peer] { return peer->IsConnected(); }));
      peer->Post(Ops::Authentication, Encode(AuthenticationRequest{login.Token}));
      ASSERT_TRUE(WaitUntil([peer] { return peer->Has(Ops::Authentication); }));
    }

    start = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> asked;
    // Until the backend has answered the whole flood.
    for (int sent = 0, answered = 0;
         answered < FloodSize && std::chrono::steady_clock::now() - start < LongestFlood;) {
      // Sends 100 requests a frame, of which those numbered 0 and 50 claim the reward: 800 claims
      // in the whole flood. Once all are sent, the loop only collects answers.
      for (const int end = std::min(sent + 100, FloodSize); sent < end; ++sent) {
        if (sent % 50 == 0) {
          flooder.Post(Ops::ClaimHourlyReward, Encode(BasicRequest{}));
        } else {
          flooder.Post(Ops::SetMainHand, Encode(BoolRequest{sent % 2 == 0}));
        }
      }
      // The player has one request under way at a time; asked marks it and holds its starting
      // time. The value alternates with the number of answers, so that each request is a real
      // change.
      if (!asked) {
        player.Post(Ops::SetMainHand, Encode(BoolRequest{waits.size() % 2 == 0}));
        asked = std::chrono::steady_clock::now();
      }
      engine::FrameLoop::RunFrame();
      if (player.Has(Ops::SetMainHand)) {
        waits.push_back(std::chrono::steady_clock::now() - *asked);
        player.Inbox.clear();
        asked.reset();
      }
      answered += static_cast<int>(flooder.Inbox.size());
      flooder.Inbox.clear();
    }
    // The flood may end with the player's last request still open. It must be answered too, though
    // its wait is not counted.
    ASSERT_TRUE(WaitUntil([&] { return !asked || player.Has(Ops::SetMainHand); }));
  }

  std::ranges::sort(waits);
  const auto flood = std::chrono::steady_clock::now() - start;
  // With 100 waits the index below is 99, the longest one; from 101 on, the 99th percentile leaves
  // out at least one outlier.
  ASSERT_GE(waits.size(), 100U) << "answers in " << flood / 1ms << " ms of flood, the last after "
                                << waits.back() / 1ms << " ms";
  RecordProperty("answers", static_cast<int>(waits.size()));
  RecordProperty("p99_ms", static_cast<int>(waits[waits.size() * 99 / 100] / 1ms));
  RecordProperty("longest_ms", static_cast<int>(waits.back() / 1ms));
  RecordProperty("flood_ms", static_cast<int>(flood / 1ms));
  EXPECT_LT(waits[waits.size() * 99 / 100], 100ms)
      << "the longest of " << waits.size() << " waits was " << waits.back() / 1ms << " ms";
  StartBackend();
  // However many of the 800 claims were answered, one hour's reward is the most they may have
  // paid.
  const std::uint32_t oneReward =
      CalculateHourlyReward(floodBefore.Profile.Level, Config().HourlyRewardConstant);
  EXPECT_LE(Stored(flooding).Info.Resource.Currency.Soft,
            floodBefore.Info.Resource.Currency.Soft + oneReward);
  // Only the resources are compared, since the player's own requests have set the main hand.
  EXPECT_EQ(Encode(Stored(player).Info.Resource), Encode(playerBefore.Info.Resource));
}

}  // namespace
}  // namespace zubo::backend
