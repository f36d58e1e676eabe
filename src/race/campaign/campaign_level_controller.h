// Runs the stages of one episode: it pays for an attempt, loads and starts the stage, counts deaths
// and bananas, and sends the result.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "models/campaign/campaign_helpers.h"
#include "models/campaign/campaign_progress.h"
#include "models/enums/campaign_enums.h"
#include "race/campaign/energy_payment.h"
#include "race/campaign/stage_upload.h"
#include "race/game_type.h"

namespace engine {
class TextRenderer;
}

namespace zubo {

class CampaignController;
class CampaignLevelData;
class PanelView;

class CampaignLevelController final : public Component {
 public:
  static constexpr int LevelCountInOneEpisode = CampaignHelpers::EpisodeLevelCount;

  // With the stage's number in its episode; the last argument is the number of deaths.
  static inline Event<EpisodeType, int> LevelStarted;
  static inline Event<EpisodeType, int, LevelResults, int> LevelCompleted;
  // The stage that was asked for will not load: the server refused the energy, or the player has
  // none and did not refill it. Whoever blocked the input for the load lets go here.
  static inline Event<> LevelLoadCancelled;
  // As the HUD starts opening for a stage, with whether it shows the banana bar once open.
  static inline Event<PanelView&, bool> HudOpening;

  // The number that counts through all episodes, from 1 to 60.
  static constexpr uint8_t GetAchievedLevel(uint8_t level, EpisodeType episode) {
    return static_cast<uint8_t>(level + LevelCountInOneEpisode * (static_cast<int>(episode) - 1));
  }
  uint8_t GetCurrentLevelWithStageInfo() const { return GetAchievedLevel(_targetLevel, Episode); }

  // With `shouldByPass` the stage loads at once, and for nothing. False when there is no energy.
  bool DecreaseEnergyAndLoadLevel(uint8_t targetLevel, bool energyDecreased, bool shouldByPass);
  bool ReplayLevel() { return DecreaseEnergyAndLoadLevel(CurrentLevel, false, false); }
  void HideCurrentLevel() const;
  void ActivateBananasInLevel() const;
  void LevelSucceeded(int levelCompletionDuration);
  void TriggerBat(float x, float y) const { BatTriggered.Raise(x, y); }

  Event<float, float> BatTriggered;

  EpisodeType Episode = EpisodeType::None;
  // Stage n is element n - 1.
  std::vector<Handle<Object>> Levels;
  Handle<TextRenderer> LevelText;
  // The episode's scenery, shown while a stage is.
  Handle<Object> Design;

  // Within the episode; 0 before the first load.
  uint8_t CurrentLevel = 0;
  Handle<CampaignLevelData> CurrentLevelData;
  // As it was when the stage was loaded.
  std::optional<CampaignProgress> CurrentCampaignProgress;
  // Since the stage was loaded.
  int DeathCount = 0;
  std::vector<PowerUpType> UsedPowerups;
  // Since the last death.
  int CollectedBananaCount = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static CampaignController& Campaign();
  void OnEpisodeSceneLoaded(EpisodeType episode, bool energyDecreased);
  void OfferEnergy();
  void LoadLevel();
  void OpenHud();
  void StartLevel();
  void OnCharacterDied();

  void UploadResult(int duration);
  void OnResultReceived(const FinishCampaignLevelResponse* response);
  void ReportLostResult();

  const QenLog _log{"CampaignLevelController", DebugLevels::Info};
  EnergyPayment _payment;
  StageUpload _upload;
  uint8_t _targetLevel = 0;
  bool _skipEnergy = false;
};

}  // namespace zubo
