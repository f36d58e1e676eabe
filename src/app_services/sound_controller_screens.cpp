/*
 * Drives songs, bus mutes and music volume from screen changes. SubscribeScreens hooks up the
 * panel, popup, level, ad and tutorial events. Panels share buses, so one panel's Closed has to
 * arrive before the next one's Opened, or the closing mute would silence the new screen. Popups
 * scale whatever volume is current, which requires each opening to be matched by one closing.
 */
#include "app_services/ad_controller.h"
#include "app_services/sound_controller.h"
#include "app_services/tutorials/tutorial.h"
#include "engine/audio/audio.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {
namespace {

// Multiplied in on opening and divided out on closing, so it must not be 0. From a volume of 0.8,
// one popup gives 0.4 and a second on top 0.2; closing both leads back to 0.8.
constexpr float PopupMusicFactor = 0.5f;

// A song that already plays goes on, so that coming back to a menu does not restart it.
void PlayMenuSong(std::string_view song) {
  if (Audio::CurrentSong() != song) Audio::PlaySong(song);
}

}  // namespace

void SoundController::SubscribeScreens() {
  // The navigation has to exist by now: a null handle skips its subscriptions, and nothing in this
  // method tries again later.
  if (const Handle<PanelManager> panels = Nav::Panel()) {
    panels->Opened.Subscribe(this, &SoundController::PanelOnOpened);
    panels->Closed.Subscribe(this, &SoundController::PanelOnClosed);
  }
  if (const Handle<PopupManager> popups = Nav::Popup()) {
    popups->Opened.Subscribe(this, &SoundController::PopupOnOpened);
    popups->Closed.Subscribe(this, &SoundController::PopupOnClosed);
  }
  CampaignLevelController::LevelStarted.Subscribe(this, &SoundController::OnLevelStarted);
  MultiplayerLevelController::LevelStarted.Subscribe(this, &SoundController::OnLevelStarted);
  // The navigation relays the interstitials of the ads hub.
  if (const Handle<NavigationLinks> links = NavigationLinks::Current()) {
    links->InterstitialVideoStarted.Subscribe(this, &SoundController::MuteSoundEffectsAndMusic);
    links->InterstitialVideoEnded.Subscribe(this, &SoundController::UnmuteSoundEffectsAndMusic);
  }
  // Rewarded videos use the same pair of handlers as the interstitials, so sound rests during
  // either kind.
  AdController::RewardedVideoStarted.Subscribe(this, &SoundController::MuteSoundEffectsAndMusic);
  AdController::RewardedVideoFinished.Subscribe(this, &SoundController::UnmuteSoundEffectsAndMusic);
  // This is the group SubscribeMenus plays on HourlyRewardReady, so a reward that comes due during
  // a tutorial is not heard.
  Guidemark::Tutorial::TutorialStarted.Subscribe(
      this, [](int) { Audio::MuteGroup("Menu_HourlyReward"); });
  Guidemark::Tutorial::TutorialStopped.Subscribe(
      this, [](int) { Audio::UnmuteGroup("Menu_HourlyReward"); });
}

void SoundController::PanelOnOpened(ContentType panel) {
  switch (panel) {
    case ContentType::MainMenuPanel:
      // The main menu, the campaign map and the league selection name the same song, so moving
      // among them keeps it playing.
      PlayMenuSong("AlternativeMainMenuMusic");
      Audio::UnmuteBus("Emotions");
      break;
    case ContentType::ItemsPanel: Audio::UnmuteBus("Emotions"); break;
    case ContentType::CampaignMapPanel:
    case ContentType::LeagueSelectPanel: PlayMenuSong("AlternativeMainMenuMusic"); break;
    case ContentType::CampaignGamePanel:
    case ContentType::MultiplayerGamePanel: UnmuteLevelSoundEffects(); break;
    case ContentType::PvpLobbyPanel:
      PlayMenuSong("PvPMusic");
      Audio::Play("PvP_Fire");
      Audio::UnmuteBus("Emotions");
      break;
    case ContentType::MultiplayerVictoryPanel:
      PlayMenuSong("PvP_LevelEndScreen");
      Audio::UnmuteBus("LevelEndScreen");
      Audio::UnmuteBus("Emotions");
      break;
    case ContentType::CampaignVictoryPanel:
      PlayMenuSong("LevelEndScreen");
      Audio::UnmuteBus("LevelEndScreen");
      Audio::UnmuteGroup("Menu_X2Shake");
      Audio::UnmuteBus("Emotions");
      break;
    default: break;
  }
}

void SoundController::PanelOnClosed(ContentType panel) {
  // Stopping ends the voices already running; the mute then holds until a panel that unmutes the
  // bus opens.
  const auto silenceEmotions = [] {
    Audio::StopBus("Emotions");
    Audio::MuteBus("Emotions");
  };
  switch (panel) {
    case ContentType::CampaignGamePanel:
      StopSpellSoundEffectsCampaign();
      MuteLevelSoundEffects();
      break;
    case ContentType::MultiplayerGamePanel:
      StopSpellSoundEffects();
      MuteLevelSoundEffects();
      break;
    case ContentType::PvpLobbyPanel:
      silenceEmotions();
      Audio::Stop("PvP_Fire");
      break;
    case ContentType::MultiplayerVictoryPanel:
      Audio::MuteBus("LevelEndScreen");
      silenceEmotions();
      break;
    case ContentType::MainMenuPanel:
    case ContentType::ItemsPanel: silenceEmotions(); break;
    case ContentType::CampaignVictoryPanel:
      Audio::MuteBus("LevelEndScreen");
      Audio::MuteGroup("Menu_X2Shake");
      Audio::MuteBus("Emotions");
      // Its way on to the map mutes the menus' bus.
      Audio::UnmuteBus("GUI Sounds");
      break;
    default: break;
  }
}

void SoundController::PopupOnOpened(ContentType popup) {
  // PopupOnClosed leaves this popup out too. Skipping it on one side only would leave the music
  // halved or doubled.
  if (popup == ContentType::SettingsPopup) return;
  Audio::SetPlaylistVolume(Audio::PlaylistVolume() * PopupMusicFactor);
  switch (popup) {
    case ContentType::PausePopup: PauseGameSounds(); break;
    case ContentType::ChooseSpellsPopup:
    case ContentType::MatchResultPopup: MuteLevelSoundEffects(); break;
    case ContentType::ExclusiveOfferPopup: Audio::Play("Menu_ExclusiveOffer"); break;
    case ContentType::SubscriptionOfferPopup: Audio::Play("Menu_BananaGang"); break;
    default: break;
  }
}

// The match result leaves the race's buses muted: the next race or stage brings them back.
void SoundController::PopupOnClosed(ContentType popup) {
  if (popup == ContentType::SettingsPopup) return;
  Audio::SetPlaylistVolume(Audio::PlaylistVolume() / PopupMusicFactor);
  switch (popup) {
    case ContentType::PausePopup: UnpauseGameSounds(); break;
    case ContentType::ChooseSpellsPopup: UnmuteLevelSoundEffects(); break;
    case ContentType::ExclusiveOfferPopup:
      Audio::Stop("Menu_ExclusiveOffer");
      // The shake starts from the popup's own ShakeStarted event, not from PopupOnOpened, so it
      // has to be ended separately.
      Audio::Stop("Menu_X2Shake");
      break;
    case ContentType::SubscriptionOfferPopup: Audio::Stop("Menu_BananaGang"); break;
    default: break;
  }
}

void SoundController::OnLevelStarted(EpisodeType episode, int /*level*/) {
  _currentEpisode = episode;
  // An episode without an entry keeps the current music. PlaySong is called without the test in
  // PlayMenuSong, so each level asks for its song afresh even if the same one is playing.
  if (const auto song = _preDefinedSoundDictionary.find(episode);
      song != _preDefinedSoundDictionary.end()) {
    Audio::PlaySong(song->second);
  }
}

}  // namespace zubo
