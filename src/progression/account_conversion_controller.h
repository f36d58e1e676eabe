// Links a guest's account to an outside service, lets the player settle a link that another
// account already holds, and restarts the game's session when the device changes accounts.
#pragma once

#include <optional>
#include <string>

#include "foundation/prelude.h"
#include "models/enums/account_enums.h"
#include "models/enums/op_result.h"

namespace zubo {

class LoadingOverlay;
enum class ConnectionStatus : int32_t;
enum class ContentType : uint8_t;

class AccountConversionController : public Component {
 public:
  // After the authentication that ends a soft restart.
  static inline Event<> GameRestartedAfterAuthentication;

  // What a restart of the program would do, without one: back to the main menu with no popup,
  // every stored setting and picture forgotten, and a fresh login through the master server.
  void RestartGame();

 private:
  void OnStart() override;

  void OnFbLoginRequested();
  void OnFbLoginCompleted(bool isSuccess);
  void OnGameServiceLoginCompleted(bool isSuccess);
  void OnAccountConvertedWithFacebook(OpResult result, const std::string& facebookUserId);
  void OnAccountConvertedWithGameService(OpResult result, const std::string& gameServiceId);
  void OnExistingAccountUsed(OpResult result, AccountType accountType);
  void OnCurrentAccountUsed(OpResult result, AccountType accountType, const std::string& id);
  void OnForcedToReLogin();

  // `id` is the Facebook user or game-service player that another account holds.
  void OpenAccountChoicePopup(AccountType accountType, const std::string& id);
  // Closes the choice, and covers the screen until its outcome is told.
  void CloseAccountChoice(AccountType accountType);
  void StopAwaitingChoiceReply();
  void OnConnectionLostBeforeChoiceReply(ConnectionStatus status);
  void OpenResultPopup(AccountType accountType, bool isSuccess);
  void OpenResultPopupLater(AccountType accountType, bool isSuccess);

  void OnPanelOpened(ContentType panel);
  void RestartFromMainMenu();
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnAuthenticated(bool isSuccess);

  static LoadingOverlay& Overlay();
  static void SetAccountTypeParameter(AccountType accountType);

  const QenLog _log{"AccountConversionController", DebugLevels::Info};
  // Set from a switch to an existing account until the authentication that ends its restart.
  AccountType _lastConvertedAccountType = AccountType::Guest;
  // From a choice until the overlay comes down for its outcome. An outcome that is told before the
  // choice has closed must not find the overlay opened after it, for good.
  bool _opensOverlayAfterChoice = false;
  // The account type of a choice whose reply has not come. A reply lost with the connection would
  // otherwise leave the overlay up for good.
  std::optional<AccountType> _choiceAwaitingReply;
  // From `RestartGame` until the authentication that ends it. A second call meanwhile would add a
  // second set of one-shot subscriptions, and so a second disconnect and a second end.
  bool _isRestarting = false;
  // Counts the restarts begun, so that an outcome told late does not show after one.
  uint32_t _restartCount = 0;
};

}  // namespace zubo
