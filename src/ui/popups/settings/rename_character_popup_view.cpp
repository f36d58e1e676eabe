/*
 * Offers a starting name, checks what the player accepts and sends it to the server. A name passes
 * through Tidy, Check and case folding before the request; the answer then either closes the popup
 * or shows a warning. The subscription to that answer lasts from Open to Close.
 */
#include "ui/popups/settings/rename_character_popup_view.h"

#include "app_services/social/game_services_controller.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "models/common/letter_case.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/utilities/name_generator.h"
#include "ui/popups/settings/name_rules.h"
#include "ui_framework/nav.h"

namespace zubo {

void RenameCharacterPopupView::Open(const PopupParams& params) {
  _log.Warning(Localization::Language());
  PopupView::Open(params);
  // Clears away a warning left from an earlier opening.
  _warningText->Host().SetActive(false);
  GameClient::UserNameChanged.Subscribe(this,
                                        &RenameCharacterPopupView::OnChangeUsernameResultReceived);

  const PlayerProfile& player = Client::PlayerProfile;
  const bool hasName = !player.HasDummyName() && !player.UserName.empty();
  const auto gameServices = ZuBo::Instance()->GameServicesController;
  // Stays empty when there is no controller or nobody is signed in.
  const std::string serviceName =
      gameServices && gameServices->IsSignedIn()
          ? NameRules::ReplaceForbiddenCharacters(gameServices->PlayerName())
          : "";
  if (hasName) {
    _inputField->SetText(player.UserName);
  } else {
    // A service name made up wholly of forbidden characters also comes out empty, and a generated
    // one takes its place.
    _inputField->SetText(serviceName.empty() ? NameGenerator::GenerateName() : serviceName);
  }
}

void RenameCharacterPopupView::Close() {
  // An answer that arrives after closing must not act on this popup, and the next Open subscribes
  // anew.
  GameClient::UserNameChanged.UnsubscribeAll(this);
  PopupView::Close();
}

void RenameCharacterPopupView::OnRandomButtonClick() {
  _inputField->SetText(NameGenerator::GenerateName());
}

void RenameCharacterPopupView::OnAcceptButtonClick() {
  const std::string name = NameRules::Tidy(_inputField->Text());
  _log.Info("Your new name is : " + name);
  if (const auto breach = NameRules::Check(name)) return ShowWarning(NameOf(*breach));
  // The folded name goes into the field first and is sent from there, so the player sees the
  // spelling that was asked for.
  _inputField->SetText(FoldCase(name));
  Client::Game()->ChangeUserName(_inputField->Text());
}

void RenameCharacterPopupView::OnChangeUsernameResultReceived(OpResult result,
                                                              const std::string& /*userName*/) {
  // Any result but success gives this one warning and keeps the popup open for another try.
  result == OpResult::Success ? Nav::Popup()->Close() : ShowWarning("Taken");
}

void RenameCharacterPopupView::ShowWarning(std::string_view reason) {
  // The reason is the last part of the term's key: "Taken" gives "Rename/Warnings/Taken".
  _warningText->SetTerm(fmt::format("Rename/Warnings/{}", reason));
  _warningText->Host().SetActive(true);
}

}  // namespace zubo
