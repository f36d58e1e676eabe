#include "stand_ins/social/social_network_stand_in.h"

#include "stand_ins/game_services/game_services_stand_in.h"
#include "stand_ins/social/social_script.h"
#include "support/ui_test.h"

namespace zubo {
namespace {

class SocialNetworkStandInTest : public engine::WithUi<engine::EngineTest> {
 protected:
  // A start of the game, with no backend to tell.
  SocialNetworkStandIn& Start() {
    auto& network = Object::Create("Social").Add<SocialNetworkStandIn>(std::string());
    network.Initialize([this] { ++_initialized; }, {});
    RunFrames(2);
    return network;
  }

  // Logs in and counts the callbacks, which never come inside the call.
  void LogIn(SocialNetworkStandIn& network) {
    const int before = _answers;
    network.LogInWithReadPermissions({"public_profile", "user_friends"}, [this] { ++_answers; });
    EXPECT_EQ(_answers, before);
    RunFrames(2);
  }

  std::string Graph(SocialNetworkStandIn& network, const std::string& path) {
    std::string raw;
    network.GraphGet(path, [&raw](const platform::GraphResult& result) {
      raw = result.Error.empty() ? result.RawText : "error: " + result.Error;
    });
    RunFrames(2);
    return raw;
  }

  int _initialized = 0;
  int _answers = 0;
};

TEST_F(SocialNetworkStandInTest, ThePickedUserStaysLoggedInFromRunToRun) {
  SocialNetworkStandIn& network = Start();
  EXPECT_EQ(_initialized, 1);
  EXPECT_TRUE(network.IsInitialized());
  LogIn(network);
  EXPECT_TRUE(network.IsAsking());
  Tap("SocialUser2");
  RunFrames(2);
  EXPECT_EQ(_answers, 1);
  ASSERT_TRUE(network.IsLoggedIn());
  EXPECT_EQ(network.CurrentAccessToken()->UserId, "SN100202");

  network.Host().DestroyNow();
  SocialNetworkStandIn& next = Start();
  ASSERT_TRUE(next.IsLoggedIn());
  EXPECT_EQ(next.CurrentAccessToken()->UserId, "SN100202");
  next.LogOut();
  next.Host().DestroyNow();
  EXPECT_FALSE(Start().IsLoggedIn());
}

TEST_F(SocialNetworkStandInTest, ACancelledOrFailedLoginLeavesNobodyLoggedIn) {
  for (const auto answer : {SocialScript::Answer::Cancel, SocialScript::Answer::Fail}) {
    SocialScript::Change({.NextLogin = answer});
    SocialNetworkStandIn& network = Start();
    LogIn(network);
    EXPECT_FALSE(network.IsAsking());
    EXPECT_FALSE(network.IsLoggedIn());
    network.Host().DestroyNow();
  }
  EXPECT_EQ(_answers, 2);
}

TEST_F(SocialNetworkStandInTest, AnswersTheGraphForTheLoggedInUserOnly) {
  SocialNetworkStandIn& network = Start();
  EXPECT_EQ(Graph(network, "me/friends"), "error: No user is logged in");
  SocialScript::Change({.NextLogin = SocialScript::Answer::Pick, .User = "Mila"});
  LogIn(network);
  EXPECT_EQ(Graph(network, "me/friends"),
            R"({"data":[{"id":"SN100202"},{"id":"SN100203"},{"id":"SN100204"}]})");
  const std::string picture =
      Graph(network, "SN100203/picture?height=128&width=128&redirect=false");
  EXPECT_TRUE(picture.starts_with(R"({"data":{"url":")")) << picture;
  EXPECT_NE(picture.find("content/avatars/"), std::string::npos) << picture;
  EXPECT_TRUE(Graph(network, "SN999999/picture?height=1&width=1").starts_with("error:"));

  // The record hides who logged in.
  for (const std::string& line : StandInRecorder("social").Lines()) {
    EXPECT_EQ(line.find("SN10020"), std::string::npos) << line;
  }
}

TEST_F(SocialNetworkStandInTest, GameServicesSignInWithAStableIdAndAlwaysCallBack) {
  auto& services = Object::Create("Services").Add<GameServicesStandIn>(std::string());
  EXPECT_FALSE(services.IsSignedIn());
  std::vector<bool> results;
  const auto signIn = [&] {
    services.SignIn([&results](bool success, const std::string&) { results.push_back(success); });
    EXPECT_TRUE(results.size() < 3);
    RunFrames(2);
  };
  signIn();
  const std::string first = services.PlayerId();
  services.SignOut();
  EXPECT_FALSE(services.IsSignedIn());
  signIn();
  EXPECT_EQ(services.PlayerId(), first);
  services.SignOut();
  SocialScript::Change({.NextSignIn = SocialScript::Answer::Cancel});
  signIn();
  EXPECT_THAT(results, testing::ElementsAre(true, true, false));
  EXPECT_FALSE(services.IsSignedIn());
}

}  // namespace
}  // namespace zubo
