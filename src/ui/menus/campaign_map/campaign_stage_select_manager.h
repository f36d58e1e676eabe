// The logic behind the campaign's map: what is locked, where the player's token stands, and the way
// from a chosen stone into its stage.
#pragma once

#include "foundation/prelude.h"
#include "models/campaign/campaign_progress.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/op_result.h"

namespace zubo {

class EpisodeMapItem;
class MapScroll;
class PlayerAvatar;
class StageItem;

// Lives on the map's panel.
class CampaignStageSelectManager final : public Component {
 public:
  // The highest level that is open, at most the campaign's last.
  static int MaxAchievedLevel();
  static std::optional<CampaignProgress> LevelToCampaignProgress(int level);
  static bool IsLevelUnlocked(int level);
  static int CountStarsForEpisode(EpisodeType episode);
  // The episode whose unlocking has yet to be shown; until then it counts as locked.
  static EpisodeType EpisodeOpeningAnimation();
  static bool IsEpisodeLocked(EpisodeType episode);
  // Opens the popup that tells why the way on from the highest episode is shut.
  static void ExplainBlockedWay();

  // Once, when the main scene's menus start.
  void InitializeCache();
  // As the panel starts opening.
  void InitMap(bool goToNextStage);
  void OnEpisodeAndStageSelected(EpisodeMapItem& tile, StageItem& stone);

  // While it is, the back key is dead too.
  bool IsInputBlocked() const { return _isInputBlocked; }
  // Keeps the pointer and the popups away, but not the back key.
  void SetBlockerActive(bool isActive);

  Handle<Object> InputBlocker;
  Handle<zubo::PlayerAvatar> PlayerAvatar;
  Handle<zubo::MapScroll> MapScroll;
  // The stone on which the token stands.
  int LastPlayedLevel = 1;

 private:
  void OnDisable() override;
  void OnCampaignLevelUpdated(OpResult result) const;
  void OnGameRestartedAfterAuthentication();
  void OnEpisodeMapItemSpawned(EpisodeMapItem& tile);
  void CampaignMapPanelViewOnOpened();
  void PlayEpisodeUnlock();
  void OnEpisodeUnlocked();
  void OnAuthenticated(bool isSuccess);
  void HandleNextStageOperations();
  void ScrollAndSelectLevel(int level);
  void SelectLevel(int level);
  void LoadStageFromSelectedEpisode(EpisodeType episode);
  void OfferEnergy(EpisodeType episode);
  void SetInputBlockState(bool isBlocked);
  void ReturnToIdle();

  const QenLog _log{"CampaignStageSelectManager", DebugLevels::Debug};
  // Owns the subscriptions and callbacks of the map's present showing.
  bool _isInputBlocked = false;
  // The map was opened to go on after a win.
  bool _goToNextStage = false;
  bool _levelIsLoading = false;
};

}  // namespace zubo
