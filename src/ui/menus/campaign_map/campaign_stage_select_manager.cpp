/*
 * Runs the map from opening to the start of a stage. InitMap lays out the strip, and once the
 * panel has opened a pending episode unlock is played first, then the step to the next stage if
 * one was asked for. A chosen stone, tapped or selected by code, goes through
 * OnEpisodeAndStageSelected, the token's jump and LoadStageFromSelectedEpisode. LastPlayedLevel
 * ties these steps together, and the flags for input and loading hold off further choices until
 * ReturnToIdle clears them. InitializeCache has to run before the first InitMap.
 */
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"

#include "engine/storage/preferences.h"
#include "foundation/coroutine_controller.h"
#include "progression/account_conversion_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/menus/campaign_map/episode_block_item.h"
#include "ui/menus/campaign_map/episode_map_item.h"
#include "ui/menus/campaign_map/map_numbering.h"
#include "ui/menus/campaign_map/map_scroll.h"
#include "ui/menus/campaign_map/player_avatar.h"
#include "ui/menus/campaign_map/stage_item.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace MapNumbering;

// Kept in the preferences, so an unlock that was not yet shown survives a restart.
constexpr std::string_view EpisodeAnimationKey = "EpisodeAnimation";
constexpr float ScrollSeconds = 1.25f;

void SetEpisodeOpeningAnimation(EpisodeType episode) {
  Preferences::SetInt(EpisodeAnimationKey, static_cast<int>(episode));
}

EpisodeType HighestEpisode() {
  return LevelToEpisodeType(CampaignStageSelectManager::MaxAchievedLevel());
}

bool StandsAtNewEpisode() {
  // True when the highest level is the first of its episode, since the level below it then belongs
  // to another.
  return HighestEpisode() > LevelToEpisodeType(CampaignStageSelectManager::MaxAchievedLevel() - 1);
}

}  // namespace

int CampaignStageSelectManager::MaxAchievedLevel() {
  // The cap keeps the account's figure from naming a level beyond the campaign's end.
  return std::min<int>(Client::AccountInfo.MaxAchievedLevel(), CampaignHelpers::LevelCount);
}

std::optional<CampaignProgress> CampaignStageSelectManager::LevelToCampaignProgress(int level) {
  return Client::AccountInfo.GetCampaignProgress(static_cast<uint8_t>(level));
}

bool CampaignStageSelectManager::IsLevelUnlocked(int level) { return MaxAchievedLevel() >= level; }

int CampaignStageSelectManager::CountStarsForEpisode(EpisodeType episode) {
  int stars = 0;
  for (int stage = 1; stage <= CampaignHelpers::EpisodeLevelCount; ++stage) {
    const std::optional<CampaignProgress> progress =
        LevelToCampaignProgress(LevelOf(episode, stage));
    // Stops at the first stage without progress; stages are won in order, so none after it would
    // add stars.
    if (!progress) break;
    stars += progress->Stars;
  }
  return stars;
}

EpisodeType CampaignStageSelectManager::EpisodeOpeningAnimation() {
  return static_cast<EpisodeType>(Preferences::GetInt(EpisodeAnimationKey));
}

bool CampaignStageSelectManager::IsEpisodeLocked(EpisodeType episode) {
  // The second test alone would show the gate as open before its animation has played.
  return episode == EpisodeOpeningAnimation() || HighestEpisode() < episode;
}

void CampaignStageSelectManager::ExplainBlockedWay() {
  // After the last episode there is no gate to pay for with stars, so another popup is shown.
  if (HighestEpisode() == EpisodeType::Temple) {
    return Nav::Popup()->Register(ContentType::EpisodesFinishedPopup, NavigationType::Stack);
  }
  // If 40 stars were required and 33 held in the highest episode, 7 would be missing. Stars of
  // earlier episodes do not count.
  const int missing =
      Client::GameConfig.RequiredStarForEpisodes - CountStarsForEpisode(HighestEpisode());
  Nav::Popup()->Register(NotEnoughStarsParams(missing));
}

void CampaignStageSelectManager::InitializeCache() {
  // The highest stage is, as a rule, the new one that has yet to be won.
  LastPlayedLevel = std::max(MaxAchievedLevel() - 1, 1);
  // A stored episode is kept only while the player still stands at its first stage; otherwise its
  // unlocking is out of date.
  if (!StandsAtNewEpisode()) SetEpisodeOpeningAnimation(EpisodeType::None);
  MapScroll->Cache();
  // Subscribed once and for the manager's whole life, unlike the subscriptions in InitMap, which
  // are tied to one showing.
  MapScroll->EpisodeMapItemSpawned.Subscribe(this,
                                             &CampaignStageSelectManager::OnEpisodeMapItemSpawned);
  GameClient::CampaignLevelUpdated.Subscribe(
      this, [this](OpResult result, auto*, const auto&) { OnCampaignLevelUpdated(result); });
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(
      this, &CampaignStageSelectManager::OnGameRestartedAfterAuthentication);
  Nav::BlockBackKeyWhile(this, [this] { return _isInputBlocked; });
}

void CampaignStageSelectManager::OnCampaignLevelUpdated(OpResult result) const {
  // Marks an unlock only when the update has brought the player to the first stage of an episode.
  if (result != OpResult::Success || !StandsAtNewEpisode()) return;
  SetEpisodeOpeningAnimation(HighestEpisode());
  _log.Error(fmt::format("anim updated: {}", Preferences::GetInt(EpisodeAnimationKey)));
}

void CampaignStageSelectManager::OnGameRestartedAfterAuthentication() {
  _log.Error("Reseting CampaignMap due to account change");
  PlayerAvatar->Freeze();
  // For a new account the token goes to the highest level itself, not to the one below it as at
  // the start.
  LastPlayedLevel = MaxAchievedLevel();
  SetEpisodeOpeningAnimation(EpisodeType::None);
}

void CampaignStageSelectManager::InitMap(bool goToNextStage) {
  // Both flags are set together when going on after a win: _levelIsLoading turns away taps, and
  // _goToNextStage lets the automatic choice through in OnEpisodeAndStageSelected.
  _goToNextStage = _levelIsLoading = goToNextStage;
  const int episodeCount = static_cast<int>(HighestEpisode());
  SetInputBlockState(goToNextStage);
  MapScroll->UnlockNavigators(episodeCount);
  // The episode's enum value serves as a count: with two tiles for each episode, a value of 3
  // makes a strip of 6 tiles. Locked episodes have no tiles in it.
  MapScroll->ScrollSize = TilesPerEpisode * episodeCount;
  MapScroll->Reload();
  // Held over the jump and released after the next fixed update, so that the button enlarged by
  // ToggleMagnificationButton is not changed by the jump's own scrolling.
  MapScroll->LockMagnificationByScroll = true;
  MapScroll->JumpTo(LastPlayedLevel);
  MapScroll->ToggleMagnificationButton(TileOf(LastPlayedLevel) / TilesPerEpisode);
  CoroutineController::DoAfterFixedUpdate(WhileEnabled(this),
                                          [this] { MapScroll->LockMagnificationByScroll = false; });

  // WhileEnabled ends these subscriptions when the map is disabled; without it each opening would
  // add another set, and one event would be handled several times.
  Host().Get<PanelView>().Opened.Subscribe(WhileEnabled(this),
                                           [this] { CampaignMapPanelViewOnOpened(); });
  EpisodeController::EpisodeLoadFailed.Subscribe(WhileEnabled(this), [this] { ReturnToIdle(); });
  CampaignLevelController::LevelLoadCancelled.Subscribe(WhileEnabled(this),
                                                        [this] { ReturnToIdle(); });
  PlayerAvatar->JumpFinished.Subscribe(WhileEnabled(this), [this](EpisodeType episode) {
    CoroutineController::DoAfterFixedUpdate(
        WhileEnabled(this), [this, episode] { LoadStageFromSelectedEpisode(episode); });
  });
}

// The popups stay held back: the change of panel is under way, and frees them when it is over.
void CampaignStageSelectManager::OnDisable() {
  _isInputBlocked = false;
  // The handles are checked because this can also run while the screen is being torn down.
  if (PlayerAvatar) PlayerAvatar->Freeze();
  if (MapScroll) MapScroll->Clear();
}

void CampaignStageSelectManager::OnEpisodeMapItemSpawned(EpisodeMapItem& tile) {
  if (tile.EpisodeBlockItem) {
    // The gate on a tile guards the episode after the tile's own, so that is the one asked about.
    tile.EpisodeBlockItem->SetAlreadyUnlocked(!IsEpisodeLocked(EpisodeAfter(tile.EpisodeType)));
  }
  // Tiles come and go as the map scrolls, so the token can be placed only when the tile with its
  // stone appears, and only if it is not already on one.
  if (PlayerAvatar->IsDetached() && tile.DataIndex() == TileOf(LastPlayedLevel)) {
    PlayerAvatar->Initialize(tile, tile.StoneOf(LastPlayedLevel));
  }
}

void CampaignStageSelectManager::CampaignMapPanelViewOnOpened() {
  // Comes before the next stage because the way there may lead through the gate; _goToNextStage
  // stays set for OnEpisodeUnlocked to act on.
  if (EpisodeOpeningAnimation() != EpisodeType::None) return PlayEpisodeUnlock();
  if (!_goToNextStage) return;
  SetInputBlockState(true);
  if (Client::Game()->HasConnectionError()) {
    _log.Error("Client has connection error, wait for authentication!");
    GameClient::Authenticated.Subscribe(WhileEnabled(this),
                                        &CampaignStageSelectManager::OnAuthenticated);
    return;
  }
  _log.Debug("Connection seems fine");
  HandleNextStageOperations();
}

void CampaignStageSelectManager::OnAuthenticated(bool isSuccess) {
  // A failed attempt keeps the subscription, so a later success still goes on. After that success
  // it is removed, or another login would start the stage again.
  if (!isSuccess) return;
  GameClient::Authenticated.Unsubscribe(WhileEnabled(this),
                                        &CampaignStageSelectManager::OnAuthenticated);
  _log.Debug("Handle next stage operations");
  HandleNextStageOperations();
}

void CampaignStageSelectManager::PlayEpisodeUnlock() {
  SetInputBlockState(true);
  // The level below the highest is the last of the episode before, and its tile carries the gate.
  const int gateLevel = MaxAchievedLevel() - 1;
  MapScroll->Scroll(gateLevel, ScrollSeconds, [this, gateLevel] {
    MapScroll->RevealTile(gateLevel).EpisodeBlockItem->Unlock(
        Bind(WhileEnabled(this), [this] { OnEpisodeUnlocked(); }));
  });
}

void CampaignStageSelectManager::OnEpisodeUnlocked() {
  // Cleared before anything else, so that IsEpisodeLocked reports the episode as open from here
  // on.
  SetEpisodeOpeningAnimation(EpisodeType::None);
  // Goes straight on only if the token stands right before the new stage; otherwise the map just
  // shows the new episode's first stage and waits.
  if (_goToNextStage && MaxAchievedLevel() == LastPlayedLevel + 1) {
    return ScrollAndSelectLevel(MaxAchievedLevel());
  }
  MapScroll->Scroll(LevelOf(HighestEpisode(), 1), ScrollSeconds, [this] { ReturnToIdle(); });
}

void CampaignStageSelectManager::HandleNextStageOperations() {
  // With the token on 7 and 8 as the highest level, 8 is selected. With the token on 3 after a
  // replay it is 4. With both at 8 there is nowhere to go, and a popup explains why.
  if (LastPlayedLevel < MaxAchievedLevel()) return ScrollAndSelectLevel(LastPlayedLevel + 1);
  if (LastPlayedLevel == MaxAchievedLevel()) {
    _log.Error(fmt::format("Max Achieved Level {}", MaxAchievedLevel()));
    ExplainBlockedWay();
  } else {
    _log.Error("MaxAchievelLevel is smaller than LastPlayedLevel");
  }
  // Popups are held back while input is blocked, so the one registered above needs this to be let
  // through.
  ReturnToIdle();
}

void CampaignStageSelectManager::ScrollAndSelectLevel(int level) {
  SetInputBlockState(_goToNextStage);
  // The callers come from the level before, so when both share a tile the stone is already in view
  // and no scroll is needed.
  if (TileOf(level) == TileOf(level - 1)) return SelectLevel(level);
  MapScroll->Scroll(level, ScrollSeconds, [this, level] { SelectLevel(level); });
}

void CampaignStageSelectManager::SelectLevel(int level) {
  _log.Info(std::to_string(level));
  EpisodeMapItem& tile = MapScroll->RevealTile(level);
  OnEpisodeAndStageSelected(tile, tile.StoneOf(level));
}

void CampaignStageSelectManager::OnEpisodeAndStageSelected(EpisodeMapItem& tile, StageItem& stone) {
  // Turns away a second choice while a stage is loading, except on the automatic way to the next
  // stage, where the loading flag was set in advance.
  if (_levelIsLoading && !_goToNextStage) return;
  SetInputBlockState(true);
  _levelIsLoading = true;
  if (Tween::IsTweening(PlayerAvatar)) return _log.Debug("Already moving avatar to one stone.");
  const int level = LevelOf(tile.EpisodeType, stone.StageNumber());
  // The token is already there, so no jump would end and start the loading.
  if (level == LastPlayedLevel) return LoadStageFromSelectedEpisode(tile.EpisodeType);

  // The tile that the token leaves may have been scrolled out of the strip, in which case there is
  // nothing to unmark.
  if (EpisodeMapItem* const left = MapScroll->FindActiveEpisodeMapItemByLevel(LastPlayedLevel)) {
    left->IsAvatarHere = false;
  }
  // Set before the jump, because the loading that follows JumpFinished takes its stage number from
  // here.
  LastPlayedLevel = level;
  PlayerAvatar->Jump(tile, stone);
}

void CampaignStageSelectManager::LoadStageFromSelectedEpisode(EpisodeType episode) {
  // Checked before the game type or the campaign is touched, so a player without energy stays on
  // an unchanged map.
  if (Client::AccountInfo.Resource.Energy == 0) return OfferEnergy(episode);
  ZuBo& root = *ZuBo::Instance();
  root.ChangeGameType(GameType::Campaign);
  root.Player1()->Initialize(Client::PlayerProfile);
  CampaignController& campaign = *root.CampaignController;
  campaign.Initialize(*root.Player1(), false);
  campaign.CurrentStage = static_cast<uint8_t>(LevelToStageNumber(LastPlayedLevel));
  // If the episode is already loaded, the level can start at once; otherwise the episode has to be
  // loaded first.
  if (episode == root.EpisodeController->CurrentEpisode && campaign.CampaignLevelController) {
    campaign.CampaignLevelController->DecreaseEnergyAndLoadLevel(campaign.CurrentStage, false,
                                                                 false);
  } else {
    root.EpisodeController->LoadEpisode(episode);
  }
}

void CampaignStageSelectManager::OfferEnergy(EpisodeType episode) {
  PopupParams params(ContentType::NotEnoughEnergyPopup, NavigationType::Queue);
  // Bound to the present showing, so a popup closed after the map has gone does not start a stage.
  // A refill comes back through the energy check.
  params.CloseCallback = Bind(WhileEnabled(this), [this, episode](bool wasRefilled) {
    if (!wasRefilled) return;
    SetInputBlockState(true);
    LoadStageFromSelectedEpisode(episode);
  });
  Nav::Popup()->Register(std::move(params));
  // Has to follow the registration or stand beside it, as a blocked map would keep the popup from
  // opening and the player could not go on.
  ReturnToIdle();
}

void CampaignStageSelectManager::SetInputBlockState(bool isBlocked) {
  // The flag is what stops the back key; SetBlockerActive handles the pointer and the popups.
  _isInputBlocked = isBlocked;
  SetBlockerActive(isBlocked);
}

void CampaignStageSelectManager::SetBlockerActive(bool isActive) {
  InputBlocker->SetActive(isActive);
  Nav::Popup()->ShouldOpenPopup = !isActive;
}

void CampaignStageSelectManager::ReturnToIdle() {
  SetInputBlockState(false);
  _goToNextStage = false;
  _levelIsLoading = false;
}

}  // namespace zubo
