/*
 * Posts forms to the backend's tracker routes over real HTTP and compares the replies with what
 * the GameManagementService object holds afterwards. The fixture reads the secret key from the
 * same kit file at construction, so the tests carry no copy of it. Replies are JSON with a
 * ServerReturnCode. The settings file is rewritten between posts, and the reports of the last test
 * are counted after a flood.
 */
#include "backend/game_management/game_management_service.h"

#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/backend_test.h"

namespace zubo::backend {
namespace {

using namespace engine;
using Json = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class GameManagementServiceTest : public BackendTest {
 protected:
  HttpRequest Post(const std::string& path, const HttpForm& form) {
    const HttpRequest request = Http::Post(Backend().Url() + "tracker" + path, form);
    // Tests read the status and body of the returned request straight away, so the frames that
    // carry the exchange have to run before it is handed back.
    RunFrames();
    return request;
  }

  static HttpForm FormWithKey(const std::string& key) {
    return HttpForm().Add("clientApiVersion", "1.2").Add("secretKey", key).Add("gameId", 1);
  }

  HttpForm Registration() {
    return FormWithKey(_key).Add("platform", 0).Add("deviceId", "device").Add("clientVersion", 1);
  }

  GameManagementService& Service() { return Backend().GameManagement(); }

  std::string _key = Json::parse(Assets::Read("config/service_kit.json").value())["secretKey"];
};

TEST_F(GameManagementServiceTest, OnlyAKnownPathWithTheKeyAndEveryFieldIsTaken) {
  // Each complete row has its own duration, so the single report kept at the end can be traced to
  // its row: 3 came with the right key and path. A bad key and an absent one both give 403, a
  // missing field 400.
  const std::tuple<std::string, HttpForm, int> posts[] = {
      {"/updateSession", FormWithKey(_key).Add("playerId", 7).Add("duration", 3), 200},
      {"/updateSession", FormWithKey("guess").Add("playerId", 7).Add("duration", 4), 403},
      {"/updateSession", HttpForm().Add("playerId", 7).Add("duration", 5), 403},
      {"/updateSession", FormWithKey(_key).Add("playerId", 7), 400},
      {"/updateSessions", FormWithKey(_key).Add("playerId", 7).Add("duration", 6), 404},
  };
  for (const auto& [path, form, status] : posts) {
    const HttpRequest request = Post(path, form);
    EXPECT_EQ(request.StatusCode(), status) << path;
    EXPECT_EQ(Json::parse(request.Body())["ServerReturnCode"], status == 200 ? 0 : -1);
  }
  // Asserted, because the next line indexes the first report.
  ASSERT_EQ(Service().Reports("/updateSession").size(), 1);
  EXPECT_EQ(Service().Reports("/updateSession")[0].Find("duration"), "3");
}

TEST_F(GameManagementServiceTest, ARegistrationTakesTheSettingsFileAsItIsNow) {
  const Json first = Json::parse(Post("/initialize", Registration()).Body());
  EXPECT_EQ(first["ServerReturnCode"], 0);
  EXPECT_EQ(first["countryCode"], "US");
  EXPECT_NE(first["playerId"], 0);
  // The settings travel as a string that itself holds JSON, hence the second parse.
  EXPECT_EQ(Json::parse(first["settings"].get<std::string>())["pvpTutorialLevel"], 5);
  EXPECT_TRUE(Json::parse(first["gameSettings"].get<std::string>()).is_object());

  // The backend keeps running while its file changes, so the second reply must come from a fresh
  // read. The same deviceId gives the same playerId, and the part this file leaves out is sent as
  // an empty object.
  WriteFileAtomically(Service().SettingsFile(), R"({"settings": {"pvpTutorialLevel": 1}})");
  const Json edited = Json::parse(Post("/initialize", Registration()).Body());
  EXPECT_EQ(edited["playerId"], first["playerId"]);
  EXPECT_EQ(edited["settings"], R"({"pvpTutorialLevel":1})");
  EXPECT_EQ(edited["gameSettings"], "{}");
  EXPECT_EQ(Service().RemoteSetting("pvpTutorialLevel", 5), 1);

  WriteFileAtomically(Service().SettingsFile(), "{damaged");
  EXPECT_EQ(Post("/initialize", Registration()).StatusCode(), 500);
  EXPECT_THAT(TakeLog(LogChannel::Warning), ElementsAre(HasSubstr("is no JSON object")));
  // The fallback passed in comes back, not the 1 that the file held before it was damaged.
  EXPECT_EQ(Service().RemoteSetting("pvpTutorialLevel", 5), 5);

  // A file nested far deeper than any of ours is refused before it is built.
  std::string deep(100'000, '[');
  // The closing brackets balance the opening ones, so the text is well formed and depth alone is
  // the ground for refusal.
  deep += std::string(100'000, ']');
  WriteFileAtomically(Service().SettingsFile(), R"({"settings": )" + deep + "}");
  EXPECT_EQ(Post("/initialize", Registration()).StatusCode(), 500);
  EXPECT_EQ(Service().RemoteSetting("pvpTutorialLevel", 5), 5);
  EXPECT_THAT(TakeLog(LogChannel::Warning), Contains(HasSubstr("nests deeper than 64 levels")));
}

// The reports are kept in memory, so a client cannot make them grow without end: an oversized one
// is refused, and the oldest go once the kept ones reach their bound.
TEST_F(GameManagementServiceTest, ReportsTakeBoundedMemory) {
  const auto report = [&](size_t bytes) {
    return Post("/updateSession",
                FormWithKey(_key).Add("playerId", 7).Add("duration", std::string(bytes, '9')));
  };
  EXPECT_EQ(report(1024 * 1024).StatusCode(), 400);
  // 300 reports of 60 KiB make about 17.6 MiB. Between 101 and 149 may remain, which is roughly
  // 5.9 to 8.7 MiB of durations.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(report(60 * 1024).StatusCode(), 200);
  const size_t kept = Service().Reports("/updateSession").size();
  EXPECT_GT(kept, 100);
  EXPECT_LT(kept, 150);
}

}  // namespace
}  // namespace zubo::backend
