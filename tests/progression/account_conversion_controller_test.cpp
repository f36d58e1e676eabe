/*
 * Plays out how the client links social accounts, switches to another account and restarts its
 * session, against a local backend and scripted social services. Some tests raise GameClient
 * events by hand to stand for a server's answer, and others go through a login and break it on the
 * way. The fixture records authentications and restarts in _trace and the results of logins in
 * _ends, and the tests compare these with the popup text and the state of the overlay. Since the
 * waits are timed, the seconds run between steps are part of what is tested.
 */
#include "progression/account_conversion_controller.h"

#include <fstream>

#include "app_services/social/facebook_controller.h"
#include "app_services/social/game_services_controller.h"
#include "app_services/startup/client_environment_controller.h"
#include "backend/local_backend.h"
#include "backend/servers/realm.h"
#include "backend/web/sign_in_routes.h"
#include "engine/device/device.h"
#include "engine/storage/crypto.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "foundation/display/color_templates.h"
#include "progression/ui_controller.h"
#include "server_client/game_client.h"
#include "stand_ins/social/social_script.h"
#include "support/cached_account.h"
#include "support/event_trace.h"
#include "support/main_scene_test.h"
#include "ui_framework/navigation/loading_overlay.h"
#include "ui_framework/params/general_information_params.h"

namespace zubo {
namespace {

class AccountConversionControllerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Launch();
    // Watched after the launch, so that the launch leaves nothing in the trace that the tests
    // compare exactly.
    _trace.Watch("Authenticated", GameClient::Authenticated);
    _trace.Watch("Restarted", AccountConversionController::GameRestartedAfterAuthentication);
  }

  static bool IsOverlayOpen() {
    return Scene().UiController->InGameLoadingOverlayManager->IsOpen();
  }

  // The general information popup on screen, or null.
  static const GeneralInformationParams* Message() {
    // Null covers three cases: no popup, a popup without params, and params of another kind. The
    // pointer does not keep the params alive, so it must not be used once the popup has closed.
    if (!Nav::Popup()->ActivePopupView()) return nullptr;
    const auto params = Nav::Popup()->ActiveParams();
    return params ? params->TryAs<GeneralInformationParams>() : nullptr;
  }

  // "Title / Description" of the popup on screen, or "none".
  static std::string Shown() {
    const GeneralInformationParams* message = Message();
    return message ? fmt::format("{} / {}", message->Title, message->Description) : "none";
  }

  // The player, signed in to the service as `id` on this device, meets a link that another
  // account holds, and the choice opens.
  void Conflict(AccountType accountType, const std::string& id) {
    // Recorded under the hash of the device id, so that the backend can match a choice made later
    // to this sign-in; a link asked for without one is refused.
    Backend().Realm().SocialSignIns.Record(accountType, engine::HashOf(engine::Device::UniqueId()),
                                           id);
    // Opened by hand, as a link in progress would have it, so the tests can see that the conflict
    // takes it down.
    Scene().UiController->InGameLoadingOverlayManager->Open();
    auto& converted = accountType == AccountType::Facebook
                          ? GameClient::AccountConvertedWithFacebook
                          : GameClient::AccountConvertedWithGameService;
    // Raised directly, so no link request comes before it; the id is the one that keeping the
    // current account then links.
    converted.Raise(OpResult::UserExists, id);
    RunSeconds(1);
  }

  // The events watched until a soft restart has ended, and a second beyond.
  std::string RunUntilRestarted() {
    std::string seen;
    // Each look empties the trace, so the lines are gathered in seen, separated by spaces.
    const auto takeTrace = [&] {
      const std::string lines = _trace.Take();
      if (!lines.empty()) seen += (seen.empty() ? "" : " ") + lines;
    };
    const bool hasRestarted = RunUntil([&] {
      takeTrace();
      return seen.find("Restarted()") != std::string::npos;
    });
    // A second restart or a late login in this last second would be added to the result and break
    // the exact comparison.
    RunSeconds(1);
    takeTrace();
    // The suffix makes a timeout fail the comparison and still shows what was seen.
    return hasRestarted ? seen : seen + " (no restart)";
  }

  // Runs frame by frame until `isSent`, so that the reply has not come yet; false after 10 s.
  bool RunUntilSent(const std::function<bool()>& isSent) {
    // 600 frames are ten seconds at 60 a second. The condition is tested before each frame, so the
    // run stops as soon as it holds.
    for (int frame = 0; frame < 600 && !isSent(); ++frame) RunFrames(1);
    return isSent();
  }

  // The backend goes down with the reply, and comes back for the next case.
  void LoseTheReply() {
    StopBackend();
    // The test must push into _ends from its login event and clear it beforehand; otherwise this
    // wait runs to its limit or ends at once.
    const bool hasEnded = RunUntil([this] { return !_ends.empty(); }, 60);
    EXPECT_TRUE(hasEnded) << "the wait never ended";
    StartBackend();
    // The next case needs a working connection, so the client is given up to a minute to
    // reconnect.
    EXPECT_TRUE(RunUntil(
        [] { return Client::Game()->ConnectionStatus() == ConnectionStatus::Connected; }, 60));
    RunSeconds(2);
  }

  // Its address also serves as the subscriber under which tests add their own login handlers.
  EventTrace _trace;
  // How the logins and sign-ins ended.
  std::vector<bool> _ends;
};

TEST_F(AccountConversionControllerTest, AForcedReLoginRestartsTheSessionFromTheMainMenu) {
  const int64_t userId = Client::PlayerProfile.UserId;
  // The state that the restart must undo is built first: another panel, one popup open and one
  // queued, preferences and a cached picture.
  EnsurePanel(ContentType::ItemsPanel);
  Nav::Panel()->ChangePanel(ContentType::ItemsPanel, PanelTransitionType::None);
  Nav::Popup()->Register(GeneralInformationParams("Open", "on screen"));
  RunSeconds(1);
  // Registered while the first popup is open, so it waits in the queue, which the restart must
  // empty too.
  Nav::Popup()->Register(GeneralInformationParams("Queued", "behind it"));
  RunSeconds(1);
  ASSERT_EQ(Nav::Panel()->ActiveType(), ContentType::ItemsPanel);
  ASSERT_EQ(Shown(), "Open / on screen");
  ASSERT_FALSE(Nav::Popup()->IsQueueStackEmpty());
  Preferences::SetInt("MusicVolume", 3);
  Preferences::SetFlag("Consent", true);
  const std::filesystem::path avatars = DataFolder::Path() / "CachedImages";
  std::filesystem::create_directories(avatars);
  std::ofstream(avatars / "99.png") << "stale";
  // Drops the lines so far, so that the restart is compared alone.
  _trace.Take();

  GameClient::ForcedToReLoginAndRestart.Raise();
  EXPECT_TRUE(RunUntil(IsOverlayOpen, 1));
  EXPECT_EQ(RunUntilRestarted(), "Authenticated(true) Restarted()");

  EXPECT_EQ(Nav::Panel()->ActiveType(), ContentType::MainMenuPanel);
  EXPECT_EQ(Shown(), "none");
  EXPECT_TRUE(Nav::Popup()->IsQueueStackEmpty());
  EXPECT_FALSE(IsOverlayOpen());
  EXPECT_FALSE(Preferences::HasKey("MusicVolume"));
  EXPECT_FALSE(Preferences::HasKey("Consent"));
  // The wipe of the preferences must still end with the current client version stored.
  EXPECT_EQ(Preferences::GetFloat(GameClient::ClientVersionKey),
            ClientEnvironmentController::Instance->ClientVersion);
  EXPECT_EQ(Client::PlayerProfile.UserId, userId);
  // The folder must be there after the restart, though the old picture in it is gone.
  EXPECT_TRUE(std::filesystem::is_directory(avatars));
  EXPECT_FALSE(std::filesystem::exists(avatars / "99.png"));
}

TEST_F(AccountConversionControllerTest, ARestartAskedForAgainMidwayRunsOnceAndDropsLateOutcomes) {
  EnsurePanel(ContentType::ItemsPanel);
  Nav::Panel()->ChangePanel(ContentType::ItemsPanel, PanelTransitionType::None);
  RunSeconds(1);
  // Its popup is due two seconds on, when the restart has begun.
  GameClient::CurrentAccountUsed.Raise(OpResult::Success, AccountType::GameService, "late-1");
  _trace.Take();

  // Two requests with no frame between them and a third a little later must together give one
  // Restarted() line.
  GameClient::ForcedToReLoginAndRestart.Raise();
  GameClient::ForcedToReLoginAndRestart.Raise();
  RunFrames();
  GameClient::ForcedToReLoginAndRestart.Raise();
  EXPECT_EQ(RunUntilRestarted(), "Authenticated(true) Restarted()");
  // Long enough for the popup that was due after two seconds, which must have been dropped.
  RunSeconds(3);
  EXPECT_EQ(_trace.Take(), "");
  EXPECT_EQ(Shown(), "none");
  EXPECT_FALSE(IsOverlayOpen());
  EXPECT_EQ(Client::Game()->ConnectionStatus(), ConnectionStatus::Connected);
}

TEST_F(AccountConversionControllerTest, ALinkHeldByAnotherAccountOffersAChoiceThatMustBeMade) {
  for (const AccountType type : {AccountType::Facebook, AccountType::GameService}) {
    SCOPED_TRACE(NameOf(type));
    Conflict(type, "taken-1");
    EXPECT_FALSE(IsOverlayOpen());
    // Good until the popup closes; the check after the back key asks for it anew.
    const GeneralInformationParams* choice = Message();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Title, fmt::format("This {} account is already in use", type));
    EXPECT_EQ(choice->Description,
              Localization::Translate("GeneralInformations/Account/AlreadyExists_Desc"));
    EXPECT_FALSE(choice->IsClosable);
    EXPECT_TRUE(choice->ForceShow);
    // Not closable also means that no close button is shown, so the player has to press one of the
    // two choices.
    EXPECT_FALSE(Shows("GeneralInfoPopup/CloseButton"));
    ASSERT_EQ(choice->Buttons.size(), 2);
    EXPECT_EQ(choice->Buttons[0].Text, "PLAY THAT ONE");
    EXPECT_EQ(choice->Buttons[0].Color, ColorTemplates::UI::LightRed);
    EXPECT_EQ(choice->Buttons[1].Text, "KEEP THIS ONE");
    EXPECT_EQ(choice->Buttons[1].Color, ColorTemplates::UI::Yellow);
    // The back key leaves it up.
    Nav::HandleEscapeButton();
    RunSeconds(1);
    EXPECT_NE(Message(), nullptr);
    // Closing from code still works, and leaves the screen empty for the next account type.
    Nav::Popup()->Close();
    RunSeconds(1);
  }

  // Any other outcome is not this controller's to show.
  for (const OpResult result : {OpResult::Success, OpResult::Fail}) {
    GameClient::AccountConvertedWithFacebook.Raise(result, "free-1");
    GameClient::AccountConvertedWithGameService.Raise(result, "free-2");
  }
  RunSeconds(1);
  EXPECT_EQ(Shown(), "none");
}

TEST_F(AccountConversionControllerTest, ASwitchToTheExistingAccountRestartsAndTellsOnceLoggedIn) {
  for (const AccountType type : {AccountType::GameService, AccountType::Facebook}) {
    SCOPED_TRACE(NameOf(type));
    Preferences::SetInt("MusicVolume", 3);
    _trace.Take();
    GameClient::ExistingAccountUsed.Raise(OpResult::Success, type);
    RunFrames();
    EXPECT_TRUE(IsOverlayOpen());
    // Nothing is told yet: a restart clears the open and queued popups, so the message has to come
    // after it.
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(RunUntilRestarted(), "Authenticated(true) Restarted()");
    // The wiped preference shows that a switch cleans up just as a forced restart does.
    EXPECT_FALSE(Preferences::HasKey("MusicVolume"));
    EXPECT_FALSE(IsOverlayOpen());
    EXPECT_EQ(Shown(), fmt::format("Linked! / Your game is now saved with your {} account.", type));
    Tap("GeneralInfoPopup/Button1");
    RunSeconds(1);
  }

  // The switch is forgotten once told: a later restart tells nothing.
  GameClient::ForcedToReLoginAndRestart.Raise();
  EXPECT_EQ(RunUntilRestarted(), "Authenticated(true) Restarted()");
  EXPECT_EQ(Shown(), "none");
}

TEST_F(AccountConversionControllerTest, KeepingTheCurrentAccountLinksItAndTellsSo) {
  // A game-service link is told after two seconds under the overlay; a Facebook one at once, even
  // before the choice has closed, and nothing covers the screen after it.
  for (const AccountType type : {AccountType::GameService, AccountType::Facebook}) {
    SCOPED_TRACE(NameOf(type));
    const bool isLater = type == AccountType::GameService;
    const std::string linked =
        fmt::format("Linked! / Your game is now saved with your {} account.", type);
    Conflict(type, fmt::format("{}-77", type));
    Tap("GeneralInfoPopup/Button2");
    // After 1.5 s the two-second wait is still on; the further second below makes 2.5 s, past its
    // end.
    RunSeconds(1.5);
    EXPECT_EQ(IsOverlayOpen(), isLater);
    EXPECT_EQ(Shown(), isLater ? "none" : linked);
    RunSeconds(1);
    EXPECT_FALSE(IsOverlayOpen());
    EXPECT_EQ(Shown(), linked);
    Tap("GeneralInfoPopup/Button1");
    // Waits past another two seconds, in case the message came twice.
    RunSeconds(3);
    EXPECT_FALSE(IsOverlayOpen());
    EXPECT_EQ(Shown(), "none");
  }
  // Both links stand together: the second did not replace the first.
  EXPECT_EQ(Client::PlayerProfile.GameServiceUserId, "GameService-77");
  EXPECT_EQ(Client::PlayerProfile.PlatformUserId, "Facebook-77");
  // Keeping the account takes no new login and no restart.
  EXPECT_EQ(_trace.Take(), "");
}

TEST_F(AccountConversionControllerTest, AFailedSwitchTellsThePlayerAndTakesTheOverlayDown) {
  // No social login is there to name the user, so the server finds no account to switch to.
  Conflict(AccountType::Facebook, "someone-else");
  Tap("GeneralInfoPopup/Button1");
  // The overlay is still up after one second and gone by 2.5 s, when the failure is told.
  RunSeconds(1);
  EXPECT_TRUE(IsOverlayOpen());
  RunSeconds(1.5);
  EXPECT_FALSE(IsOverlayOpen());
  EXPECT_EQ(Shown(),
            "Not linked / Your Facebook account could not be linked. Please try again later.");
  EXPECT_EQ(_trace.Take(), "");
  EXPECT_EQ(Client::Game()->ConnectionStatus(), ConnectionStatus::Connected);
}

// Whichever way a login fails to link, it ends as a failed one: the overlay comes down, the
// player is told, and the account stays as it was.
TEST_F(AccountConversionControllerTest, AFacebookLoginThatCannotLinkEndsItsWait) {
  FacebookController& facebook = *Scene().FacebookController;
  FacebookController::FBLoginCompleted.Subscribe(
      &_trace, [this](bool isSuccess) { _ends.push_back(isSuccess); });
  const std::string ownDevice = engine::HashOf(engine::Device::UniqueId());
  enum class Way : uint8_t { Cancelled, Refused, Lost };
  // Cancelled ends in the login itself, Refused has the link turned down by the backend, and Lost
  // cuts the connection while the link is under way.
  for (const Way way : {Way::Cancelled, Way::Refused, Way::Lost}) {
    SCOPED_TRACE(static_cast<int>(way));
    _ends.clear();
    SocialScript::Change(
        way == Way::Cancelled
            ? SocialScript{.NextLogin = SocialScript::Answer::Cancel}
            : SocialScript{.NextLogin = SocialScript::Answer::Pick, .User = "Ines"});
    facebook.Login();
    if (way == Way::Refused) {
      // The backend no longer knows of the sign-in when the link is asked for.
      RunSeconds(0.5);
      // Has to fall between the sign-in and the link: sooner, there would be nothing to forget,
      // and later, the link would already have succeeded.
      Backend().Realm().SocialSignIns.Forget(AccountType::Facebook, ownDevice);
    } else if (way == Way::Lost) {
      // Stops when the link has been asked for and not yet answered; earlier there would be no
      // reply to lose.
      ASSERT_TRUE(RunUntilSent([&facebook] { return facebook.IsLinking(); }));
      LoseTheReply();
    }
    RunSeconds(3);
    // Exactly one end for each login: a second event would make the list longer and fail.
    EXPECT_THAT(_ends, testing::ElementsAre(false));
    EXPECT_FALSE(IsOverlayOpen());
    EXPECT_FALSE(facebook.IsLinking());
    EXPECT_EQ(Shown(),
              "Not linked / Your Facebook account could not be linked. Please try again later.");
    EXPECT_EQ(Client::PlayerProfile.PlatformUserId, "");
    Tap("GeneralInfoPopup/Button1");
    RunSeconds(1);
  }
}

TEST_F(AccountConversionControllerTest, AGameServicesSignInThatCannotLinkEndsItsWait) {
  GameServicesController& services = *Scene().GameServicesController;
  GameServicesController::GameServiceLoginCompleted.Subscribe(
      &_trace, [this](bool isSuccess) { _ends.push_back(isSuccess); });
  ASSERT_FALSE(Client::PlayerProfile.GameServiceUserId.empty()) << "the first menu links it";
  enum class Way : uint8_t { Refused, Lost, Cancelled };
  // Cancelled comes last because it unlinks the account; a case after it would start with no id to
  // compare.
  for (const Way way : {Way::Refused, Way::Lost, Way::Cancelled}) {
    SCOPED_TRACE(static_cast<int>(way));
    _ends.clear();
    // Taken before signing out, so that the comparison below has the id from before this attempt.
    const std::string linked = Client::PlayerProfile.GameServiceUserId;
    services.SignOut();
    SocialScript::Change(
        way == Way::Cancelled
            ? SocialScript{.NextSignIn = SocialScript::Answer::Cancel}
            : SocialScript{.NextSignIn = SocialScript::Answer::Pick, .GameServicesPlayer = "Kiki"});
    if (way == Way::Refused) {
      // Makes the sign-in request fail with a server error until ClearOverrides() lifts it further
      // down, before the next way is tried.
      Backend().Web().Override(std::string(backend::SignInPath),
                               {.Status = backend::WebResponse::InternalError});
    }
    services.Authenticate();
    if (way == Way::Lost) {
      ASSERT_TRUE(RunUntilSent([&services] { return services.IsLinking(); }));
      LoseTheReply();
    }
    RunSeconds(3);
    Backend().Web().ClearOverrides();
    EXPECT_THAT(_ends, testing::ElementsAre(false));
    EXPECT_FALSE(services.IsLinking());
    EXPECT_FALSE(IsOverlayOpen());
    // Kept as it is: a cancelled sign-in unlinks the account.
    EXPECT_EQ(Client::PlayerProfile.GameServiceUserId, way == Way::Cancelled ? "" : linked);
  }
}

// The choice's reply lost with the connection: the player is told, and the overlay comes down.
TEST_F(AccountConversionControllerTest, AChoiceWhoseReplyIsLostEndsItsWait) {
  Conflict(AccountType::Facebook, "SN100203");
  const GeneralInformationParams* choice = Message();
  ASSERT_NE(choice, nullptr);
  // Called directly and not through a tap, so that the test runs no frame between the choice and
  // the loss of the backend.
  choice->Buttons[0].Action();
  StopBackend();
  RunSeconds(3);
  EXPECT_FALSE(IsOverlayOpen());
  EXPECT_EQ(Shown(),
            "Not linked / Your Facebook account could not be linked. Please try again later.");
  StartBackend();
  EXPECT_TRUE(RunUntil(
      [] { return Client::Game()->ConnectionStatus() == ConnectionStatus::Connected; }, 60));
  RunSeconds(3);
  // A new connection may log in again, so the trace need not be empty; it must just hold no
  // restart.
  EXPECT_EQ(_trace.Take().find("Restarted"), std::string::npos);
}

TEST_F(AccountConversionControllerTest, TheFacebookRewardIsClaimedOnlyAfterASuccessfulLinkIsTold) {
  struct Case {
    AccountType Type;
    OpResult Result;
    bool Claims;
  };
  // The first two cases each lack one condition, the right account type or the success, and the
  // last has both.
  for (const auto [type, result, claims] :
       {Case{AccountType::GameService, OpResult::Success, false},
        Case{AccountType::Facebook, OpResult::Fail, false},
        Case{AccountType::Facebook, OpResult::Success, true}}) {
    SCOPED_TRACE(fmt::format("{} {}", type, result));
    // Reset for each case, so that the flag read at the end can come from this case alone.
    CachedAccount().ClaimedFacebookReward = false;
    EventTrace rewards;
    rewards.Watch("Claimed", GameClient::RewardClaimed);
    GameClient::CurrentAccountUsed.Raise(result, type, "id-5");
    RunSeconds(3);
    ASSERT_NE(Message(), nullptr);
    // The popup is up and the reward still unclaimed; pressing the button is what claims it.
    EXPECT_EQ(rewards.Take(), "");
    Tap("GeneralInfoPopup/Button1");
    RunSeconds(1);
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(rewards.Take(), claims ? "Claimed(*)" : "");
    EXPECT_EQ(Client::AccountInfo.ClaimedFacebookReward, claims);
  }
}

}  // namespace
}  // namespace zubo
