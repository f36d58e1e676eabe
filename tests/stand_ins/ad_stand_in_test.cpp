// The stand-in of the ad mediation service writes down each call, and never a secret in the clear.
#include <nlohmann/json.hpp>

#include "stand_ins/ads/ad_mediation_stand_in.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

class AdStandInTest : public engine::EngineTest {
 protected:
  AdMediationStandIn& _ads = Object::Create("Ads").Add<AdMediationStandIn>();
};

TEST_F(AdStandInTest, RecordsOneJsonLinePerCallWithTheSecretsHidden) {
  _ads.Init("secret-app-key", platform::AdUnitKind::Interstitial);
  _ads.SetUserId("device-1234");
  _ads.SetUserId("");
  _ads.SetMetaData("do_not_sell", "fa\"lse\n");
  _ads.SetConsent(true);

  const std::vector<std::string> lines = _ads.Recorder().Lines();
  ASSERT_EQ(lines.size(), 5);
  std::vector<nlohmann::json> calls;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("secret-app-key"), std::string::npos);
    EXPECT_EQ(line.find("device-1234"), std::string::npos);
    calls.push_back(nlohmann::json::parse(line));
  }
  EXPECT_EQ(calls[0],
            nlohmann::json::parse(R"({"call":"Init","appKey":"***","unit":"interstitial"})"));
  EXPECT_EQ(calls[1]["userId"], "***");
  EXPECT_EQ(calls[2]["userId"], "") << "an empty id is told apart from a hidden one";
  EXPECT_EQ(calls[3]["value"], "fa\"lse\n");
  EXPECT_EQ(calls[4]["hasConsent"], true);
}

}  // namespace
}  // namespace zubo
