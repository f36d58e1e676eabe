/*
 * Checks when the host's bots send emotions, which ones they pick and when they keep silent. Each
 * test that needs a lobby calls Host, raises the lobby, podium or overlay events by hand or sets a
 * timer directly, then lets time run and reads the requests that reached the scripted server.
 * Choices are partly random, so helpers repeat an event many times and gather the distinct
 * emotions, which are compared with the allowed set.
 */
#include "match_ui/online/emoji/bot_emoji_controller.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/ui.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/lobby/player_holder_manager.h"
#include "match_ui/online/result/multiplayer_victory_panel_view.h"
#include "models/lobby/lobby_requests.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/scripted_client_test.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

using Sent = std::vector<std::pair<int64_t, EmotionType>>;
using enum BotPersonality;

// Raises the overlay's events but reports itself closed even after Open, so a test of the overlay
// depends on the events being heard and not on IsOpen.
class StubOverlay : public LoadingOverlay {
 public:
  void Open(Action) override { Opened.Raise(); }
  void Close(Action) override { Closed.Raise(); }
  bool IsOpen() const override { return false; }
};

// The local player hosts a lobby with three bots; the game server only listens.
class BotEmojiControllerTest : public ScriptedClientTest {
 protected:
  static constexpr std::array BotIds{int64_t{11}, int64_t{12}, int64_t{13}};

  BotEmojiControllerTest() {
    LogIn();
    auto summary = std::make_shared<PartyLobbySummary>();
    summary->LobbyId = 5;
    summary->LobbyPeers = {{ProfileOf(PlayerId)}};
    for (const int64_t bot : BotIds) summary->LobbyBots.push_back({ProfileOf(bot)});
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);

    auto& root = Object::Create("ZuBo").Add<ZuBo>();
    // Never started: it would open the menus.
    Object& ui = Object::Create("UI");
    ui.SetActive(false);
    root.UiController = ui.Add<UIController>();
    _overlay = ui.Add<StubOverlay>();
    root.UiController->LightweightLoadingOverlayManager = _overlay;
    root.BotEmojiController = root.Host().Add<BotEmojiController>();
    _chatter = root.BotEmojiController;
  }

  // Can be called again within a test to change the personality. The personalities are set last,
  // on the bots that the controller holds by then, and replace whatever they had, so that a test
  // does not hang on a random draw.
  void Host(BotPersonality personality) {
    _chatter->Initialize(Client::PartyLobby);
    _chatter->Activate();
    for (auto& [userId, bot] : _chatter->Bots()) bot.Personality = personality;
  }

  // Time runs before the requests are taken, since emotions go out after a delay. The default of 3
  // seconds outlasts the greeting delay, which the tests below place between 0.9 and 2.1 seconds.
  Sent TakeSent(double seconds = 3) {
    RunSeconds(seconds);
    Sent sent;
    for (const auto& request :
         _server->Take<SendEmotionPartyLobbyRequest>(ClientGameOps::LobbyRequest)) {
      sent.emplace_back(request.PeerId, request.EmotionType);
    }
    return sent;
  }

  // Every answer to many emotions of others.
  std::set<EmotionType> AnswersTo(EmotionType emotion, int times = 40) {
    std::set<EmotionType> answers;
    for (int i = 0; i < times; ++i) {
      // Raised in the local player's name, so that to the bots it is the emotion of somebody else.
      // The answers are collected before the next round starts.
      PartyLobbyClient::EmotionReceived.Raise(PlayerId, emotion);
      for (const auto& [userId, answer] : TakeSent()) answers.insert(answer);
    }
    return answers;
  }

  // Rankings run from the winner down, and durations follow the same order. The durations may be
  // fewer than the rankings, or none.
  static MatchResultLobbyEvent Result(std::vector<int64_t> rankings,
                                      std::vector<int64_t> durations) {
    MatchResultLobbyEvent result;
    result.Rankings = std::move(rankings);
    result.Durations = std::move(durations);
    return result;
  }

  std::set<EmotionType> PodiumEmotions(const MatchResultLobbyEvent& result, int times = 20) {
    std::set<EmotionType> emotions;
    for (int i = 0; i < times; ++i) {
      MultiplayerVictoryPanelView::MultiplayerVictoryPanelOpened.Raise(result);
      for (const auto& [userId, emotion] : TakeSent()) emotions.insert(emotion);
    }
    return emotions;
  }

  Handle<BotEmojiController> _chatter;
  Handle<StubOverlay> _overlay;
};

TEST_F(BotEmojiControllerTest, PersonalitiesAreDrawnByTheirShares) {
  std::map<BotPersonality, int> counts;
  // The shares are 1, 2, 3 and 3 of nine, so 9000 draws should give 1000, 2000, 3000 and 3000.
  // Each tolerance is about five standard deviations (near 30 for the first), so chance alone
  // hardly ever fails the test.
  for (int i = 0; i < 9000; ++i) ++counts[BotEmojiController::GetRandomBotPersonality()];
  EXPECT_FALSE(counts.contains(None));
  EXPECT_NEAR(counts[Mute], 1000, 150);
  EXPECT_NEAR(counts[Toxic], 2000, 200);
  EXPECT_NEAR(counts[Spammer], 3000, 250);
  EXPECT_NEAR(counts[Talkative], 3000, 250);
}

TEST_F(BotEmojiControllerTest, TheHostSendsForItsBotsOnlyAfterADelay) {
  Host(Talkative);
  LobbyClient::PlayerJoined.Raise({ProfileOf(2000)});
  EXPECT_TRUE(TakeSent(0.9).empty());
  const Sent greetings = TakeSent(1.2);
  // Without this, an empty list would pass the loop below unchecked.
  ASSERT_FALSE(greetings.empty());
  for (const auto& [userId, emotion] : greetings) {
    EXPECT_TRUE(std::ranges::count(BotIds, userId));
    EXPECT_TRUE(emotion == EmotionType::Hello || emotion == EmotionType::Dance ||
                emotion == EmotionType::KissFace);
  }
}

TEST_F(BotEmojiControllerTest, AMuteBotGreetsButNeverAnswersNorCheers) {
  Host(Mute);
  std::set<int64_t> greeters;
  // Ten joins give the bots several chances, as the test asks for one greeter at least and not for
  // a greeting each time.
  for (int i = 0; i < 10; ++i) {
    LobbyClient::PlayerJoined.Raise({ProfileOf(2000 + i)});
    for (const auto& [userId, emotion] : TakeSent()) greeters.insert(userId);
  }
  EXPECT_FALSE(greeters.empty());
  EXPECT_TRUE(AnswersTo(EmotionType::Laugh, 10).empty());
  // All three bots take the top places here, so their silence comes from being mute and not from
  // their rank.
  EXPECT_TRUE(PodiumEmotions(Result({11, 12, 13, PlayerId}, {1, 2, 3, 4}), 5).empty());
}

TEST_F(BotEmojiControllerTest, AnswersFollowThePersonality) {
  Host(Talkative);
  EXPECT_EQ(AnswersTo(EmotionType::Hello), std::set{EmotionType::Hello});
  Host(Toxic);
  EXPECT_EQ(AnswersTo(EmotionType::Hello), std::set{EmotionType::TongueOut});
  Host(Spammer);
  EXPECT_TRUE(AnswersTo(EmotionType::Hello).empty());
  // Shows that the spammer's silence at a greeting is a choice, as it does echo other emotions.
  EXPECT_EQ(AnswersTo(EmotionType::Mad), std::set{EmotionType::Mad});
  // An emotion that is none of ours is not answered.
  EXPECT_TRUE(AnswersTo(static_cast<EmotionType>(40), 5).empty());
}

TEST_F(BotEmojiControllerTest, ThePodiumCheersByPlace) {
  Host(Talkative);
  using enum EmotionType;
  const std::set clearWin{Bored, Laugh, Scary};
  const std::set win{Laugh, TongueOut, Determined, KissFace};
  // An empty set is included in every set, so silence has to be ruled out separately. The
  // inclusion test needs sorted ranges, which std::set provides.
  const auto within = [](const std::set<EmotionType>& emotions, const std::set<EmotionType>& set) {
    return !emotions.empty() && std::ranges::includes(set, emotions);
  };
  // Only bot 11 is ranked; the others are logged and stay silent.
  EXPECT_TRUE(within(PodiumEmotions(Result({11, PlayerId}, {60000, 54000})), clearWin));
  // A lead of 5000 is still an ordinary win, while the 6000 above (60000 against 54000) was a
  // clear one.
  EXPECT_TRUE(within(PodiumEmotions(Result({11, PlayerId}, {60000, 55000})), win));
  // Without the durations of both, a win is no clear one.
  EXPECT_TRUE(within(PodiumEmotions(Result({11, PlayerId}, {60000})), win));
  EXPECT_TRUE(within(PodiumEmotions(Result({PlayerId, 11}, {})), {Mad, Confused, Determined}));
  // A bot ranked alone has beaten nobody and stays silent, as does one in fifth place.
  EXPECT_TRUE(PodiumEmotions(Result({11}, {60000})).empty());
  EXPECT_TRUE(PodiumEmotions(Result({1, 2, 3, 4, 11}, {}), 5).empty());
}

TEST_F(BotEmojiControllerTest, ThePodiumFallsSilentAfterAWhileButTheNextLobbyDoesNot) {
  Host(Talkative);
  // Just the player is ranked, so no bot cheers and the requests taken later can come from the
  // greeting alone.
  MultiplayerVictoryPanelView::MultiplayerVictoryPanelOpened.Raise(Result({PlayerId}, {}));
  RunSeconds(BotEmojiController::PodiumSeconds + 1);
  LobbyClient::PlayerJoined.Raise({ProfileOf(2000)});
  EXPECT_TRUE(TakeSent().empty());

  // The next podium closes before its time is up, and the player hosts a new lobby.
  _chatter->Activate();
  MultiplayerVictoryPanelView::MultiplayerVictoryPanelOpened.Raise(Result({PlayerId}, {}));
  _chatter->Dispose();
  Host(Talkative);
  // Waits past the moment when the disposed podium's time would have run out: had that timer
  // outlived Dispose, it would silence the new lobby.
  RunSeconds(BotEmojiController::PodiumSeconds + 1);
  LobbyClient::PlayerJoined.Raise({ProfileOf(2001)});
  EXPECT_FALSE(TakeSent().empty());
}

TEST_F(BotEmojiControllerTest, EmotionsAreDroppedWhileTheOverlayOrTheBotsOwnEmotionPlays) {
  Host(Talkative);
  _overlay->Open({});
  LobbyClient::LobbyStatusChanged.Raise(PartyLobbyState::ReadyForChoosingSpells);
  EXPECT_TRUE(TakeSent().empty());
  _overlay->Close({});
  // Still nothing after the overlay has closed: the emotions were dropped and not put off.
  EXPECT_TRUE(TakeSent().empty());

  // Bot 11 is in the middle of an emotion of its own.
  ui::Canvas& canvas = ui::CreateCanvas("Canvas");
  auto& holder = canvas.Host().Add<PlayerHolderManager>();
  holder.PlayerSkeletonAnimation = ui::Add<ui::SkeletonGraphic>(canvas, "Racer", "racer");
  holder.HolderInfo = LobbyPeerSummary{ProfileOf(11)};
  holder.PlayAnimationOnceNow(EmotionType::Crying, true);
  EmojiManager::EmojiAnimationStarted.Raise(holder, EmotionType::Crying);
  // Both bots are asked at once with no delay, so bot 12 shows that sending works while bot 11 is
  // held back by its own emotion.
  _chatter->EmojiTimer(0, 0, 11, EmotionType::Laugh);
  _chatter->EmojiTimer(0, 0, 12, EmotionType::Laugh);
  EXPECT_EQ(TakeSent(0.1), (Sent{{12, EmotionType::Laugh}}));
  RunSeconds(5);
  _chatter->EmojiTimer(0, 0, 11, EmotionType::Laugh);
  EXPECT_EQ(TakeSent(0.1), (Sent{{11, EmotionType::Laugh}}));
}

TEST_F(BotEmojiControllerTest, ABotWhoseEmotionWasCutShortByThePodiumClosingSpeaksInTheNextLobby) {
  Host(Talkative);
  ui::Canvas& podium = ui::CreateCanvas("Podium");
  auto& holder = podium.Host().Add<PlayerHolderManager>();
  holder.PlayerSkeletonAnimation = ui::Add<ui::SkeletonGraphic>(podium, "Racer", "racer");
  holder.HolderInfo = LobbyPeerSummary{ProfileOf(11)};
  holder.PlayAnimationOnceNow(EmotionType::Crying, true);
  EmojiManager::EmojiAnimationStarted.Raise(holder, EmotionType::Crying);
  RunFrames(2);
  // Hides the racer in the middle of its animation, so the emotion does not play to its end. The
  // controller must not go on counting bot 11 as busy in the next lobby.
  podium.Host().SetActive(false);
  _chatter->Dispose();

  // The same bot sits in the next lobby.
  Host(Talkative);
  RunSeconds(5);
  _chatter->EmojiTimer(0, 0, 11, EmotionType::Laugh);
  EXPECT_EQ(TakeSent(0.1), (Sent{{11, EmotionType::Laugh}}));
}

TEST_F(BotEmojiControllerTest, NothingIsTimedBeforeTheFirstLobbyNorForABotThatLeft) {
  // Activated without Initialize, so there is no lobby yet; even a bot added by hand must get no
  // timer.
  _chatter->Activate();
  _chatter->AddBot(ProfileOf(11));
  _chatter->EmojiTimer(0, 0, 11, EmotionType::Laugh);
  EXPECT_EQ(_chatter->PendingTimerCount(), 0U);

  Host(Talkative);
  _chatter->EmojiTimer(1, 0, 12, EmotionType::Laugh);
  // Bot 12 leaves while its emotion is still waiting, and the 3 seconds that follow would be ample
  // for it to go out.
  _chatter->RemoveBot(12);
  EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
}  // namespace zubo
