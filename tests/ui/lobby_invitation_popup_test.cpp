/*
 * Checks the popup that a friend's party invitation opens, from its fee and mascot to what follows
 * a join, a decline or a cancellation. Invite raises the event that the server's push would raise,
 * and an invitation that arrives while another is shown waits in the popup queue. The tests then
 * tap the buttons or raise the server's replies themselves, and read which popup is active and
 * whose name it bears. The player's energy, the league catalogue and the current lobby are shared
 * client state, and they decide which way a join goes.
 */
#include "engine/animation/skeleton_graphic.h"
#include "menus_fixture.h"
#include "models/catalogue/equipment.h"
#include "progression/party_lobby_controller.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/popups/lobby_invitation_received_popup_view.h"

namespace zubo {
namespace {

// Invitations come as the game server pushes them, from friends whose parties it does not hold.
class LobbyInvitationPopupTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    SetLevel(12);
  }

  static InvitedToPartyEvent InvitationFrom(int64_t inviter, std::string name) {
    InvitedToPartyEvent invitation;
    invitation.InviterPlayerProfile.UserId = inviter;
    invitation.InviterPlayerProfile.UserName = std::move(name);
    // Each inviter gets a lobby id of their own, such as 70010 for 7001, so two invitations never
    // point to the same party.
    invitation.PartyLobbyId = inviter * 10;
    invitation.LeagueId = LeagueId::Amateur;
    return invitation;
  }

  void Invite(int64_t inviter, std::string name) {
    GameClient::InvitedToParty.Raise(InvitationFrom(inviter, std::move(name)));
    RunSeconds(1);
  }

  static std::string ShownInviter() { return TextOf("InvitationReceivedPopup/PlayerName"); }
  static bool ShowsInvitation() { return Shows("InvitationReceivedPopup/JoinButton"); }
  // Counts the popup on screen and adds one if the queue holds any, so the result is at most 2:
  // one shown and two queued also give 2.
  static int InvitationsWaiting() {
    int count = Nav::Popup()->ActiveType() == ContentType::InvitationReceivedPopup ? 1 : 0;
    return count + (Nav::Popup()->ExistsInQueue(ContentType::InvitationReceivedPopup) ? 1 : 0);
  }
};

TEST_F(LobbyInvitationPopupTest, TheFeeShowsTheCurrencyThatItIsPaidIn) {
  struct Case {
    Currency Fee;
    std::string Text;
    std::string Icon;
  };
  League& amateur = Client::GameConfig.Leagues.At(LeagueId::Amateur);
  for (const auto& [fee, text, icon] : {Case{{.Hard = 10}, "10", "ui/icon_crystal"},
                                        Case{{.Soft = 300}, "300", "ui/icon_banana"}}) {
    // The whole fee is replaced, so the other currency is zero, and this is done before the
    // invitation whose popup shows it.
    amateur.EntranceFee = fee;
    Invite(7001, "Kiki");
    ASSERT_TRUE(ShowsInvitation());
    EXPECT_EQ(ShownInviter(), "Kiki");
    EXPECT_EQ(TextOf("InvitationReceivedPopup/Fee/Price"), text);
    EXPECT_EQ(Find("InvitationReceivedPopup/Fee/Price/Icon").Get<ui::Image>().GetSprite().Name(),
              icon);
    // Declining clears the popup, as the next round's invitation would otherwise wait in the queue
    // behind it.
    TapAndWait("DeclineButton");
    EXPECT_FALSE(ShowsInvitation());
  }
}

TEST_F(LobbyInvitationPopupTest, TheMascotWearsTheInvitersOutfitButNoBackItemInsideTheWindow) {
  InvitedToPartyEvent invitation = InvitationFrom(7001, "Kiki");
  invitation.InviterPlayerProfile.CharacterCustomization.ActiveEquipments[EquipmentSlot::Back] =
      EquipmentSetId::Pirates;
  GameClient::InvitedToParty.Raise(invitation);
  RunSeconds(1);
  // The mascot is one shared skeleton, so the reference is still good after the popup has closed
  // and shows what the popup leaves behind.
  const ui::SkeletonGraphic& mascot = *ZuboMascotView::MascotSkeleton;
  EXPECT_TRUE(mascot.IsVisible);
  EXPECT_TRUE(mascot.ClipMask.has_value());
  const auto backOf = [](EquipmentSetId set) {
    return fmt::format("Back/{}", EquipmentSetHelper::GetEquipmentId(set, EquipmentSlot::Back));
  };
  EXPECT_EQ(mascot.Skeleton().ShownAttachment("Back"), backOf(EquipmentSetId::None));
  // Guards the check above, which would prove nothing if both sets named the same back item.
  EXPECT_NE(backOf(EquipmentSetId::None), backOf(EquipmentSetId::Pirates));

  // The next screen shows the whole mascot.
  TapAndWait("DeclineButton");
  EXPECT_FALSE(mascot.ClipMask.has_value());
}

TEST_F(LobbyInvitationPopupTest, ACancellationClosesOnlyThePopupOfItsInviter) {
  Invite(7001, "Kiki");
  Invite(7002, "Momo");
  ASSERT_EQ(ShownInviter(), "Kiki");

  // The queued invitation goes; the one on screen stays, and still goes with the connection.
  GameClient::PartyInviteCancelled.Raise(7002);
  RunSeconds(1);
  ASSERT_TRUE(ShowsInvitation());
  EXPECT_EQ(ShownInviter(), "Kiki");
  // A lost connection must close the popup that the other inviter's cancellation left alone.
  Reconnect();
  EXPECT_FALSE(ShowsInvitation());
  EXPECT_EQ(InvitationsWaiting(), 0);

  Invite(7003, "Lulu");
  Invite(7004, "Pipo");
  // This time the inviter on screen cancels, so the queued invitation has to come forward.
  GameClient::PartyInviteCancelled.Raise(7003);
  RunSeconds(2);
  ASSERT_TRUE(ShowsInvitation());
  EXPECT_EQ(ShownInviter(), "Pipo");
  TapAndWait("DeclineButton");
  EXPECT_EQ(InvitationsWaiting(), 0);
}

TEST_F(LobbyInvitationPopupTest, WithoutEnergyTheEnergyPopupComesFirstAndTheNextInvitationOnce) {
  // The last number is the energy: with none left, joining is refused whatever the bananas.
  SetResources(5000, 0, 0);
  Invite(7001, "Kiki");
  Invite(7002, "Momo");
  TapAndWait("JoinButton");
  ASSERT_TRUE(RunUntilShown("NotEnoughEnergyPopup"));
  // Momo's invitation is the one counted, and it is in the queue behind the energy popup.
  EXPECT_EQ(InvitationsWaiting(), 1);

  Nav::Popup()->Close();
  RunSeconds(2);
  ASSERT_TRUE(ShowsInvitation());
  EXPECT_EQ(ShownInviter(), "Momo");
  // The count is still 1, but now for the popup on screen. A 2 would mean that the invitation had
  // been queued a second time.
  EXPECT_EQ(InvitationsWaiting(), 1);
}

TEST_F(LobbyInvitationPopupTest, AnAcceptedInvitationToAPartyThatIsGoneSaysSo) {
  // There is enough energy and money here, so the join gets as far as the server, which does not
  // know the party.
  SetResources(5000, 0, 30);
  Invite(7001, "Kiki");
  TapAndWait("JoinButton", 2);
  EXPECT_FALSE(ShowsInvitation());
  ASSERT_TRUE(RunUntilShown("GeneralInfoPopup"));
  EXPECT_TRUE(ShowsText(
      Localization::Translate("GeneralInformations/LobbyInvitationReceived/MatchStarted")));
  TapAndWait("GeneralInfoPopup/Button1");
  EXPECT_FALSE(Shows("GeneralInfoPopup"));
}

TEST_F(LobbyInvitationPopupTest, AFailedAcceptanceSaysWhetherThePartyHasGoneOrWhatWentWrong) {
  struct Case {
    OpResult Result;
    std::string Description;
  };
  SetResources(5000, 0, 30);
  for (const auto& [result, description] :
       {Case{OpResult::AlreadyStartedMatch,
             "GeneralInformations/LobbyInvitationReceived/MatchStarted"},
        Case{OpResult::Fail, "GeneralInformations/LobbyInvitationReceived/Error"}}) {
    Invite(7001, "Kiki");
    ASSERT_TRUE(ShowsInvitation());
    // The first answer is the one taken; the backend's own comes too late.
    Find("InvitationReceivedPopup")
        .Get<LobbyInvitationReceivedPopupView>()
        .RespondPartyInvite(true);
    // Raised by hand straight after the response, before any frame runs, so that this result
    // decides the text.
    GameClient::PartyInvitationRespond.Raise(result, false);
    RunSeconds(2);
    EXPECT_FALSE(ShowsInvitation());
    ASSERT_TRUE(RunUntilShown("GeneralInfoPopup"));
    EXPECT_TRUE(ShowsText(Localization::Translate(description)));
    TapAndWait("GeneralInfoPopup/Button1");
    EXPECT_FALSE(Shows("GeneralInfoPopup"));
  }
}

TEST_F(LobbyInvitationPopupTest, AnInvitationToALeagueThatIsGoneOpensNothingElse) {
  SetResources(5000, 0, 30);
  Invite(7001, "Kiki");
  // The league goes while the popup is already open, so its absence is first met on joining.
  Client::GameConfig.Leagues.Remove(LeagueId::Amateur);
  QenLog::IsDebugModeOn = true;
  TapAndWait("JoinButton", 2);
  EXPECT_FALSE(ShowsInvitation());
  // Neither the lobby nor an information popup may open; the failure shows only in the log.
  EXPECT_EQ(Nav::Popup()->ActiveType(), ContentType::Unknown);
  const std::vector<std::string> errors = TakeLog(LogChannel::Error);
  EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& line) {
    return line.find("League couldn't found.") != std::string::npos;
  }));
}

TEST_F(LobbyInvitationPopupTest, AnAcceptanceThatWaitsToLeaveTheOldLobbyGoesToItsOwnInviter) {
  SetResources(5000, 0, 30);
  Invite(7001, "Kiki");
  auto summary = std::make_shared<PartyLobbySummary>();
  summary->LobbyId = 5;
  // With a lobby already in place, the join has to wait until that one has been left.
  Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);
  TapAndWait("JoinButton", 2);
  EXPECT_FALSE(ShowsInvitation());

  // Another friend's invitation comes while the old lobby is being left.
  Invite(7002, "Momo");
  // Momo's popup must be the one on screen when the old lobby is left, or a reply sent to the
  // inviter on show could not be told from one sent to the inviter accepted.
  ASSERT_EQ(ShownInviter(), "Momo");
  QenLog::IsDebugModeOn = true;
  // Drops the lines logged so far, so that only replies sent after leaving are counted.
  TakeLog(LogChannel::Plain);
  GameClient::LeftFromLobby.Raise(OpResult::Success);
  const std::vector<std::string> lines = TakeLog(LogChannel::Plain);
  const auto answered = [&lines](int64_t inviter) {
    return std::ranges::count_if(lines, [inviter](const std::string& line) {
      return line.find(fmt::format("Respond Friend Invite: {}", inviter)) != std::string::npos;
    });
  };
  EXPECT_EQ(answered(7001), 1);
  EXPECT_EQ(answered(7002), 0);
}

}  // namespace
}  // namespace zubo
