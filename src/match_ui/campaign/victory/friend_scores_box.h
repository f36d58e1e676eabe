// The victory panel's list of how the player's friends have done on the stage.
#pragma once

#include "foundation/prelude.h"
#include "models/campaign/campaign_progress.h"
#include "models/common/ordered_map.h"

namespace engine::ui {
class Label;
}

namespace zubo {

namespace kit {
class PushButton;
}
class AvatarView;

class HighScoreCellItem final : public Component {
 public:
  static HighScoreCellItem& Build(Object& parent);

  // False for a user who is neither the player nor a friend.
  bool SetData(int64_t userId, const CampaignProgress& progress);

 private:
  const QenLog _log{"HighScoreCellItem", DebugLevels::Debug};
  Handle<AvatarView> _avatar;
  Handle<ui::Label> _userNameText;
  Handle<ui::Label> _scoreText;
  Handle<ui::Label> _deathCountText;
};

class FriendScoresBox final : public Component {
 public:
  using Progresses = OrderedMap<int64_t, CampaignProgress>;

  // Fills `parent`.
  static FriendScoresBox& Build(Object& parent);

  // With no entries, it invites the player to bring friends.
  void Show(const Progresses& friendProgresses);
  // The connect button stays locked while the panel's sequence plays.
  void SetConnectable(bool isConnectable);

 private:
  void LoadHighScoreCells(const Progresses& friendProgresses);
  void ShowInvitation();
  void OnFacebookConnectClicked();
  void OnFacebookLoggedIn(bool success);

  Handle<Object> _highScoreContent;
  std::vector<Handle<HighScoreCellItem>> _highScoreLists;
  Handle<Object> _noFriendsField;
  Handle<ui::Label> _noFriendsText;
  Handle<kit::PushButton> _facebookButton;
};

}  // namespace zubo
