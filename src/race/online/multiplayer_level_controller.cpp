/*
 * Starts a race level once its episode's scene has loaded. EpisodeSceneLoaded makes this
 * controller known to the match, loads the level the match asks for and then brings up the HUD.
 * LoadLevel settles on a valid index, and StartLevel readies the racers before and after raising
 * LevelStarted. The index itself lives in the match's CurrentLevel, which the methods here share.
 */
#include "race/online/multiplayer_level_controller.h"

#include "progression/ui_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/level/level_data.h"
#include "race/level_file/level_builder.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/camera_2d_follow.h"
#include "race/scenery/follow_camera.h"
#include "race/zubo.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

MultiplayerController& Match() { return *ZuBo::Instance()->MultiplayerController; }

}  // namespace

void MultiplayerLevelController::OnEnable() {
  EpisodeController::EpisodeSceneLoaded.Subscribe(
      WhileEnabled(this),
      [this](EpisodeType episode, bool /*shouldDecrease*/) { EpisodeSceneLoaded(episode); });
}

void MultiplayerLevelController::EpisodeSceneLoaded(EpisodeType episode) {
  const ZuBo& root = *ZuBo::Instance();
  if (root.GameType() != GameType::Online) return;
  _log.Debug("EPISODE IS LOADED! Episode: " + NameOf(episode));
  // Has to be set before LoadLevel, since the match cannot assign progress while this handle is
  // null.
  Match().MultiplayerLevelController = this;
  root.UiController->LevelText = LevelText;
  root.EpisodeController->FireEpisodeStarted(episode);
  LoadLevel(Match().CurrentLevel);

  LevelShowing.Raise();
  Nav::Panel()->ChangePanel(ContentType::MultiplayerGamePanel, PanelTransitionType::Crossfade);
}

void MultiplayerLevelController::LoadLevel(uint8_t level) {
  _log.Debug(fmt::format("Loading level {}", level));
  if (Levels.empty()) return _log.Error(fmt::format("{} has no race levels", Episode));
  if (level >= Levels.size()) {
    _log.Error(fmt::format("{} has no race level {}", Episode, level));
    level = 0;
  }
  // Writes the corrected index back, because StartLevel and HideCurrentLevel read it from the
  // match. The label counts from 1, so index 0 shows as 1.
  Match().CurrentLevel = level;
  ZuBo::Instance()->UiController->SetLevelNumberText(level + 1);
  CurrentLevelData = ShowLevel(Levels, level).Get<MultiplayerLevelData>();
  StartLevel();
}

void MultiplayerLevelController::StartLevel() {
  MultiplayerController& match = Match();
  _log.Info(fmt::format("Starting level {}", match.CurrentLevel));
  match.RestartPlayers();
  match.PrepareGame();
  Design->SetActive(true);
  LevelStarted.Raise(Episode, match.CurrentLevel);
  match.PreparePlayersForLevel();
  ZuBo::Instance()->PlayerCamera->Host().Get<Camera2DFollow>().ResetPosition();
}

void MultiplayerLevelController::HideCurrentLevel() {
  // The match may still hold an index that LoadLevel has not corrected, or the episode may have no
  // levels.
  if (Match().CurrentLevel < Levels.size()) Levels[Match().CurrentLevel]->SetActive(false);
  Design->SetActive(false);
}

}  // namespace zubo
