#include "progression/party_lobby_controller.h"

#include "server_client/game_client.h"
#include "support/cached_account.h"
#include "support/main_scene_test.h"
#include "support/stand_in_popup.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

class PartyLobbyControllerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Launch();
    _popup = StandInPopup::Define(ContentType::InvitationReceivedPopup);
  }

  // The inviters of the invitations shown, in order.
  std::vector<int64_t> Shown() const {
    std::vector<int64_t> inviters;
    for (const auto& params : _popup->Opened) {
      const auto& invitation = dynamic_cast<const LobbyInvitationReceivedParams&>(*params);
      inviters.push_back(invitation.InvitedToPartyEvent.InviterPlayerProfile.UserId);
    }
    return inviters;
  }

  void Invite(int64_t inviter) {
    GameClient::InvitedToParty.Raise(InvitedToPartyEvent{
        .InviterPlayerProfile = {.UserId = inviter}, .PartyLobbyId = inviter * 10});
    RunSeconds(1);
  }

  // Closes the popup on screen as the player would: joining or not.
  void Answer(bool joins) {
    const Handle<PopupView> active = Nav::Popup()->ActivePopupView();
    ASSERT_TRUE(active && active->ContentType == ContentType::InvitationReceivedPopup);
    active->IsSuccess = joins;
    Nav::Popup()->Close();
    RunSeconds(1);
  }

  static bool ShowsInvitation() {
    const Handle<PopupView> active = Nav::Popup()->ActivePopupView();
    return active && active->ContentType == ContentType::InvitationReceivedPopup;
  }

  Handle<StandInPopup> _popup;
};

TEST_F(PartyLobbyControllerTest, InvitationsShowOneAtATimeAndADuplicateIsDropped) {
  Invite(701);
  Invite(702);
  Invite(701);
  EXPECT_EQ(Shown(), (std::vector<int64_t>{701}));
  Answer(false);
  EXPECT_EQ(Shown(), (std::vector<int64_t>{701, 702}));
  Answer(false);
  EXPECT_FALSE(ShowsInvitation());
  EXPECT_EQ(Shown().size(), 2);
}

TEST_F(PartyLobbyControllerTest, ACancellationRemovesItsInvitationOnce) {
  Invite(701);
  Invite(702);
  Invite(703);
  // The inviter on screen withdraws: the popup closes, and the next one, not the one after, shows.
  GameClient::PartyInviteCancelled.Raise(701);
  RunSeconds(1);
  EXPECT_EQ(Shown(), (std::vector<int64_t>{701, 702}));
  ASSERT_TRUE(ShowsInvitation());

  // A queued inviter withdraws quietly, and one who never invited changes nothing.
  GameClient::PartyInviteCancelled.Raise(703);
  GameClient::PartyInviteCancelled.Raise(799);
  RunSeconds(1);
  EXPECT_EQ(Shown(), (std::vector<int64_t>{701, 702}));
  Answer(false);
  EXPECT_FALSE(ShowsInvitation());
  EXPECT_EQ(Shown().size(), 2);

  // Nothing was left behind: a new invitation shows at once.
  Invite(704);
  EXPECT_EQ(Shown().back(), 704);
}

TEST_F(PartyLobbyControllerTest, JoiningOneInvitationDeclinesTheOthers) {
  Invite(701);
  Invite(702);
  Answer(true);
  EXPECT_FALSE(ShowsInvitation());
  // The queue is empty: the next inviter is shown at once.
  Invite(702);
  EXPECT_EQ(Shown(), (std::vector<int64_t>{701, 702}));
}

TEST_F(PartyLobbyControllerTest, ALobbyHeldByTheServerIsOfferedAndCanBeForgotten) {
  CachedAccount().LobbyId = 77;
  Scene().PartyLobbyController->TryToRejoinPartyWithLobbyId();
  ASSERT_TRUE(RunUntilShown("GeneralInfoPopup"));
  EXPECT_TRUE(ShowsText(Localization::Translate("GeneralInformations/PvP/WantToRejoin")));
  Tap("GeneralInfoPopup/Button1");
  ASSERT_TRUE(RunUntil([] { return Client::AccountInfo.LobbyId == 0; }));
  RunSeconds(1);
  EXPECT_FALSE(Shows("GeneralInfoPopup"));
}

TEST_F(PartyLobbyControllerTest, AJoinWithoutALobbyEndsTheMatch) {
  GameClient::JoinedToParty.Raise(nullptr);
  EXPECT_TRUE(RunUntil([] {
    const Handle<PopupView> active = Nav::Popup()->ActivePopupView();
    return active && active->ContentType == ContentType::MatchIsFinishedPopup;
  }));
}

}  // namespace
}  // namespace zubo
