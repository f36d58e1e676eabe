// The developer options in the real game: god mode on a stage's racer, the shortcuts that clear
// local data or open popups, the test push and a server command.
#include "app_services/developer/debug_options.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app_services/push/one_signal_controller.h"
#include "engine/device/device.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "race/campaign_fixture.h"

namespace zubo {
namespace {

// Holds what the options register, as the console would list them.
class ListedConsole final : public platform::DeveloperConsole {
 public:
  void Register(std::vector<platform::DeveloperOption> options) override {
    _options = std::move(options);
  }
  bool IsOpen() const override { return false; }
  void Open() override {}
  void Close() override {}

  const platform::DeveloperOption& Option(std::string_view category, std::string_view name) const {
    for (const platform::DeveloperOption& option : _options) {
      if (option.Category == category && option.DisplayName == name) return option;
    }
    throw std::runtime_error(fmt::format("No option {} / {}", category, name));
  }

 private:
  std::vector<platform::DeveloperOption> _options;
};

class DebugOptionsTest : public CampaignFixture {
 protected:
  DebugOptionsTest() {
    // On the root object, as the game has them, so that they outlive the stage's scene.
    Scene().Host().Add<DebugOptions>(_console);
    RunFrames();
  }

  const platform::DeveloperOption& GodMode() const { return _console.Option("Cheat", "GodMode"); }

  // Into the water, which drowns a mortal racer.
  void Drown() {
    StartClock();
    PutRacerAt({0, -5});
    RunSeconds(2);
  }

  ListedConsole _console;
};

TEST_F(DebugOptionsTest, GodModeKeepsTheStagesRacerAliveUntilItIsSwitchedOff) {
  // Outside a stage there is no racer to make immortal.
  GodMode().Write("True");
  EXPECT_EQ(GodMode().Read(), "False");

  EnterStage(1);
  EXPECT_EQ(GodMode().Read(), "False");
  GodMode().Write("True");
  EXPECT_EQ(GodMode().Read(), "True");
  EXPECT_TRUE(Racer().IsInGodMode());
  Drown();
  EXPECT_EQ(Stages().DeathCount, 0);

  GodMode().Write("False");
  EXPECT_EQ(GodMode().Read(), "False");
  Drown();
  EXPECT_EQ(Stages().DeathCount, 1);
}

TEST_F(DebugOptionsTest, ClearingTheBundleCacheEmptiesItAndQuitsTheGame) {
  // The launch downloaded the bundles that the menus need.
  const std::filesystem::path downloads = DataFolder::Path() / "downloads";
  ASSERT_TRUE(std::filesystem::exists(downloads));
  ASSERT_FALSE(std::filesystem::is_empty(downloads));
  ASSERT_FALSE(Device::IsQuitRequested());
  _console.Option("Device", "Clear Bundle Cache").Run();
  EXPECT_TRUE(!std::filesystem::exists(downloads) || std::filesystem::is_empty(downloads));
  EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(DebugOptionsTest, ClearingTheStoredSettingsDeletesEveryKeyAndBringsDiscoveryBack) {
  _console.Option("Device", "Set Ip").Write("10.0.0.7");
  ASSERT_EQ(_console.Option("Device", "Set Ip").Read(), "10.0.0.7");
  ASSERT_TRUE(Preferences::HasKey("Notifications"));
  _console.Option("Device", "Clear Stored Settings").Run();
  EXPECT_FALSE(Preferences::HasKey("Ip"));
  EXPECT_FALSE(Preferences::HasKey("Notifications"));
  EXPECT_EQ(_console.Option("Device", "Set Ip").Read(), DebugOptions::TesterServerIp);
  EXPECT_FALSE(Preferences::HasKey("Ip"));
}

TEST_F(DebugOptionsTest, TheShortcutsOpenTheirPopups) {
  const struct {
    std::string_view Category;
    std::string_view Name;
    ContentType Opened;
  } cases[] = {
      {"Misc", "Open Rename Popup", ContentType::RenameCharacterPopup},
      {"Misc", "ForceUpdateTest", ContentType::UpdateRequiredPopup},
      // Once the server has made the reward due again.
      {"Account", "ResetDaily", ContentType::DailyRewardPopup},
  };
  for (const auto& [category, name, opened] : cases) {
    SCOPED_TRACE(name);
    _console.Option(category, name).Run();
    EXPECT_TRUE(RunUntil([&] { return Nav::Popup()->ActiveType() == opened; }, 5));
    Nav::Popup()->Close(opened);
    RunSeconds(1);
  }
}

TEST_F(DebugOptionsTest, TheTestPushIsPostedForAMinuteLater) {
  ASSERT_TRUE(RunUntil([] { return OneSignalController::RegisteredToPushNotification(); }));
  const auto& push = *Scene().Host().Find<OneSignalController>();
  const std::string templateId = push.PushTemplates().at(OneSignalController::PushTemplate::Test);
  const std::string sendAfter = OneSignalController::FormatSendAfter(Clock::UtcNow() + 1min);
  _console.Option("PushNotification", "SendTestNotification").Run();
  RunFrames(2);
  std::ifstream stream(DataFolder::Path() / "stand_ins" / "push.jsonl");
  const std::string recorded(std::istreambuf_iterator<char>(stream), {});
  EXPECT_THAT(recorded, testing::HasSubstr(fmt::format(R"("template_id":"{}")", templateId)));
  EXPECT_THAT(recorded, testing::HasSubstr(fmt::format(R"("send_after":"{}")", sendAfter)));
}

TEST_F(DebugOptionsTest, PvpBadgesAreSetOnTheServerAndTheRestOfTheResourcesKept) {
  const Currency before = Client::AccountInfo.Resource.Currency;
  _console.Option("Account", "PvP Badges").Write("37");
  ASSERT_TRUE(RunUntil([] { return Client::AccountInfo.Resource.Currency.Pvp == 37; }, 5));
  EXPECT_EQ(_console.Option("Account", "PvP Badges").Read(), "37");
  EXPECT_EQ(Stored().Resource.Currency.Pvp, 37);
  EXPECT_EQ(Stored().Resource.Currency.Soft, before.Soft);
  EXPECT_EQ(Stored().Resource.Currency.Hard, before.Hard);
}

// The server forgets the account, and the game starts over as a new player a second later.
TEST_F(DebugOptionsTest, DeletingTheAccountStartsTheGameOverOnANewOne) {
  const int64_t deleted = Client::PlayerProfile.UserId;
  _console.Option("Account", "Delete Account").Run();
  RunSeconds(0.5);
  EXPECT_EQ(Client::PlayerProfile.UserId, deleted);
  ASSERT_TRUE(RunUntil([&] {
    return Client::HasAccount() && Client::PlayerProfile.UserId != deleted && ZuBo::Instance();
  }));
  backend::Turn::Run(Backend().Realm(),
                     [&](backend::Turn& turn) { EXPECT_EQ(turn.Find(deleted), nullptr); });
}

}  // namespace
}  // namespace zubo
