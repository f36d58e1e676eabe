#include "match_ui/campaign/victory/friend_scores_box.h"

#include "engine/ui/ui.h"
#include "foundation/formatting/format_extension.h"
#include "server_client/client.h"
#include "ui/menus/avatar_view.h"

namespace zubo {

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
  for (const Handle<HighScoreCellItem>& row : _highScoreLists) row->Host().SetActive(false);
  LoadHighScoreCells(friendProgresses);
  _noFriendsField->SetActive(friendProgresses.empty());
  // TODO(FacebookController): for the linked user show "Social/InviteYourFriends" and no button;
  // for any other, unlock the connect button when the panel's sequence ends, and log in with it.
  _noFriendsText->SetTerm("Social/PlayWithMoreFriends");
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
