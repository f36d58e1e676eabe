/*
 * Drives the emotion board inside the real lobby panel, from the tap on an emoji to the animation
 * on a player's slot. Alone, a tap plays the emotion and announces it through
 * EmojiAnimationStarted at once. In a party the tap still animates the local character, but the
 * announcement waits until EmotionReceived brings the emotion back. MakeParty needs the lobby that
 * SetUp creates, and the tests then raise the lobby's events by hand in place of a server.
 */
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "match_ui/online/emoji/bot_emoji_controller.h"
#include "match_ui/online/emoji/emoji_item.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/emoji/emoji_row_cell_view.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "match_ui/online/lobby/pvp_lobby_player_holder_manager.h"
#include "progression/ui_controller.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/main_scene_test.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

using Played = std::vector<std::pair<int64_t, EmotionType>>;

// The board in the real lobby panel of the main scene.
class EmojiBoardTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Launch();
    Client::Game()->UpdatePlayerLevel(12);
    RunSeconds(1);
    Nav::Panel()->ChangePanel(PvPLobbyPanelParams(LeagueId::Amateur, false));
    ASSERT_TRUE(RunUntilShown("TalkBubble"));
    Lobby().CreateNewLobby(false);
    RunSeconds(1);
    // Subscribed last, once the lobby stands, so _played holds only what the test itself sets off.
    EmojiManager::EmojiAnimationStarted.Subscribe(
        Forever, [this](PlayerHolderManager& holder, EmotionType emotion) {
          _played.emplace_back(holder.GetUserId(), emotion);
        });
  }

  static EmojiManager& Board() { return *Scene().UiController->EmojiManager; }
  static LobbyManager& Lobby() {
    return Nav::Panel()->GetDefinition<PvPLobbyPanelView>().LobbyManager();
  }
  static PvPLobbyPlayerHolderManager& Slot(int index) {
    return Find(fmt::format("Slot{}", index)).Get<PvPLobbyPlayerHolderManager>();
  }
  static std::string_view Playing(int slot) {
    return Slot(slot).PlayerSkeletonAnimation->Tracks().CurrentName(0);
  }

  // Works only while the bubble can be tapped, which it cannot be during the local player's
  // animation.
  void TapEmotion(int index) {
    Tap("TalkBubble");
    RunFrames(2);
    // Rows count from 1 and places from 0: index 6 gives row 6 / 4 + 1 = 2 and place 6 % 4 = 2.
    Tap(fmt::format("EmojiRow[{}]/Line/Place{}/Emoji", index / 4 + 1, index % 4));
  }

  // A party of the local player, two friends and a bot, as the server would announce it.
  static std::shared_ptr<PartyLobbyClient> MakeParty() {
    auto summary = std::make_shared<PartyLobbySummary>();
    summary->LobbyId = 77;
    summary->PartyLobbyState = PartyLobbyState::InvitingParty;
    // The profiles are copies of the local one, and the second friend even keeps the first one's
    // name, so only UserId tells the members apart.
    PlayerProfile friendProfile = Client::PlayerProfile;
    friendProfile.UserId = 5001;
    friendProfile.UserName = "Friend";
    PlayerProfile secondFriend = friendProfile;
    secondFriend.UserId = 5003;
    PlayerProfile bot = Client::PlayerProfile;
    bot.UserId = 12;
    bot.UserName = "Bot";
    summary->LobbyPeers = {{Client::PlayerProfile}, {friendProfile}, {secondFriend}};
    summary->LobbyBots = {{bot}};
    // Set before JoinedToParty is raised, so that a listener reading Client::PartyLobby already
    // finds this party.
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);
    GameClient::JoinedToParty.Raise(summary);
    return Client::PartyLobby;
  }

  // Sender and emotion in the order announced, which can include emotions that a busy character
  // did not play.
  Played _played;
};

TEST_F(EmojiBoardTest, AloneThePlayerEmotesLocallyAndTheBoardWaitsForTheAnimation) {
  ASSERT_EQ(Board().CurrentPlayers.size(), 1U);
  EXPECT_FALSE(Board().IsTalkPanelShown());
  TapEmotion(3);  // Dance
  EXPECT_FALSE(Board().IsTalkPanelShown());
  EXPECT_EQ(Playing(0), "Dance(Emoji)");
  ASSERT_EQ(_played.size(), 1U);
  EXPECT_EQ(_played[0].second, EmotionType::Dance);
  EXPECT_THAT(Audio::History(), testing::Contains("Emoji_Dance"));
  EXPECT_FALSE(CanTap("TalkBubble"));

  // A second emotion while the first plays is refused.
  Board().OnEmojiClicked(EmotionType::Mad);
  // The handler was called directly because the bubble cannot be tapped now, so the refusal is the
  // handler's own and not the button's.
  EXPECT_EQ(Playing(0), "Dance(Emoji)");
  ASSERT_TRUE(RunUntil([] { return CanTap("TalkBubble"); }, 10));
  EXPECT_NE(Playing(0), "Dance(Emoji)");
  TapEmotion(0);
  EXPECT_EQ(Playing(0), "Bored(Emoji)");
  // The dance and the emotion just tapped; the refused one in between was not announced.
  EXPECT_EQ(_played.size(), 2U);
}

TEST_F(EmojiBoardTest, TheGridHasARowForEveryFourEmotionsAndHidesWhatIsLeftOver) {
  EXPECT_EQ(Board().GetNumberOfCells(), 3);
  EXPECT_FLOAT_EQ(Board().GetCellViewSize(2), EmojiManager::RowHeight);
  Tap("TalkBubble");
  RunFrames(2);
  EXPECT_TRUE(Shows("EmojiRow[1]/Line/Place3/Emoji"));
  // Fetched while the row is visible, because the test goes on using it after the board has
  // closed.
  EmojiRowCellView& row = Find("EmojiRow[1]").Get<EmojiRowCellView>();
  // Cleared so that a sound played earlier cannot satisfy the check for the closing sound.
  Audio::ClearHistory();
  Tap("TalkPanel/CloseButton");
  EXPECT_THAT(Audio::History(), testing::Contains("Menu_PopUpClose"));
  EXPECT_FALSE(Board().IsTalkPanelShown());
  EXPECT_TRUE(Shows("TalkBubble"));

  // Ten emotions leave two items of the last row empty.
  std::vector<EmotionType> ten(10, EmotionType::Hello);
  // Starting at 8 of ten, items 0 and 1 take emotions 8 and 9, while items 2 and 3 would need 10
  // and 11 and have to hide.
  row.SetData(ten, 8);
  const auto isShown = [&](int item) {
    // Reads the object's own flag, since the closed board above it would make the items count as
    // hidden either way.
    return row.EmojiRow[item]->Host().FindChild("Emoji")->IsActiveSelf();
  };
  EXPECT_TRUE(isShown(1));
  EXPECT_FALSE(isShown(2));
  EXPECT_FALSE(isShown(3));
}

TEST_F(EmojiBoardTest, InAPartyTheLobbysWordPlaysTheEmotionOnItsSender) {
  MakeParty();
  RunFrames(2);
  // The local slot stands twice, so that a tap is always sent.
  ASSERT_EQ(Board().CurrentPlayers.size(), 5U);

  TapEmotion(6);  // Hello
  EXPECT_EQ(Playing(0), "Hello(Emoji)");
  // The character already moves, but nothing is announced until the lobby sends the emotion back.
  EXPECT_TRUE(_played.empty());

  PartyLobbyClient::EmotionReceived.Raise(Client::PlayerProfile.UserId, EmotionType::Hello);
  PartyLobbyClient::EmotionReceived.Raise(5001, EmotionType::Dance);
  RunFrames();
  EXPECT_EQ(Playing(1), "Dance(Emoji)");
  // A busy character keeps its emotion, and the board still tells of the new one.
  PartyLobbyClient::EmotionReceived.Raise(5001, EmotionType::Mad);
  EXPECT_EQ(Playing(1), "Dance(Emoji)");
  // Strangers and emotions that are no emotion are dropped.
  PartyLobbyClient::EmotionReceived.Raise(9999, EmotionType::Mad);
  PartyLobbyClient::EmotionReceived.Raise(5001, static_cast<EmotionType>(77));
  // The local Hello appears once, from the lobby's word and not from the tap; sender 9999 and
  // emotion 77 leave no entry.
  EXPECT_EQ(_played, (Played{{Client::PlayerProfile.UserId, EmotionType::Hello},
                             {5001, EmotionType::Dance},
                             {5001, EmotionType::Mad}}));
}

TEST_F(EmojiBoardTest, ABoardEnabledAgainListensOnce) {
  MakeParty();
  // A subscription left behind by one of these rounds would answer the single event below a second
  // time.
  for (int i = 0; i < 3; ++i) {
    Board().Host().SetActive(false);
    Board().Host().SetActive(true);
  }
  PartyLobbyClient::EmotionReceived.Raise(5001, EmotionType::Crying);
  // The count is what reveals a double listener: a second play would be refused by the busy
  // character and leave the animation looking right.
  EXPECT_EQ(_played.size(), 1U);
  EXPECT_EQ(Playing(1), "Crying(Emoji)");
}

TEST_F(EmojiBoardTest, TheHolderListFollowsTheLobby) {
  MakeParty();
  EmojiManager& board = Board();
  // The peer leaves the summary before the event is raised, so a listener that rebuilds its list
  // from the summary does not find 5001 again.
  std::erase_if(Client::PartyLobby->LobbySummary->LobbyPeers,
                [](const LobbyPeerSummary& peer) { return peer.PlayerProfile.UserId == 5001; });
  LobbyClient::PlayerLeft.Raise(5001, false);
  EXPECT_EQ(board.FindEmotionSenderUser(5001), nullptr);
  // Five entries less one: the local slot twice, the other friend and the bot.
  ASSERT_EQ(board.CurrentPlayers.size(), 4U);
  // A holder that is not in the list leaves it as it is.
  board.RemoveFromCurrentPlayers(Slot(3));
  EXPECT_EQ(board.CurrentPlayers.size(), 4U);
  PlayerProfile joined = Client::PlayerProfile;
  joined.UserId = 5002;
  // The test does not add 5002 to LobbyPeers; the event's argument is what it supplies for the new
  // holder.
  LobbyClient::PlayerJoined.Raise(LobbyPeerSummary{.PlayerProfile = joined});
  EXPECT_NE(board.FindEmotionSenderUser(5002), nullptr);

  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
  RunSeconds(1);
  // Leaving the lobby has to empty the list, so that the board keeps no holders of a panel that is
  // gone.
  EXPECT_TRUE(board.CurrentPlayers.empty());
}

}  // namespace
}  // namespace zubo
