// The base of tests that run the game-management client against the backend's stand-in.
#pragma once

#include "backend/game_management/game_management_service.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "game_management/client/tol_gm.h"
#include "game_management/kit_settings.h"
#include "game_management/tol_gm_controller.h"
#include "support/backend_test.h"

namespace TollikGM {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class GameManagementTest : public zubo::BackendTest {
 protected:
  // Long enough for one retry to come and be answered.
  static constexpr double RetrySeconds = 10.5;

  void Launch() { Object::Create("TolGm").Add<TollikGames::TolGmController>(_url); }

  void LaunchAndRegister() {
    Launch();
    RunSeconds(0.2);
    ASSERT_TRUE(TolGm::IsInitialized());
  }

  void Configure(std::string_view json) {
    WriteFileAtomically(Backend().GameManagement().SettingsFile(), json);
  }

  void Answer(const std::string& path, int status, std::string body) {
    Backend().Web().Override("/tracker" + path, {.Status = status, .Body = std::move(body)});
  }
  void AnswerNormally() { Backend().Web().ClearOverrides(); }

  // Each report to the path as "name=value&...", from the first field after the common ones on.
  // The player's id reads "ME".
  std::vector<std::string> Reports(std::string_view path) {
    std::vector<std::string> reports;
    for (const HttpForm& form : Backend().GameManagement().Reports(path)) {
      std::string text;
      for (const auto& [name, value] : form.Fields()) text += name + "=" + value + "&";
      text.pop_back();
      const std::string id = std::to_string(TolGm::PlayerId());
      for (size_t at = 0; (at = text.find(id)) != std::string::npos;)
        text.replace(at, id.size(), "ME");
      EXPECT_THAT(text, testing::StartsWith(_commonFields));
      reports.push_back(text.substr(_commonFields.size()));
    }
    return reports;
  }

 private:
  std::string _url = Backend().Url();
  std::string _commonFields =
      "clientApiVersion=1.2&secretKey=" + KitSettings::Current().SecretKey + "&gameId=1&";
};

}  // namespace TollikGM
