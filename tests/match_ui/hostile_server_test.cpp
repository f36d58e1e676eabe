// A game server that sends every type of message with bodies it has mangled, in any order, while
// the player is in the menu, in a lobby and in a race.
#include <chrono>

#include "backend/servers/realm.h"
#include "models/messages/message_types.h"
#include "models/samples/wire_sample.h"
#include "progression/party_lobby_controller.h"
#include "race/online/multiplayer_controller.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

namespace Ops = ClientGameOps;
using std::chrono::steady_clock;

// Each type the game server may send, from the authentication to the last event.
constexpr int FirstType = Ops::Authentication;
constexpr int LastType = Ops::KickedEvent;
// A frame that takes longer than this, in real time, counts as a hang.
constexpr auto LongestFrame = std::chrono::seconds(2);

class HostileServerTest : public MainSceneTest {
 protected:
  // A valid record of some kind, cut, flipped, stretched or spliced.
  Bytes Mangled() {
    const WireSamples& samples = AllWireSamples();
    Bytes bytes = _random.Pick(samples).Written;
    switch (_random.Range(0, 6)) {
      case 0: bytes.resize(_random.Range(0, static_cast<int>(bytes.size()) + 1)); break;
      case 1:
        for (int flips = _random.Range(1, 4); flips > 0 && !bytes.empty(); --flips) {
          bytes[_random.Range(0, static_cast<int>(bytes.size()))] ^= 1 << _random.Range(0, 8);
        }
        break;
      case 2:  // A count or a length that claims all there is.
        bytes.insert(bytes.begin() + _random.Range(0, static_cast<int>(bytes.size()) + 1), 4, 0xff);
        break;
      case 3: {
        const Bytes& other = _random.Pick(samples).Written;
        bytes.insert(bytes.end(), other.begin(), other.end());
        break;
      }
      case 4:
        bytes.resize(_random.Range(0, 64));
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(_random.Range(0, 256));
        break;
      default: break;  // Sound, but meant for another type.
    }
    return bytes;
  }

  // Sends `rounds` mangled bodies of every type, in a shuffled order, a few to a frame.
  void Bombard(int rounds) {
    std::vector<std::int16_t> types;
    for (int round = 0; round < rounds; ++round) {
      for (int type = FirstType; type <= LastType; ++type) types.push_back(type);
    }
    for (size_t i = types.size(); i > 1; --i) {
      std::swap(types[i - 1], types[_random.Range(0, static_cast<int>(i))]);
    }
    const auto& sessions = Backend().Realm().Sessions;
    for (size_t sent = 0; sent < types.size(); ++sent) {
      // What it sent may have cut the link, or sent the game to log in again.
      const auto isOnline = [&] { return sessions.contains(Client::PlayerProfile.UserId); };
      if (!isOnline()) {
        ASSERT_TRUE(RunUntil(isOnline, 30)) << "the game did not come back";
      }
      const engine::ConnectionId client = sessions.at(Client::PlayerProfile.UserId).Connection;
      Backend().Realm().Game->Send(client, types[sent], Mangled());
      if (sent % 8 == 7) TimedFrame();
    }
    RunSeconds(1);
  }

  void TimedFrame() {
    const auto start = steady_clock::now();
    RunFrames(1);
    EXPECT_LT(steady_clock::now() - start, LongestFrame) << "the game hung";
  }

  // Whatever could not be read was said so, with its type.
  void ExpectUnreadableToBeLogged() {
    int unreadable = 0;
    for (const std::string& line : TakeLog(LogChannel::Error)) {
      unreadable += line.find("cut short or malformed") != std::string::npos ||
                    line.find("is malformed:") != std::string::npos;
    }
    EXPECT_GT(unreadable, 30);
  }

  Random _random{29};
};

TEST_F(HostileServerTest, NothingItSendsInTheMenuTheLobbyOrARaceCrashesOrHangsTheGame) {
  Launch();
  Bombard(3);
  ExpectUnreadableToBeLogged();

  // The lobby, waiting to be matched.
  RestartClient();
  Launch();
  Client::Game()->RegisterToMatchMaking(LeagueId::Amateur);
  ASSERT_TRUE(RunUntil([] { return Client::PartyLobby && Client::PartyLobby->LobbySummary; }));
  Bombard(3);
  ExpectUnreadableToBeLogged();

  // A race under way, against the backend's bots.
  RestartClient();
  Launch();
  Client::Game()->RegisterToMatchMaking(LeagueId::Amateur);
  ASSERT_TRUE(RunUntil([] {
    return Client::PartyLobby && Client::PartyLobby->LobbySummary &&
           Client::PartyLobby->LobbySummary->PartyLobbyState ==
               PartyLobbyState::ReadyForChoosingSpells;
  }));
  if (!Scene().PartyLobbyController) {
    Scene().PartyLobbyController = Scene().Host().Add<PartyLobbyController>();
  }
  Scene().ChangeGameType(GameType::Online);
  Scene().MultiplayerController->StartMatch();
  ASSERT_TRUE(RunUntil([] { return Shows("MultiplayerGamePanel"); }, 40));
  RunSeconds(2);
  Bombard(3);
  ExpectUnreadableToBeLogged();
}

}  // namespace
}  // namespace zubo
