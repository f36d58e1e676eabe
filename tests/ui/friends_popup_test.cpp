#include "menus_fixture.h"
#include "models/messages/friend_messages.h"
#include "progression/social_controller.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

class FriendsPopupTest : public MenusTest {
 protected:
  static PlayerProfile Player(int64_t userId, std::string name, bool isOnline = true) {
    return {.UserId = userId, .UserName = std::move(name), .Level = 12, .IsOnline = isOnline};
  }

  void AskedBy(const PlayerProfile& inviter) {
    Client::SocialInfo.AddReceivedInvitation(inviter);
    GameClient::InvitedAsFriend.Raise(InvitedAsFriendEvent{inviter});
    RunSeconds(1);
  }

  void Open(FriendsParams::Tab tab) {
    Nav::Popup()->Register(FriendsParams(tab));
    RunSeconds(1);
  }
};

TEST_F(FriendsPopupTest, Debug) {
  AskedBy(Player(7001, "kiki"));
  Open(FriendsParams::Tab::List);
  ASSERT_TRUE(Shows("FriendsPopup/FriendRequestRow/AcceptButton"));
  TapAndWait("FriendsPopup/FriendRequestRow/AcceptButton");
}

}  // namespace
}  // namespace zubo
