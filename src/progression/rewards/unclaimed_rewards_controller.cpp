/*
 * Queues a popup with the rewards put aside for the player. It waits for a working connection,
 * then hooks itself to the main menu's opening and closing. Opening shows what is already in the
 * account and starts listening for newly given rewards; closing ends that listening. A reward
 * given while the leaderboard popup is active is held back by a coroutine until that popup is no
 * longer the active one.
 */
#include "progression/rewards/unclaimed_rewards_controller.h"

#include "foundation/coroutine_controller.h"
#include "models/account/account_ledger.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

void QueuePopup() {
  // The rewards are taken from the ledger only when there is a popup manager to show them.
  if (const Handle<PopupManager> popups = Nav::Popup()) {
    popups->Register(UnclaimedRewardsPopupParams(Client::Ledger().TakeUnclaimedRewards()));
  }
}

// A prize for a place on the board waits until the board has been looked at.
Routine QueueAfterLeaderboard() {
  // Looks once a frame, and also stops waiting if the popup manager goes away.
  while (Nav::Popup() && Nav::Popup()->ActiveType() == ContentType::LeaderboardPopup) {
    co_await NextFrame();
  }
  CoroutineController::DoAfterFixedUpdate(Forever, [] { QueuePopup(); });
}

}  // namespace

void UnclaimedRewardsController::OnStart() {
  const Handle<GameClient> game = Client::Game();
  // With a healthy connection no login event needs to be awaited, so the handler is called as if
  // one had just succeeded.
  if (game && !game->HasConnectionError()) return OnAuthenticated(true);
  GameClient::Authenticated.Subscribe(this, &UnclaimedRewardsController::OnAuthenticated);
}

void UnclaimedRewardsController::OnAuthenticated(bool isSuccess) {
  GameClient::Authenticated.Unsubscribe(this, &UnclaimedRewardsController::OnAuthenticated);
  if (!isSuccess) return;
  const Handle<PanelManager> panels = Nav::Panel();
  if (!panels || !panels->Defines(ContentType::MainMenuPanel)) return;
  ContentBase& mainMenu = panels->GetPanelView(ContentType::MainMenuPanel);
  mainMenu.Opened.Subscribe(this, &UnclaimedRewardsController::OnMainMenuOpened);
  mainMenu.Closed.Subscribe(this, &UnclaimedRewardsController::OnMainMenuClosed);
}

void UnclaimedRewardsController::OnMainMenuOpened() {
  // Covers rewards that came before the menu opened, for which the event below was not heard.
  if (!Client::AccountInfo.UnclaimedRewards.empty()) QueuePopup();
  // Once, however often the menu reports its opening.
  GameClient::UnclaimedRewardGiven.Unsubscribe(this,
                                               &UnclaimedRewardsController::OnUnclaimedRewardGiven);
  GameClient::UnclaimedRewardGiven.Subscribe(this,
                                             &UnclaimedRewardsController::OnUnclaimedRewardGiven);
}

void UnclaimedRewardsController::OnMainMenuClosed(bool /*isSuccess*/) {
  GameClient::UnclaimedRewardGiven.Unsubscribe(this,
                                               &UnclaimedRewardsController::OnUnclaimedRewardGiven);
}

void UnclaimedRewardsController::OnUnclaimedRewardGiven(
    const std::pair<UnclaimedRewardKey, Reward>& /*given*/) {
  // One given reward ends the listening; it resumes the next time the main menu opens. The reward
  // passed in is not used, because the popup takes its content from the ledger.
  GameClient::UnclaimedRewardGiven.Unsubscribe(this,
                                               &UnclaimedRewardsController::OnUnclaimedRewardGiven);
  if (Nav::Popup()->ActiveType() == ContentType::LeaderboardPopup) {
    CoroutineController::Instance().StartChildCoroutine(QueueAfterLeaderboard());
    return;
  }
  QueuePopup();
}

}  // namespace zubo
