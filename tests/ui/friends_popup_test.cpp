/*
 * Drives the friends popup in the main scene: its pages for the list, the requests and adding a
 * friend, and the list as it opens for inviting to a party. The helpers put friends and requests
 * straight into the client's cached social data and raise the client's events by hand, so most
 * states need no second player. The tests prepare this state, open the popup on a tab, and then
 * read its rows, its name field and the notices that the player is given.
 */
#include "engine/ui/text_field.h"
#include "menus_fixture.h"
#include "models/messages/friend_messages.h"
#include "progression/social_controller.h"
#include "server_client/utilities/time_utility.h"
#include "support/cached_account.h"
#include "ui/popups/friends/friends_popup_view.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using Tab = FriendsParams::Tab;

class FriendsPopupTest : public MenusTest {
 protected:
  // The queue is emptied between two waits, so that notices raised by the start and the change of
  // level do not mix with those that a test reads.
  void SetUp() override {
    MenusTest::SetUp();
    SetLevel(12);
    RunSeconds(5);
    Nav::Notification()->EmptyQueue();
    RunSeconds(5);
  }

  static SocialController& Social() { return *Scene().SocialController; }

  // By default a friend who can race: online, and of the same level 12 that `SetUp` gives the
  // player.
  static PlayerProfile Player(int64_t userId, std::string name, bool isOnline = true,
                              uint8_t level = 12) {
    return {.UserId = userId,
            .UserName = std::move(name),
            .Level = level,
            .IsOnline = isOnline,
            .LastSeenAt = TimeUtility::UtcNow()};
  }

  // The invitation is cached before the event is raised, so that whoever hears the event finds it
  // there. The notice that it brings is dropped, since the tests look at the popup.
  void AskedBy(const PlayerProfile& inviter) {
    CachedSocial().AddReceivedInvitation(inviter);
    GameClient::InvitedAsFriend.Raise(InvitedAsFriendEvent{inviter});
    Nav::Notification()->EmptyQueue();
    RunSeconds(1);
  }

  // A friend is held in two places, the cached social data and the controller's ordered list, and
  // both must agree. No event is raised, so the tests call this before they open the popup.
  static void Befriend(const PlayerProfile& profile) {
    CachedSocial().AddFriend(profile);
    SocialController::InsertToTheListOrdered(Social().UserFriendList, profile);
  }

  void Open(Tab tab) {
    Nav::Popup()->Register(FriendsParams(tab));
    RunSeconds(1);
  }

  static FriendsPopupView& Popup() { return Nav::Popup()->GetDefinition<FriendsPopupView>(); }

  static std::string FieldText() {
    return Find("FriendsPopup/FriendNameField").Get<ui::TextField>().Text();
  }

  // Replaces the whole text of the field at once, without key presses, and then sends it by the
  // button.
  void TypeName(std::string_view name) {
    Find("FriendsPopup/FriendNameField").Get<ui::TextField>().SetText(name);
    TapAndWait("FriendsPopup/SendButton");
  }
};

TEST_F(FriendsPopupTest, TheListShowsItsHeadersOnlyAboveFriends) {
  Open(Tab::List);
  EXPECT_TRUE(Shows("FriendsPopup/NoFriends"));
  EXPECT_FALSE(Shows("FriendsPopup/ListPage/Headers"));
  TapAndWait("FriendsPopup/CloseButton");

  // Offline but last seen just now, which is why the row reads "0m ago".
  Befriend(Player(5001, "kiki", false));
  Open(Tab::List);
  EXPECT_FALSE(Shows("FriendsPopup/NoFriends"));
  EXPECT_TRUE(Shows("FriendsPopup/ListPage/Headers"));
  EXPECT_EQ(TextOf("FriendsPopup/FriendRow/PlayerName"), "kiki");
  EXPECT_EQ(TextOf("FriendsPopup/FriendRow/When"), "0m ago");
  EXPECT_TRUE(Shows("FriendsPopup/FriendRow/DeleteButton"));
  EXPECT_FALSE(Shows("FriendsPopup/FriendRow/InviteButton"));
}

// Every way in shows one page from its first frame to its last, however the popup was left.
TEST_F(FriendsPopupTest, EachWayInOpensOnItsOwnPageAlone) {
  // Joins the names of all pages on screen, so two at once give a text such as "ListPageAddPage",
  // which equals no single name.
  const auto shownPages = [] {
    std::string shown;
    for (const std::string_view page : {"ListPage", "RequestsPage", "AddPage"}) {
      if (Shows(fmt::format("FriendsPopup/{}", page))) shown += page;
    }
    return shown;
  };
  const auto expectOpensOn = [&](Tab tab, std::string_view page, bool showsTabs) {
    Nav::Popup()->Register(FriendsParams(tab));
    // Looks at each frame rather than at the end alone, since a wrong page might show only
    // briefly. An empty result is allowed while the popup is not yet visible.
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      const std::string shown = shownPages();
      ASSERT_TRUE(shown.empty() || shown == page) << shown << " in frame " << frame;
    }
    EXPECT_EQ(shownPages(), page);
    EXPECT_EQ(Shows("FriendsPopup/ListTab"), showsTabs);
    TapAndWait("FriendsPopup/CloseButton");
  };
  expectOpensOn(Tab::Add, "AddPage", true);
  expectOpensOn(Tab::List, "ListPage", true);
  // Inviting uses the list page without the tabs; the next opening checks that they come back.
  expectOpensOn(Tab::Invite, "ListPage", false);
  expectOpensOn(Tab::Add, "AddPage", true);
  // A waiting request takes precedence over the tab that was asked for, whether the list or the
  // add page.
  AskedBy(Player(5001, "kiki"));
  expectOpensOn(Tab::List, "RequestsPage", true);
  expectOpensOn(Tab::Add, "RequestsPage", true);
}

TEST_F(FriendsPopupTest, WaitingRequestsOpenTheirTabAndCountOnItsBadge) {
  AskedBy(Player(5001, "kiki"));
  Open(Tab::List);
  EXPECT_TRUE(Shows("FriendsPopup/RequestsPage"));
  EXPECT_EQ(TextOf("FriendsPopup/FriendRequestRow/PlayerName"), "kiki");
  EXPECT_EQ(TextOf("FriendsPopup/RequestsBadge/Count"), "1");

  struct Case {
    int Count;
    bool IsShown;
    std::string Text;
  };
  // 99 is the last count shown as a number, and 100 turns into "99+". Neither 0 nor a negative
  // count shows the badge.
  for (const auto& [count, isShown, text] :
       {Case{0, false, ""}, Case{5, true, "5"}, Case{99, true, "99"}, Case{100, true, "99+"},
        Case{-3, false, ""}}) {
    Popup().SetWaitingResponseCount(count);
    EXPECT_EQ(Shows("FriendsPopup/RequestsBadge"), isShown) << count;
    if (isShown) EXPECT_EQ(TextOf("FriendsPopup/RequestsBadge/Count"), text) << count;
  }
  // The last case set -3, so this shows that a negative count is kept as 0.
  EXPECT_EQ(Popup().WaitingResponseCount(), 0);
}

TEST_F(FriendsPopupTest, InvitingShowsOnlyTheFriendsWhoCanRaceNow) {
  // The least level comes from the client, so the novice, one level below it, stays just too low
  // if the configuration changes.
  const int least = Client::MinPvPLevelGM();
  Befriend(Player(5001, "ready"));
  Befriend(Player(5002, "away", false));
  Befriend(Player(5003, "novice", true, static_cast<uint8_t>(least - 1)));
  Befriend(Player(5004, "asked"));
  // Marks the friend as asked already, without sending an invitation.
  Social().PartyInvitationSentList = {5004};
  Open(Tab::Invite);
  EXPECT_FALSE(Shows("FriendsPopup/ListTab"));
  EXPECT_FALSE(Shows("FriendsPopup/DeleteButton"));
  // In friend order: the online ones as they came, then the one away.
  const auto invites = [](int row) {
    return Shows(fmt::format("FriendsPopup/FriendRow[{}]/InviteButton", row));
  };
  // Rows are counted from 1. The order is ready, novice, asked, away: the friend who is offline
  // was added second but comes last. Only the first can be invited.
  EXPECT_EQ(TextOf("FriendsPopup/FriendRow[4]/PlayerName"), "away");
  EXPECT_TRUE(invites(1));
  EXPECT_FALSE(invites(2));
  EXPECT_FALSE(invites(3));
  EXPECT_FALSE(invites(4));

  // The answer lets the friend be asked again.
  GameClient::PartyInvitationRespondedByInvitedUser.Raise(Player(5004, "asked"), false);
  RunSeconds(1);
  // The invitation was declined, and the button is back in the row that had none.
  EXPECT_TRUE(invites(3));
}

TEST_F(FriendsPopupTest, TheFirstLeagueTakesFriendsUpToItsHighestLevel) {
  CachedProfile().CurrentLeaderboard = LeaderboardId::Amateur;
  // The limit itself is still allowed: one friend stands exactly on it and the other one level
  // above.
  const uint8_t highest = Client::GameConfig.Leagues.At(LeagueId::Amateur).MaxLevelRequirement;
  Befriend(Player(5001, "strong", true, static_cast<uint8_t>(highest + 1)));
  Befriend(Player(5002, "even", true, highest));
  Open(Tab::Invite);
  Tap("FriendsPopup/FriendRow[1]/InviteButton");
  EXPECT_EQ(TakeNotice(),
            "Too strong for this league / strong is above the levels of this league.");
  // Checked before the second tap, which does add to this list: a refused friend must not count as
  // asked.
  EXPECT_TRUE(Social().PartyInvitationSentList.empty());
  Tap("FriendsPopup/FriendRow[2]/InviteButton");
  RunSeconds(1);
  // Only the second friend is in the list, and that row has lost its button.
  EXPECT_EQ(Social().PartyInvitationSentList, (std::vector<int64_t>{5002}));
  EXPECT_FALSE(Shows("FriendsPopup/FriendRow[2]/InviteButton"));
}

TEST_F(FriendsPopupTest, RemovingAFriendAsksFirstAndEitherAnswerBringsTheListBack) {
  Befriend(Player(5001, "kiki"));
  // The answers must come in this order. The second round taps the friend's row again, so the
  // first answer has to leave the friend in the list.
  for (const std::string_view answer : {"GeneralInfoPopup/Button2", "GeneralInfoPopup/Button1"}) {
    Open(Tab::List);
    TapAndWait("FriendsPopup/FriendRow/DeleteButton", 2);
    // The list makes way for the question, and comes back by itself after the answer.
    EXPECT_FALSE(Shows("FriendsPopup"));
    EXPECT_EQ(TextOf("GeneralInfoPopup/Description"), "Remove this friend from your list?");
    TapAndWait(answer, 2);
    EXPECT_FALSE(Shows("GeneralInfoPopup"));
    EXPECT_TRUE(Shows("FriendsPopup/ListPage"));
    TapAndWait("FriendsPopup/CloseButton");
  }
}

TEST_F(FriendsPopupTest, AReceivedPartyInvitationClosesThePopup) {
  Open(Tab::List);
  ASSERT_TRUE(Shows("FriendsPopup"));
  // Raised as the client's own event, so no other player has to send the invitation.
  GameClient::InvitedToParty.Raise(
      InvitedToPartyEvent{.InviterPlayerProfile = Player(5001, "kiki"), .PartyLobbyId = 9});
  RunSeconds(2);
  EXPECT_FALSE(Shows("FriendsPopup"));
  EXPECT_TRUE(Shows("InvitationReceivedPopup"));
}

TEST_F(FriendsPopupTest, ANameIsSentTrimmedFoldedAndInLowerCase) {
  // Already a friend, so the game client answers at once with the name that it was given.
  Befriend(Player(5001, "ayse"));
  Open(Tab::Add);
  TypeName("  AyŞe ");
  // The spaces are trimmed, the capitals lowered and the "Ş" folded to a plain "s", so "  AyŞe "
  // becomes "ayse". The field takes over that form too.
  EXPECT_EQ(TakeNotice(), "Friend request / ayse is your friend already.");
  EXPECT_EQ(FieldText(), "ayse");

  TypeName(Client::PlayerProfile.UserName);
  EXPECT_EQ(TakeNotice(), "Friend request failed / That is your own name.");

  // Taps while the first word shows bring no second.
  TypeName("   ");
  // An empty text is refused just like one of spaces only.
  TypeName("");
  EXPECT_EQ(TakeNotice(), "No name / Type the name of the player you want to add.");
  // `TakeNotice` gives "none" when no notice is left, which proves that the two taps brought a
  // single one.
  EXPECT_EQ(TakeNotice(), "none");
}

TEST_F(FriendsPopupTest, ARefusedNameStaysInTheFieldWithTheReasonAndASentOneGoes) {
  CachedSocial().AddSentInvitation(Player(5001, "mira"));
  CachedSocial().AddReceivedInvitation(Player(5002, "tomo"));
  Open(Tab::Add);
  struct Case {
    std::string Name;
    std::string Notice;
  };
  for (const auto& [name, notice] : {
           // The backend knows nobody of that name, and answers without a profile.
           Case{"nobody_here",
                "Friend request failed / No player goes by that name. Check how it is spelt."},
           Case{"mira", "Friend request / You have asked mira already. Now the answer is theirs."},
           Case{"tomo", "Friend request / tomo has asked you already: answer under REQUESTS."},
       }) {
    TypeName(name);
    // The unknown name has to go to the backend and back before its notice can appear.
    RunSeconds(1);
    EXPECT_EQ(TakeNotice(), notice) << name;
    EXPECT_EQ(FieldText(), name);
  }

  // Another request's success leaves the typed name; its own clears it.
  Client::Game()->FireFriendInviteSentEvent("botty");
  // The field still holds the last name of the loop.
  EXPECT_EQ(FieldText(), "tomo");
  // The event says "Tomo" and the field "tomo": the two are matched without regard to case.
  GameClient::FriendInviteSent.Raise(OpResult::Success, "Tomo");
  EXPECT_EQ(FieldText(), "");
}

TEST_F(FriendsPopupTest, ThePlayersOfTheLatestRacesCanBeAskedUnlessTheyWereAlready) {
  const DateTime now = TimeUtility::UtcNow();
  PlayerProfile recent = Player(5001, "recent");
  recent.LastSeenAt = now - TimeSpan::FromMinutes(4);
  PlayerProfile earlier = Player(5002, "earlier");
  earlier.LastSeenAt = now - TimeSpan::FromMinutes(6);
  PlayerProfile bot = Player(999, "botty");
  bot.LastSeenAt = now - TimeSpan::FromMinutes(7);
  PlayerProfile asked = Player(5003, "asked");
  asked.LastSeenAt = now - TimeSpan::FromMinutes(8);
  CachedSocial().AddSentInvitation(asked);
  // Given out of order on purpose of the check below: by the time last seen, the rows must be
  // recent (4 minutes), earlier (6), botty (7) and asked (8).
  CachedAccount().PlayersFromLatestMatches = {earlier, asked, bot, recent};
  Open(Tab::Add);
  EXPECT_EQ(TextOf("FriendsPopup/AddFriendRow[1]/When"), "Online");
  // The profiles all carry the online flag, so here the time decides: 4 minutes ago still reads
  // "Online", 6 minutes ago does not.
  EXPECT_EQ(TextOf("FriendsPopup/AddFriendRow[2]/When"), "6m ago");
  EXPECT_TRUE(Shows("FriendsPopup/AddFriendRow[3]/AddButton"));
  // This player has a sent invitation in the cache, so the row offers no button.
  EXPECT_FALSE(Shows("FriendsPopup/AddFriendRow[4]/AddButton"));

  // A bot is no account: it is asked only here, and the player is told as for anybody.
  TapAndWait("FriendsPopup/AddFriendRow[3]/AddButton");
  EXPECT_TRUE(Client::SocialInfo.InvitedPlayerAsFriend(999));
  EXPECT_FALSE(Shows("FriendsPopup/AddFriendRow[3]/AddButton"));
  EXPECT_EQ(TakeNotice(), "Friend request / Your friend request to botty is on its way.");
}

}  // namespace
}  // namespace zubo
