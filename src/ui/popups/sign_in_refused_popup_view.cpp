#include "ui/popups/sign_in_refused_popup_view.h"

#include "server_client/game_client.h"
#include "ui/overlays/disconnect_notice.h"

namespace zubo {

void SignInRefusedPopupView::OnCreate() {
  GameClient::AuthenticationRefused.Subscribe(this, &SignInRefusedPopupView::OnRefused);
  GameClient::Authenticated.Subscribe(this, &SignInRefusedPopupView::OnAuthenticated);
}

// Without it the splash would stay as it is, and the player could not tell a refusal from a wait.
void SignInRefusedPopupView::OnRefused(OpResult result) {
  _notice->SetDescription(result == OpResult::AccountAlreadyInMemory ? "Entrance/SignedInElsewhere"
                                                                     : "Entrance/SignInRefused");
  _popup->SetActive(true);
}

void SignInRefusedPopupView::OnAuthenticated(bool isSuccess) {
  if (isSuccess) _popup->SetActive(false);
}

}  // namespace zubo
