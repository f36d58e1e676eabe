/*
 * Drives a TransportClient and a TransportServer against each other under simulated loss, delay
 * and outages. The server loop is attached to Network, so both ends advance as the test runs
 * frames; two tests detach it and give it a thread of its own instead. The server echoes what it
 * gets, and the fixture's handlers collect echoes and link events for the tests to compare.
 */
#include "engine/net/network.h"
#include "engine/net/server_loop.h"
#include "engine/net/transport_client.h"
#include "engine/net/transport_server.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Bytes = std::vector<uint8_t>;

constexpr int16_t Echo = 400;
constexpr int16_t Other = 401;
constexpr int16_t Connect = TransportMessage::Connect;
constexpr int16_t Disconnect = TransportMessage::Disconnect;

// Reading moves the reader on, so a second call on the same message would give an empty body.
Bytes BodyOf(NetworkMessage& message) {
  Bytes body;
  while (message.Reader.Remaining() > 0) body.push_back(message.Reader.Read<uint8_t>());
  return body;
}

class TransportTest : public EngineTest {
 protected:
  TransportTest() {
    Network::Attach(_loop);
    _server.RegisterHandler(Echo, [this](NetworkMessage& message) {
      _server.Send(message.Sender, Echo, BodyOf(message));
    });
    _client->RegisterHandler(Echo, [this](auto& message) { _echoes.push_back(BodyOf(message)); });
    // Link events reach handlers by the same route as ordinary messages, so one loop can record
    // them on both sides. The server's handler also notes the sender, which is how `_clientId`
    // gets its value; until then it is 0.
    for (const int16_t type : {Connect, Disconnect, TransportMessage::Error}) {
      _client->RegisterHandler(type,
                               [this](auto& message) { _clientNews.push_back(message.Type); });
      _server.RegisterHandler(type, [this](NetworkMessage& message) {
        _serverNews.push_back(message.Type);
        _clientId = message.Sender;
      });
    }
  }

  // A failed ASSERT leaves just this helper, not the test that called it.
  void ConnectClient() {
    _client->Connect("localhost", _server.Port());
    ASSERT_TRUE(RunUntil([this] { return _client->IsConnected(); }));
  }

  ServerLoop _loop;
  // The server is built on `_loop`, so it has to be declared after it, which also means that it is
  // destroyed before it.
  TransportServer _server{_loop};
  std::unique_ptr<TransportClient> _client = std::make_unique<TransportClient>();
  ConnectionId _clientId = 0;
  std::vector<int16_t> _clientNews;
  std::vector<int16_t> _serverNews;
  std::vector<Bytes> _echoes;
};

TEST_F(TransportTest, EveryRequestIsAnsweredInTheNextFrameAndNeverInsideTheSend) {
  EXPECT_LT(_server.Port(), 32768);
  EXPECT_FALSE(_client->Send(Echo, {}));
  ConnectClient();
  for (uint8_t i = 0; i < 200; ++i) {
    // The remainder takes the rounds through channels 0 to 3 in turn. Swapping `_echoes` for an
    // empty list each time makes a late or doubled echo fail the following round.
    ASSERT_TRUE(_client->Send(Echo, Bytes{i}, static_cast<Channel>(i % 4)));
    ASSERT_THAT(_echoes, IsEmpty());
    RunFrames();
    ASSERT_THAT(std::exchange(_echoes, {}), ElementsAre(Bytes{i}));
  }
}

TEST_F(TransportTest, ReliableMessagesArriveWholeAndInOrderThroughLoss) {
  Network::Conditions().Loss = 0.1f;
  ConnectClient();
  std::vector<Bytes> sent;
  for (const size_t size : {0, 1, 70'000, 1400, 3, 35'000, 70'000, 2}) {
    Bytes& body = sent.emplace_back(size);
    // The multiplier alone would repeat every 256 bytes, since 256 * 31 is a multiple of 256.
    // Adding i / 251 breaks that: in the third body, byte 0 is 3 and byte 256 is 4. The count of
    // bodies so far makes the two neighbouring 70,000-byte messages, and others of equal size,
    // differ, so swapped messages or misplaced pieces show.
    for (size_t i = 0; i < size; ++i)
      body[i] = static_cast<uint8_t>(i * 31 + i / 251 + sent.size());
    _client->Send(Echo, body, Channel::AllCostDelivery);
  }
  ASSERT_TRUE(RunUntil([&] { return _echoes.size() == sent.size(); }));
  EXPECT_TRUE(_echoes == sent);

  _echoes.clear();
  // A tenth of these should be lost and not sent again, so fewer than 50 echoes must come back.
  // The lower bound leaves wide room for chance.
  for (int i = 0; i < 50; ++i) _client->Send(Echo, {}, Channel::UnreliableSequenced);
  RunFrames();
  EXPECT_THAT(_echoes.size(), testing::AllOf(testing::Gt(25), testing::Lt(50)));
}

TEST_F(TransportTest, OnlyTheNewestUnsentStateUpdateGoesOut) {
  ConnectClient();
  // All three are sent before a frame runs, so each replaces the one still waiting. The server
  // echoes whatever reaches it, so a single echo proves that 1 and 2 never left.
  for (const uint8_t state : {1, 2, 3}) _client->Send(Echo, Bytes{state}, Channel::StateUpdate);
  RunFrames(2);
  EXPECT_THAT(_echoes, ElementsAre(Bytes{3}));
}

TEST_F(TransportTest, AnIdleLinkLastsAndACutOneIsReportedAtBothEndsWithinSixSeconds) {
  ConnectClient();
  RunSeconds(60);
  // The clock jumps a whole day with no frames in between, and neither end may take that for
  // silence on the link. The cut that follows must still go unnoticed at 2.5 s and be reported by
  // 5.5 s.
  _clock.Advance(24h);
  RunSeconds(10);
  Network::Conditions().IsCut = true;
  RunSeconds(2.5);
  EXPECT_TRUE(_client->IsConnected());
  RunSeconds(3);
  EXPECT_THAT(_clientNews, ElementsAre(Connect, Disconnect));
  EXPECT_THAT(_serverNews, ElementsAre(Connect, Disconnect));
}

TEST_F(TransportTest, AFailedConnectArrivesAsAMessage) {
  // The temporary server is gone at the end of this statement, which leaves a port number that
  // nothing answers on.
  const uint16_t deadPort = TransportServer(_loop).Port();
  _client->Connect("127.0.0.1", deadPort);
  RunSeconds(4.5);
  EXPECT_THAT(_clientNews, IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(std::exchange(_clientNews, {}), ElementsAre(Disconnect));

  // An empty host fails at once, yet the news waits for the next frame, so Connect never calls a
  // handler itself. Error comes ahead of Disconnect.
  _client->Connect("", deadPort);
  EXPECT_THAT(_clientNews, IsEmpty());
  RunFrames();
  EXPECT_THAT(_clientNews, ElementsAre(TransportMessage::Error, Disconnect));
}

TEST_F(TransportTest, ShortOutagesAndDelayHoldMessagesBackWithoutLosingThem) {
  ConnectClient();
  Network::Conditions() = {.Delay = 300ms, .IsCut = true};
  RunFrames();
  _client->Send(Echo, Bytes{7});
  RunSeconds(1);
  Network::Conditions().IsCut = false;
  // The echo must be missing 0.25 s after the link returns and present at 0.35 s. That fits one
  // delay of 300 ms over the round trip, as a delay each way would take 600 ms.
  RunSeconds(0.25);
  EXPECT_THAT(_echoes, IsEmpty());
  RunSeconds(0.1);
  EXPECT_THAT(_echoes, ElementsAre(Bytes{7}));
}

TEST_F(TransportTest, BadMessagesDoNotHoldUpLaterOnes) {
  ConnectClient();
  bool hasReadFailed = false;
  _client->RegisterHandler(Other, [&](NetworkMessage& message) {
    // Eight bytes are asked of a two-byte body. That marks the reader as failed without throwing,
    // so the handler gets as far as its own exception.
    message.Reader.Read<int64_t>();
    hasReadFailed = message.Reader.Failed();
    throw std::runtime_error("bad handler");
  });
  _server.Send(_clientId, Other, Bytes{1, 2});
  _server.Send(_clientId, 999, {});
  // A peer can send a message with the number of a link event. It must not pass for a real one, so
  // `_clientNews` ends up with nothing but the Connect.
  _server.Send(_clientId, Disconnect, {});
  _server.Send(_clientId, Echo, Bytes{5});
  RunFrames();
  EXPECT_TRUE(hasReadFailed);
  EXPECT_THAT(TakeFaults(), ElementsAre("bad handler"));
  EXPECT_THAT(_echoes, ElementsAre(Bytes{5}));
  EXPECT_THAT(_clientNews, ElementsAre(Connect));
}

TEST_F(TransportTest, AHandlerRegisteredAgainReplacesTheFirstAndALocalDisconnectIsSilent) {
  ConnectClient();
  _client->RegisterHandler(Echo, [this](NetworkMessage&) { _echoes.push_back(Bytes{42}); });
  _client->Send(Echo, Bytes{1});
  ASSERT_TRUE(RunUntil([this] { return !_echoes.empty(); }));
  // This message is on its way when the client disconnects and must not be delivered afterwards.
  // The server does hear of the disconnect, as its second piece of news, while the client that
  // asked for it is told nothing.
  _server.Send(_clientId, Echo, Bytes{2});
  _client->Disconnect();
  ASSERT_TRUE(RunUntil([this] { return _serverNews.size() == 2; }, 1));
  RunFrames();
  EXPECT_THAT(_echoes, ElementsAre(Bytes{42}));
  EXPECT_THAT(_clientNews, ElementsAre(Connect));
  EXPECT_FALSE(_client->IsConnected());
}

TEST_F(TransportTest, AHandlerMayDestroyItsClientWhichThenHearsNothing) {
  ConnectClient();
  // The client is destroyed while it is still handing out messages, with an Echo queued behind
  // this one. After a handler returns, the client's code must therefore not touch its own members
  // before knowing that it still exists.
  _client->RegisterHandler(Other, [this](NetworkMessage&) { _client.reset(); });
  _server.Send(_clientId, Other, {});
  _server.Send(_clientId, Echo, {});
  RunFrames();
  ASSERT_TRUE(RunUntil([this] { return _serverNews.size() == 2; }, 1));
  EXPECT_THAT(_echoes, IsEmpty());
  EXPECT_THAT(_clientNews, ElementsAre(Connect));
}

TEST_F(TransportTest, AServersLastWordsArriveBeforeItsDisconnect) {
  ConnectClient();
  _server.Send(_clientId, Echo, Bytes(5000));
  // Disconnect refuses new messages at once but lets those already queued go out first. Unlike a
  // client, the server also gets a Disconnect for a link that it closed itself.
  _server.Disconnect(_clientId);
  EXPECT_FALSE(_server.Send(_clientId, Echo, {}));
  RunSeconds(0.5);
  EXPECT_THAT(_echoes, ElementsAre(Bytes(5000)));
  EXPECT_THAT(_clientNews, ElementsAre(Connect, Disconnect));
  EXPECT_THAT(_serverNews, ElementsAre(Connect, Disconnect));
}

// The window's wait between frames takes in what arrives, so that a handshake needs no frames of
// its own, and leaves the handlers to the next frame.
TEST_F(TransportTest, AWaitBetweenFramesTakesInArrivalsAndLeavesThemToTheNextFrame) {
  Network::Detach(_loop);
  _loop.Start();
  // The wait runs in real time, so it is measured with the steady clock and not with the clock
  // that the frames advance.
  const auto waited = [](std::chrono::milliseconds most, bool endsOnArrival) {
    const auto start = std::chrono::steady_clock::now();
    const bool hasArrival = Network::AwaitTraffic(start + most, endsOnArrival);
    return std::pair(hasArrival, std::chrono::steady_clock::now() - start);
  };

  const auto [quiet, quietWait] = waited(50ms, true);
  EXPECT_FALSE(quiet);
  EXPECT_GE(quietWait, 50ms);

  _client->Connect("127.0.0.1", _server.Port());
  const auto [connected, connectWait] = waited(10s, true);
  EXPECT_TRUE(connected);
  // Ending well short of the 10 s allowed shows that the arrival cut the wait short.
  EXPECT_LT(connectWait, 5s);
  EXPECT_THAT(_clientNews, IsEmpty());
  RunFrames();
  EXPECT_THAT(_clientNews, ElementsAre(Connect));

  _client->Send(Echo, Bytes{7});
  const auto [answered, answerWait] = waited(300ms, false);
  EXPECT_FALSE(answered) << "it waits the whole time unless told to end on an arrival";
  EXPECT_GE(answerWait, 300ms);
  EXPECT_THAT(_echoes, IsEmpty());
  RunFrames();
  _loop.Stop();
  EXPECT_THAT(_echoes, ElementsAre(Bytes{7}));
}

TEST_F(TransportTest, AServerCanRunOnItsOwnThread) {
  Network::Detach(_loop);
  _loop.Start();
  _client->Connect("127.0.0.1", _server.Port());
  // Registering after Connect is soon enough, because the Connect message is not handed out before
  // a frame runs. This handler replaces the one that fills `_clientNews`.
  _client->RegisterHandler(Connect, [this](NetworkMessage&) { _client->Send(Echo, Bytes{9}); });
  // Real time has to pass for the other thread to work, so up to 250 pauses of 20 ms allow it
  // about 5 s.
  for (int frame = 0; frame < 250 && _echoes.empty(); ++frame) {
    std::this_thread::sleep_for(20ms);
    RunFrames();
  }
  _loop.Stop();
  EXPECT_THAT(_echoes, ElementsAre(Bytes{9}));
}

}  // namespace
}  // namespace engine
