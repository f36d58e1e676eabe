/*
 * Checks the sound director inside the running main scene, where real navigation, stages and
 * matches raise the events it listens to. Most checks tell apart a sound that is playing from one
 * that is audible: a muted, paused or distant sound may go on without being heard. The online
 * tests seat a made-up lobby first and then raise deaths through the lobby client's events.
 */
#include "app_services/sound_controller.h"
#include "engine/audio/audio.h"
#include "models/messages/reward_messages.h"
#include "race/character/character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/scenery/player_controller.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/campaign_screens_fixture.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {
namespace {

using testing::Contains;
using testing::Not;

// The director as the root of the real main scene starts it.
using SoundControllerSceneTest = CampaignScreensTest;

TEST_F(SoundControllerSceneTest, TheMenusHaveTheirSongAStageItsEpisodesAndAPauseHalvesIt) {
  EXPECT_EQ(Audio::CurrentSong(), "AlternativeMainMenuMusic");
  EnterStage(1);
  EXPECT_EQ(Audio::CurrentSong(), "River_Atmosphere");
  // The volume is remembered, not assumed to be 1, so the pause is checked as exactly half of it
  // and the resume as its exact return.
  const float music = Audio::PlaylistVolume();
  Audio::Play("BatsSpell");
  Audio::Play("Menu_ChangeItem");
  EXPECT_TRUE(Audio::IsAudible("BatsSpell"));
  EXPECT_FALSE(Audio::IsAudible("Menu_ChangeItem"));

  PressBackKey();
  ASSERT_TRUE(Shows("PausePopup"));
  EXPECT_EQ(Audio::PlaylistVolume(), music / 2);
  // The spell is held and not stopped: it still counts as playing, which is why it can be heard
  // again after the resume without a new call to play it.
  EXPECT_TRUE(Audio::IsPlaying("BatsSpell"));
  EXPECT_FALSE(Audio::IsAudible("BatsSpell"));
  TapAndWait("ResumeButton");
  EXPECT_EQ(Audio::PlaylistVolume(), music);
  EXPECT_TRUE(Audio::IsAudible("BatsSpell"));
}

TEST_F(SoundControllerSceneTest, AnInterstitialSilencesTheSoundsAndHoldsTheMusicUntilItEnds) {
  const Handle<NavigationLinks> links = NavigationLinks::Current();
  ASSERT_TRUE(links);
  Audio::Play("Menu_ChangeItem");
  links->InterstitialVideoStarted.Raise();
  EXPECT_FALSE(Audio::IsAudible("Menu_ChangeItem"));
  EXPECT_TRUE(Audio::IsPlaylistPaused());
  links->InterstitialVideoEnded.Raise();
  EXPECT_TRUE(Audio::IsAudible("Menu_ChangeItem"));
  EXPECT_FALSE(Audio::IsPlaylistPaused());
}

TEST_F(SoundControllerSceneTest, AClaimChimesOnlyOnceTheServerHasGrantedIt) {
  const auto chimes = [] { return std::ranges::count(Audio::History(), "Quest_RewardClaimed"); };
  Audio::ClearHistory();
  // A refusal comes without a response, so the handler must look at the result before it touches
  // the pointer.
  GameClient::QuestRewardClaimed.Raise(OpResult::Fail, nullptr);
  GameClient::AchievementRewardClaimed.Raise(OpResult::Fail, nullptr);
  EXPECT_EQ(chimes(), 0);
  // The responses are locals passed by address, valid for handlers that run during the raise
  // itself.
  const QuestRewardClaimResponse quest{QuestRewardKey(true, 0), {}};
  GameClient::QuestRewardClaimed.Raise(OpResult::Success, &quest);
  const AchievementRewardClaimResponse tier{{AchievementId::LevelUp, 0}, {}};
  GameClient::AchievementRewardClaimed.Raise(OpResult::Success, &tier);
  EXPECT_EQ(chimes(), 2);
}

// An online race, seated from a lobby that the test makes up: the player, and bots to hear die.
class RaceDeathSoundTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Launch();
    RunSeconds(1);
    auto summary = std::make_shared<PartyLobbySummary>();
    summary->LobbyPeers.push_back({Client::PlayerProfile});
    // The two bots give the tests racers other than the player whose ids, 11 and 12, are known.
    for (const int64_t bot : {11, 12}) {
      PlayerProfile profile;
      profile.UserId = bot;
      summary->LobbyBots.push_back({profile, 50});
    }
    summary->PartyLobbyState = PartyLobbyState::ReadyForChoosingSpells;
    summary->LeagueId = LeagueId::Amateur;
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);
    Scene().ChangeGameType(GameType::Online);
    Scene().MultiplayerController->StartMatch();
    // The match builds its level over some frames, and racers can be looked up only after that.
    // The history is cleared last, so the sounds of the start do not count in the tests.
    ASSERT_TRUE(RunUntil([] {
      return static_cast<bool>(Scene().MultiplayerController->MultiplayerLevelController);
    }));
    Audio::ClearHistory();
  }

  static void Die(int64_t userId) { PartyLobbyClient::PlayerDied.Raise(userId, DeathReason::Fire); }
  // Works only for the ids seated in SetUp: an unknown one yields a null entry, which is
  // dereferenced here.
  static CharacterController& Racer(int64_t userId) {
    return *Scene().MultiplayerController->Players.ValueOr(userId, nullptr)->CharacterController;
  }
};

// The camera hears the local player in full, and another player where it died: here out of earshot.
TEST_F(RaceDeathSoundTest, ThePlayersDeathFollowsTheCameraAndAnothersIsHeardWhereItDied) {
  // The lobby tells no client of its own racers' deaths: this one hears the death it reports.
  PartyLobbyClient::DeathReported.Raise(Client::PlayerProfile.UserId, DeathReason::Fire);
  EXPECT_TRUE(Audio::IsAudible("Volcano_Burn"));
  // Both deaths use the same sound. Without this stop, the first one could still be playing and
  // pass for the second.
  Audio::Stop("Volcano_Burn");

  // The racer is moved 300 units to the side of where it stands, far enough that its sound plays
  // without reaching the listener.
  Racer(12).ActorRigidbody().SetPosition({Racer(12).Host().Position().x + 300, 0});
  Die(12);
  EXPECT_TRUE(Audio::IsPlaying("Volcano_Burn"));
  EXPECT_FALSE(Audio::IsAudible("Volcano_Burn"));
}

TEST_F(RaceDeathSoundTest, AnUnknownRacerOrAMissingRaceIsLoggedAndPlaysNothing) {
  QenLog::IsDebugModeOn = true;
  Die(4242);
  EXPECT_THAT(TakeLog(LogChannel::Error),
              Contains("[SoundController] : playerController is NULL!"));

  // The match is taken out of the scene only for this one death and put back at once, so the scene
  // can still use it while it closes. Racer 11 does exist, so what gets logged is the missing
  // match and not an unknown racer.
  const Handle<MultiplayerController> match = std::exchange(Scene().MultiplayerController, {});
  Die(11);
  Scene().MultiplayerController = match;
  EXPECT_THAT(TakeLog(LogChannel::Error),
              Contains("[SoundController] : ZuBo.Instance.MultiplayerController.Players is NULL!"));
  EXPECT_THAT(Audio::History(), Not(Contains("Volcano_Burn")));
}

}  // namespace
}  // namespace zubo
