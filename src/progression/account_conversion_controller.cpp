/*
 * Leads the player through linking the account to a social login and settles the conflict when
 * that login already has an account. Events of the login controllers and of the game client drive
 * it: a `UserExists` result opens a popup with two choices, the choice sends a request, and its
 * reply ends in a restart or a result popup. The loading overlay covers the waits, and popups are
 * registered from its close callback. `_choiceAwaitingReply` marks a request without a reply yet,
 * while `_opensOverlayAfterChoice` and `_restartCount` keep late callbacks from acting on an
 * outdated state.
 */
#include "progression/account_conversion_controller.h"

#include "app_services/social/facebook_controller.h"
#include "app_services/social/game_services_controller.h"
#include "engine/text/localization.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/loading_overlay.h"
#include "ui_framework/params/general_information_params.h"

namespace zubo {
namespace {

// How long a reply to the player's choice keeps the overlay up before its popup shows.
constexpr float ResultDelaySeconds = 2;

// The combined type counts as Facebook too, so a result popup for it also claims the Facebook
// reward.
bool IsFacebook(AccountType accountType) {
  return accountType == AccountType::Facebook || accountType == AccountType::FacebookAndGameService;
}

}  // namespace

// These subscriptions are made once at the start. The one to `ConnectionStatusChanged` is missing
// on purpose: it exists only while a choice awaits its reply, see `CloseAccountChoice`.
void AccountConversionController::OnStart() {
  FacebookController::FBLoginRequested.Subscribe(this,
                                                 &AccountConversionController::OnFbLoginRequested);
  FacebookController::FBLoginCompleted.Subscribe(this,
                                                 &AccountConversionController::OnFbLoginCompleted);
  GameServicesController::GameServiceLoginCompleted.Subscribe(
      this, &AccountConversionController::OnGameServiceLoginCompleted);
  GameClient::AccountConvertedWithFacebook.Subscribe(
      this, &AccountConversionController::OnAccountConvertedWithFacebook);
  GameClient::AccountConvertedWithGameService.Subscribe(
      this, &AccountConversionController::OnAccountConvertedWithGameService);
  GameClient::ExistingAccountUsed.Subscribe(this,
                                            &AccountConversionController::OnExistingAccountUsed);
  GameClient::CurrentAccountUsed.Subscribe(this,
                                           &AccountConversionController::OnCurrentAccountUsed);
  GameClient::ForcedToReLoginAndRestart.Subscribe(this,
                                                  &AccountConversionController::OnForcedToReLogin);
}

// Looked up afresh at every call instead of being kept. The `ZuBo` instance, its `UiController`
// and the overlay manager must exist by then, as none of them is checked.
LoadingOverlay& AccountConversionController::Overlay() {
  return *ZuBo::Instance()->UiController->InGameLoadingOverlayManager;
}

// Writes into the localization parameters shared by the whole game, so the last caller wins. Call
// it right before translating a text that uses the account type, as both popups do inside their
// overlay callbacks.
void AccountConversionController::SetAccountTypeParameter(AccountType accountType) {
  ZuBo::Instance()->LocalizationParameters->Set("AccountType", NameOf(accountType));
}

void AccountConversionController::OnFbLoginRequested() { Overlay().Open(); }

void AccountConversionController::OnFbLoginCompleted(bool isSuccess) {
  _log.Info(fmt::format("OnFbLoginCompleted with result: {}", isSuccess));
  // A failed login is logged out before the player is told. The controller may be null, in which
  // case only the popup follows.
  if (!isSuccess) {
    if (const auto facebook = ZuBo::Instance()->FacebookController) facebook->Logout(true);
  }
  OpenResultPopup(AccountType::Facebook, isSuccess);
}

// Success and failure look the same here: the overlay goes and no popup opens. A conflict is
// reported separately, through `OnAccountConvertedWithGameService`.
void AccountConversionController::OnGameServiceLoginCompleted(bool isSuccess) {
  _log.Info(fmt::format("OnGameServiceLoginCompleted with result: {}", isSuccess));
  Overlay().Close();
}

void AccountConversionController::OnAccountConvertedWithFacebook(
    OpResult result, const std::string& facebookUserId) {
  _log.Info(fmt::format("OnAccountConvertedWithFacebook with result: {}", result));
  // Only a login that already has an account needs the player's decision; other results are just
  // logged here.
  if (result == OpResult::UserExists) OpenAccountChoicePopup(AccountType::Facebook, facebookUserId);
}

void AccountConversionController::OnAccountConvertedWithGameService(
    OpResult result, const std::string& gameServiceId) {
  _log.Info(fmt::format("OnAccountConvertedWithGameService with result: {}", result));
  if (result == OpResult::UserExists) {
    OpenAccountChoicePopup(AccountType::GameService, gameServiceId);
  }
}

void AccountConversionController::OpenAccountChoicePopup(AccountType accountType,
                                                         const std::string& id) {
  // The popup is built once the overlay has closed, which may be after this method has returned.
  // The lambda therefore holds its own copy of `id`, which came in as a reference.
  Overlay().Close(Bind(this, [this, accountType, id] {
    SetAccountTypeParameter(accountType);
    const LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
    GeneralInformationParams choice(
        Localization::Translate("GeneralInformations/Account/AlreadyExists", parameters),
        Localization::Translate("GeneralInformations/Account/AlreadyExists_Desc"), false,
        {{.Text = Localization::Translate("GeneralInformations/Account/UseExisting"),
          .Color = ColorTemplates::UI::LightRed,
          .Action = Bind(this,
                         [this, accountType] {
                           // The ids are read when the button is pressed, not when the popup
                           // opens, so a login that ended in between yields an empty Facebook id.
                           // Both ids are sent whichever account type caused the conflict.
                           const ZuBo& root = *ZuBo::Instance();
                           const std::string platformUserId =
                               root.FacebookController && root.FacebookController->IsLoggedIn()
                                   ? root.FacebookController->PlatformUserId()
                                   : "";
                           const std::string gameServiceId =
                               root.GameServicesController ? root.GameServicesController->PlayerId()
                                                           : "";
                           Client::Game()->UseExistingAccount(accountType, platformUserId,
                                                              gameServiceId);
                           CloseAccountChoice(accountType);
                         })},
         {.Text = Localization::Translate("GeneralInformations/Account/UseCurrent"),
          .Color = ColorTemplates::UI::Yellow,
          .Action = Bind(this, [this, accountType, id] {
            // Keeping the current account sends the id that caused the conflict, as it was when
            // the popup was made.
            Client::Game()->UseCurrentAccount(accountType, id);
            CloseAccountChoice(accountType);
          })}});
    choice.ForceShow = true;
    choice.NavigationType = NavigationType::Stack;
    Nav::Popup()->Register(std::move(choice));
  }));
}

// Runs right after a choice has been sent, and marks it as awaiting its reply. The reply must not
// arrive inside the sending call, or the mark would be set after `StopAwaitingChoiceReply` had
// already run.
void AccountConversionController::CloseAccountChoice(AccountType accountType) {
  _opensOverlayAfterChoice = true;
  // Tested before the new value is stored: a second choice made while one is still waiting
  // replaces the account type but does not subscribe the handler twice.
  if (!_choiceAwaitingReply) {
    Client::Game()->ConnectionStatusChanged.Subscribe(
        this, &AccountConversionController::OnConnectionLostBeforeChoiceReply);
  }
  _choiceAwaitingReply = accountType;
  Nav::Popup()->CloseAndDo(Bind(this, [this] {
    // The outcome can arrive while the popup is still closing. If the connection drops then,
    // `OpenResultPopup` clears the flag and this callback leaves the overlay down; otherwise it
    // would open after the step that was to close it.
    if (_opensOverlayAfterChoice) Overlay().Open();
  }));
}

void AccountConversionController::StopAwaitingChoiceReply() {
  // The exchange clears the mark and tells whether it was set, so each unsubscription matches one
  // subscription and a call with nothing waiting does nothing.
  if (!std::exchange(_choiceAwaitingReply, std::nullopt)) return;
  Client::Game()->ConnectionStatusChanged.Unsubscribe(
      this, &AccountConversionController::OnConnectionLostBeforeChoiceReply);
}

// Nothing was switched or linked that the player knows of: told as a failed choice is.
void AccountConversionController::OnConnectionLostBeforeChoiceReply(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected || !_choiceAwaitingReply) return;
  // Copied first, because `StopAwaitingChoiceReply` empties the optional.
  const AccountType accountType = *_choiceAwaitingReply;
  _log.Warning("The connection was lost before the choice's reply",
               "OnConnectionLostBeforeChoiceReply");
  StopAwaitingChoiceReply();
  OpenResultPopup(accountType, false);
}

void AccountConversionController::OnExistingAccountUsed(OpResult result, AccountType accountType) {
  _log.Info(
      fmt::format("OnExistingAccountUsed with result: {}accountType: {}", result, accountType));
  StopAwaitingChoiceReply();
  // The account type is stored before the restart begins, and no popup is opened on this path.
  if (result == OpResult::Success) {
    _lastConvertedAccountType = accountType;
    RestartGame();
    return;
  }
  // Nothing was switched. The player is told so as after a failed keep-current choice, and the
  // overlay opened for the request comes down with it.
  OpenResultPopupLater(accountType, false);
}

// A failure, and any game service result, is told after the delay. A Facebook success goes on to
// `FinalizeFacebookLogin` instead, or straight to the success popup when there is no Facebook
// controller.
void AccountConversionController::OnCurrentAccountUsed(OpResult result, AccountType accountType,
                                                       const std::string& /*id*/) {
  _log.Info(fmt::format("OnCurrentAccountUsed with result: {}", result));
  StopAwaitingChoiceReply();
  const bool isSuccess = result == OpResult::Success;
  if (accountType == AccountType::GameService) {
    OpenResultPopupLater(AccountType::GameService, isSuccess);
  } else if (accountType == AccountType::Facebook && isSuccess) {
    if (const auto facebook = ZuBo::Instance()->FacebookController) {
      facebook->FinalizeFacebookLogin();
    } else {
      OpenResultPopup(AccountType::Facebook, true);
    }
  } else if (accountType == AccountType::Facebook) {
    // Nothing was linked; told as the game-service branch tells it.
    OpenResultPopupLater(AccountType::Facebook, false);
  }
}

void AccountConversionController::OpenResultPopupLater(AccountType accountType, bool isSuccess) {
  // A restart meanwhile has emptied the popups and owns the overlay: the outcome is no longer told.
  const auto open = [this, accountType, isSuccess, restart = _restartCount] {
    if (restart == _restartCount) OpenResultPopup(accountType, isSuccess);
  };
  CoroutineController::DoAfterGivenTime(ResultDelaySeconds, this, open);
}

void AccountConversionController::OpenResultPopup(AccountType accountType, bool isSuccess) {
  // Cleared before the overlay is closed, so that a choice popup still closing does not bring the
  // overlay back over the result.
  _opensOverlayAfterChoice = false;
  // Captures no `this`: what it calls is static or reached through globals, so the popup and its
  // actions do not depend on this controller.
  Overlay().Close([accountType, isSuccess] {
    SetAccountTypeParameter(accountType);
    const LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
    GeneralInformationParams result(
        Localization::Translate(isSuccess ? "GeneralInformations/Account/ConversionSucceded"
                                          : "GeneralInformations/Account/ConversionFailed"),
        Localization::Translate(isSuccess ? "GeneralInformations/Account/ConversionSucceded_Desc"
                                          : "GeneralInformations/Account/ConversionFailed_Desc",
                                parameters),
        {{.Text = Localization::Translate("GeneralInformations/Okay"),
          .Color = isSuccess ? ColorTemplates::UI::LightGreen : ColorTemplates::UI::LightRed,
          .Action = [] { Nav::Popup()->Close(ContentType::GeneralInfoPopup); }}});
    // The server granted the reward with the link, so the cached account mirrors it however the
    // popup is closed.
    if (isSuccess && IsFacebook(accountType)) {
      result.CloseCallback = [](bool) { Client::Game()->ClaimFacebookReward(); };
    }
    result.ForceShow = true;
    Nav::Popup()->Register(std::move(result));
  });
}

// The Facebook session, if there is a controller for it, is logged out before the restart, and the
// player gets no popup from here.
void AccountConversionController::OnForcedToReLogin() {
  _log.Info("GameClientOnForcedToReLogin");
  if (const auto facebook = ZuBo::Instance()->FacebookController) facebook->Logout(false);
  RestartGame();
}

}  // namespace zubo
