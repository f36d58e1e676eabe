/*
 * Checks the backend's web side from outside: discovery of the master, the content folder, the
 * services' sign-in and how it bears slow connections. The fixture starts a request, runs frames
 * until it can be read, and hands it back, so most tests are one expression per request. Only the
 * test of slow clients uses a second thread with plain sockets, because its connections must go on
 * sending while the main thread runs frames for ordinary requests.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/local_backend.h"
#include "backend/servers/realm.h"
#include "engine/net/http.h"
#include "engine/storage/assets.h"
#include "engine/storage/crypto.h"
#include "support/backend_test.h"

namespace zubo::backend {
namespace {

using namespace engine;
using Json = nlohmann::json;

class WebTest : public BackendTest {
 protected:
  HttpRequest Finished(HttpRequest request) {
    RunFrames();
    return request;
  }

  HttpRequest Discover(const HttpForm& form) {
    return Finished(Http::Post(Backend().Url() + "getServer", form));
  }

  // The environment is fixed, so these forms differ by version alone; a test that needs a field
  // left out builds its form by hand.
  static HttpForm Version(const std::string& version) {
    return HttpForm().Add("environment", "3").Add("clientVersion", version);
  }
};

TEST_F(WebTest, TheHelperServerNamesTheMasterAndWhereAvatarsAre) {
  const Json info = Json::parse(Discover(Version("1.5")).Body());
  EXPECT_EQ(info["ServerReturnCode"], 0);
  EXPECT_EQ(info["MasterServerIp"], "127.0.0.1");
  EXPECT_EQ(info["MasterServerPort"], Backend().MasterAddress().Port);

  const std::string avatars = info["AvatarAddress"];
  // The name asked for is not the name of the file compared: this avatar must come back as the
  // None-None picture, byte for byte.
  EXPECT_EQ(Finished(Http::Get(avatars + "0-0-12-13.png")).Body(),
            Assets::Read("content_server/avatars/None-None.png").value());
}

TEST_F(WebTest, TheHelperServerRefusesIncompleteFormsOldClientsAndAllInMaintenance) {
  Backend().Settings().LeastClientVersion = 2;
  // With a least version of 2, a missing environment gives 11, a missing version 12, 1.99 falls
  // short and gives 13, a version that is no number gives 14, and 2 itself is still accepted with
  // 0.
  const std::pair<HttpForm, int> cases[] = {
      {HttpForm().Add("clientVersion", "2"), 11},
      {HttpForm().Add("environment", "3"), 12},
      {Version("1.99"), 13},
      {Version("two"), 14},
      {Version("2"), 0},
  };
  for (const auto& [form, code] : cases) {
    const Json info = Json::parse(Discover(form).Body());
    EXPECT_EQ(info["ServerReturnCode"], code);
    // Only the answer to an old client offers a prize above zero. The default of 0 covers answers
    // without that field.
    EXPECT_EQ(info.value("ForceUpdatePrize", 0) > 0, code == 13);
  }
  // The same form was accepted with code 0 just above, so the refusal here comes from maintenance
  // alone, and it shows in the HTTP status instead of the return code.
  Backend().Settings().IsUnderMaintenance = true;
  EXPECT_EQ(Discover(Version("2")).StatusCode(), WebResponse::Unavailable);
}

// Each sends the start of a handshake and then one byte every half second, which no read's
// time-out catches; the server must end them, and answer everyone else meanwhile.
TEST_F(WebTest, SlowClientsAreCutOffAndHoldUpNobody) {
  using namespace std::chrono_literals;
  static constexpr int SlowCount = 6;
  static constexpr auto Patience = 15s;
  std::array<std::chrono::steady_clock::duration, SlowCount> heldFor{};
  // The thread writes to heldFor, which is declared before it and so outlives it: if the ASSERT
  // below returns early, the jthread's destructor joins first.
  std::jthread slow([port = Backend().Web().Port(), &heldFor] {
    std::array<int, SlowCount> sockets{};
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int& socket : sockets) {
      socket = ::socket(AF_INET, SOCK_STREAM, 0);
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
      // A handshake record that says it is 512 bytes long.
      const std::array<std::uint8_t, 5> header = {0x16, 0x03, 0x01, 0x02, 0x00};
      ::send(socket, header.data(), header.size(), MSG_NOSIGNAL);
    }
    const auto start = std::chrono::steady_clock::now();
    // At one byte every half second, the 512 bytes announced would take 256 seconds, so no
    // handshake record is completed within the 15 seconds of patience. The loop ends sooner once
    // every socket has been closed.
    for (int open = SlowCount; open > 0 && std::chrono::steady_clock::now() - start < Patience;) {
      std::this_thread::sleep_for(500ms);
      open = 0;
      for (int index = 0; index < SlowCount; ++index) {
        // Zero means still open. A socket found closed is skipped from then on, which keeps its
        // first time and sends nothing more to it.
        if (heldFor[index] != std::chrono::steady_clock::duration::zero()) continue;
        char byte = 1;
        // Closed by the server: its end of the stream has come, or the byte cannot go.
        if (::recv(sockets[index], &byte, 1, MSG_DONTWAIT) == 0 ||
            ::send(sockets[index], &byte, 1, MSG_NOSIGNAL) < 0) {
          // At least one sleep of 500 ms lies between the start and this line, so a recorded time
          // cannot be mistaken for the zero of an open socket.
          heldFor[index] = std::chrono::steady_clock::now() - start;
        } else {
          ++open;
        }
      }
    }
    for (const int socket : sockets) ::close(socket);
  });

  // Gives the slow clients a head start, so that the requests below compete with connections
  // already being held.
  std::this_thread::sleep_for(1s);
  for (int request = 0; request < 5; ++request) {
    const HttpRequest discovery = Discover(Version("1.5"));
    ASSERT_TRUE(discovery.Succeeded()) << "request " << request << " got no answer";
    EXPECT_EQ(Json::parse(discovery.Body())["ServerReturnCode"], 0);
    std::this_thread::sleep_for(300ms);
  }
  // heldFor has no lock; it may be read only after the thread has ended.
  slow.join();
  for (const auto held : heldFor) {
    EXPECT_GT(held, std::chrono::steady_clock::duration::zero()) << "a slow client was kept";
    EXPECT_LT(held, 12s);
  }
}

TEST_F(WebTest, NoPathLeavesTheContentFolder) {
  const std::string outside = (Assets::Folder() / "config/settings.json").string();
  // Encoded dots, encoded slashes, the settings file's own path, a bare folder, an absent picture
  // and an empty path must all get the same 404.
  const std::vector<std::string> paths = {
      "%2e%2e/config/settings.json", "bundles/..%2f..%2fconfig/settings.json", outside, "avatars",
      "avatars/9999-0-0-0.png",      "avatars/..%2f..%2fconfig/settings.json", ""};
  for (const std::string& path : paths) {
    const HttpRequest request = Finished(Http::Get(Backend().Url() + "content/" + path));
    EXPECT_EQ(request.StatusCode(), WebResponse::NotFound) << path;
  }
}

// A stand-in's sign-in tells the backend which user the device holds; a form that lacks a field or
// names no service is refused.
TEST_F(WebTest, TheServicesSignInNotesWhichUserTheDeviceHolds) {
  const std::string url = Backend().Url() + "services/";
  const auto form = [](std::string service, std::string user) {
    return HttpForm().Add("service", service).Add("deviceId", "phone").Add("userId", user);
  };
  EXPECT_EQ(Finished(Http::Post(url + "signIn", form("10", ""))).StatusCode(), 400);
  EXPECT_EQ(Finished(Http::Post(url + "signIn", form("20", "kiki"))).StatusCode(), 400);
  EXPECT_EQ(Finished(Http::Post(url + "signIn", form("10", "kiki"))).StatusCode(), 200);
  const backend::SocialSignIns& signIns = Backend().Realm().SocialSignIns;
  // Service 10 is noted as Facebook, under the hash of the device's id and not the id itself. The
  // two checks after this change one part each, the service and then the device, and must find
  // nothing.
  EXPECT_TRUE(signIns.Holds(zubo::AccountType::Facebook, HashOf("phone"), "kiki"));
  EXPECT_FALSE(signIns.Holds(zubo::AccountType::GameService, HashOf("phone"), "kiki"));
  EXPECT_FALSE(signIns.Holds(zubo::AccountType::Facebook, HashOf("other"), "kiki"));

  // The form names no user: service and device are enough to end the sign-in.
  Finished(Http::Post(url + "signOut", HttpForm().Add("service", "10").Add("deviceId", "phone")));
  EXPECT_FALSE(signIns.Holds(zubo::AccountType::Facebook, HashOf("phone"), "kiki"));
}

}  // namespace
}  // namespace zubo::backend
