/*
 * Sends friend requests from a typed name and lists recent opponents, each in a row that can be
 * invited directly. Enabling the panel takes a copy of the recent profiles, and the list view then
 * pulls its count, row size and rows from that copy. A typed name is tidied, folded and put back
 * in the field before it goes to the server, and the server's answer is matched against that text.
 */
#include "ui/popups/friends/add_friends_panel_view.h"

#include "engine/text/localization.h"
#include "engine/ui/text_field.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "models/common/letter_case.h"
#include "progression/social_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/push_button.h"
#include "ui/popups/settings/name_rules.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {

void AddFriendsPanelView::OnEnable() {
  ClearInputField();
  // A copy, not a live view: count and indices agree until the panel is enabled again.
  _latestPlayedProfiles = SocialController::GetLatestPlayedByLastSeen();
  _noLatestPlayers->SetActive(_latestPlayedProfiles.empty());
  CoroutineController::DoAfterFixedUpdate(this, [this] { _scroller->ReloadData(0); });
  _inputField->Changed.Subscribe(WhileEnabled(this),
                                 [this](const std::string&) { _addButton->SetInteractable(true); });
  _addButton->Clicked.Subscribe(WhileEnabled(this), [this] { OnAddButtonClick(); });
  // A refused name stays, so that the player can mend a typo rather than type it all again.
  GameClient::FriendInviteSent.Subscribe(
      WhileEnabled(this), [this](OpResult result, const std::string& userName) {
        // The click leaves the folded name in the field, so the reply's name is folded before
        // comparing. If the player has typed something else meanwhile, the new text stays.
        if (result == OpResult::Success && FoldCase(userName) == _inputField->Text()) {
          ClearInputField();
        }
      });
}

// Leaves the field empty and locked; ClearInputField unlocks it on the next enable.
void AddFriendsPanelView::OnDisable() {
  _inputField->SetText("");
  _inputField->SetInteractable(false);
  _inputField->EndEditing();
}

void AddFriendsPanelView::ClearInputField() {
  _inputField->SetText("");
  _inputField->SetInteractable(true);
}

void AddFriendsPanelView::OnAddButtonClick() {
  const std::string typed = NameRules::Tidy(_inputField->Text());
  // Tested after tidying, so input that tidies down to nothing gets the notice and no request.
  if (typed.empty()) {
    return ShowError("Social/FriendInviteFailedEmpty_Desc",
                     "Social/FriendInviteFailedEmpty_Self_Desc");
  }
  _inputField->SetInteractable(false);
  const std::string userName = FoldCase(NameRules::ReplaceForbiddenCharacters(typed));
  _inputField->SetText(userName);
  if (userName != Client::PlayerProfile.UserName) {
    _log.Debug(fmt::format("Friend request to {}", userName));
    Client::Game()->InviteAsFriend(userName);
  } else {
    ShowError("Social/FriendInviteFailed", "Social/FriendInviteFailed_Self_Desc");
  }
  // Unlocks without waiting for the server, so the text may change before the reply comes.
  _inputField->SetInteractable(true);
}

void AddFriendsPanelView::ShowError(std::string_view titleTerm, std::string_view descriptionTerm) {
  // Reads the flag and sets it in one step; only closing the notice clears it, so a second error
  // before then is dropped.
  if (std::exchange(_blockNewNotification, true)) return;
  GeneralInformationNotificationParams notice(
      {}, Localization::Translate(titleTerm), Localization::Translate(descriptionTerm),
      ColorTemplates::Background::Blue, ColorTemplates::UI::LightRed);
  notice.CloseCallback = Bind(this, [this](bool) { _blockNewNotification = false; });
  Nav::Notification()->Register(std::move(notice));
}

int AddFriendsPanelView::GetNumberOfCells() {
  return static_cast<int>(_latestPlayedProfiles.size());
}

float AddFriendsPanelView::GetCellViewSize(int /*dataIndex*/) { return _rowTemplate.Size; }

ui::ListCell& AddFriendsPanelView::GetCellView(ui::ListView& list, int dataIndex) {
  AddFriendListItem& row = list.TakeCell(_rowTemplate);
  row.SetData(_latestPlayedProfiles.at(dataIndex));
  return row;
}

}  // namespace zubo
