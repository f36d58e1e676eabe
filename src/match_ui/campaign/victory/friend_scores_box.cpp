/*
 * Fills the list of friends' results and chooses between an invitation and a Facebook connect
 * button. Show hides the rows, refills them through LoadHighScoreCells and then picks the text by
 * the login state. A click on connect locks the button and waits on the static login event; the
 * answer, good or bad, ends the wait and unlocks it.
 */
#include "match_ui/campaign/victory/friend_scores_box.h"

#include "app_services/social/facebook_controller.h"
#include "engine/ui/ui.h"
#include "foundation/formatting/format_extension.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/kit/push_button.h"
#include "ui/menus/avatar_view.h"

namespace zubo {

// The player is checked first, because the friends are searched only for other ids. An unknown
// user leaves the row's old texts in place, so the caller must hide the row when this is false.
bool HighScoreCellItem::SetData(int64_t userId, const CampaignProgress& progress) {
  const PlayerProfile& player = Client::PlayerProfile;
  const PlayerProfile* const profile =
      userId == player.UserId ? &player : Client::SocialInfo.Friends.Find(userId);
  if (!profile) {
    _log.Error(fmt::format("{} is not a friend of {}", userId, player.UserId));
    return false;
  }
  _avatar->Show(*profile);
  _userNameText->SetText(profile->UserName);
  _scoreText->SetText(FormatExtension::Grouped(progress.Score));
  _deathCountText->SetText(std::to_string(progress.DeathCount));
  return true;
}

void FriendScoresBox::Show(const Progresses& friendProgresses) {
  // Rows are kept between showings: after 5 entries, a list of 3 fills the first 3 rows and the
  // other 2 must stay hidden.
  for (const Handle<HighScoreCellItem>& row : _highScoreLists) row->Host().SetActive(false);
  LoadHighScoreCells(friendProgresses);
  _noFriendsField->SetActive(friendProgresses.empty());
  const ZuBo* const root = ZuBo::Instance();
  if (root && root->FacebookController && root->FacebookController->IsCorrectUser()) {
    return ShowInvitation();
  }
  _noFriendsText->SetTerm("Social/PlayWithMoreFriends");
  _facebookButton->Host().SetActive(true);
}

void FriendScoresBox::SetConnectable(bool isConnectable) {
  _facebookButton->SetInteractable(isConnectable);
}

void FriendScoresBox::ShowInvitation() {
  _noFriendsText->SetTerm("Social/InviteYourFriends");
  _facebookButton->Host().SetActive(false);
}

void FriendScoresBox::OnFacebookConnectClicked() {
  const ZuBo* const root = ZuBo::Instance();
  if (!root || !root->FacebookController) return;
  _facebookButton->SetInteractable(false);
  FacebookController::FBLoginCompleted.Subscribe(this, &FriendScoresBox::OnFacebookLoggedIn);
  root->FacebookController->Login();
}

void FriendScoresBox::OnFacebookLoggedIn(bool success) {
  FacebookController::FBLoginCompleted.UnsubscribeAll(this);
  if (success) ShowInvitation();
  _facebookButton->SetInteractable(true);
}

void FriendScoresBox::LoadHighScoreCells(const Progresses& friendProgresses) {
  while (_highScoreLists.size() < friendProgresses.size()) {
    _highScoreLists.emplace_back(HighScoreCellItem::Build(*_highScoreContent));
  }
  auto next = _highScoreLists.begin();
  for (const auto& [userId, progress] : friendProgresses) {
    HighScoreCellItem& row = **next++;
    row.Host().SetActive(row.SetData(userId, progress));
  }
}

}  // namespace zubo
