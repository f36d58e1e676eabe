/*
 * Answers the race's questions about its match by looking them up under the root object.
 * `RootMatch` has no fields: each call starts from `ZuBo::Instance()` or another global entry
 * point and follows the controllers that exist at that moment. Where a link of the chain is
 * absent, queries give null, `None`, false or an empty optional, and commands do nothing, so
 * callers need no checks of their own before a command. `InstallRaceMatch` registers the one
 * instance, and has to run before the race relies on it.
 */
#include "race/match/race_match_link.h"

#include "app_services/ad_controller.h"
#include "progression/party_lobby_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/match/game_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/race_context.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "spells/power_ups/power_up_controller.h"
#include "spells/spell_controller.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

// Shared by the campaign methods below, which thus all treat a missing root, campaign or level
// controller alike, as null.
CampaignLevelController* CampaignLevelsOf(const ZuBo* root) {
  return root && root->CampaignController ? root->CampaignController->CampaignLevelController.Get()
                                          : nullptr;
}

MultiplayerLevelController* RaceLevelsOf(const ZuBo* root) {
  return root && root->MultiplayerController
             ? root->MultiplayerController->MultiplayerLevelController.Get()
             : nullptr;
}

// The spells of whichever match the root names as current, campaign or online.
SpellController* SpellsOf(const ZuBo* root) {
  const GameController* match = root ? root->GameController() : nullptr;
  return match ? match->SpellController.Get() : nullptr;
}

class RootMatch final : public RaceMatch {
 public:
  // The full name is needed, since inside the class `GameType` means this method.
  zubo::GameType GameType() const override {
    const ZuBo* root = ZuBo::Instance();
    return root ? root->GameType() : GameType::None;
  }

  // A paused match counts as not running, and so does a missing one.
  bool IsRunning() const override {
    const GameController* game = Game();
    return game && game->Status() == GameController::GameStatus::Running;
  }

  // Listens to the match controller that is current at the time of the call. Without one nothing
  // is subscribed, and a match that appears later is not picked up, so call this once the match
  // exists.
  void WhenRunningChanges(Period<Component> owner, std::function<void(bool)> handler) override {
    GameController* game = Game();
    if (!game) return;
    // The handler is captured by copy, as it outlives this call. It may hear the same value twice
    // in a row: going from running to paused and then to none gives false both times.
    game->GameStatusChanged.Subscribe(owner, [handler](GameController::GameStatus status) {
      handler(status == GameController::GameStatus::Running);
    });
  }

  // This event and the next belong to the class rather than to the root object, so they can be
  // subscribed to before there is a root.
  Event<zubo::GameType>& GameTypeChanged() override { return ZuBo::GameTypeChanged; }
  Event<bool, float>& GameFocusChanged() override { return ZuBo::GameFocusChanged; }

  // Null while there is no party lobby, so the caller must check before subscribing.
  Event<>* LocalPlayerRejoined() override {
    const ZuBo* root = ZuBo::Instance();
    if (!root || !root->PartyLobbyController) return nullptr;
    return &root->PartyLobbyController->LocalPlayerRejoinedToMatch;
  }

  void WhenRacePanelCloses(Period<Component> owner, std::function<void()> handler) override {
    const auto panels = Nav::Panel();
    if (!panels) return;
    // The manager reports every panel that closes, and the filter passes on only those of the
    // race.
    panels->Closed.Subscribe(owner, [handler](ContentType panel) {
      if (IsRacePanel(panel)) handler();
    });
  }

  FollowCamera* PlayerCamera() const override {
    const ZuBo* root = ZuBo::Instance();
    return root ? root->PlayerCamera.Get() : nullptr;
  }

  PlayerController* Player1() const override {
    const ZuBo* root = ZuBo::Instance();
    return root ? root->Player1() : nullptr;
  }

  EpisodeType CurrentEpisode() const override {
    const ZuBo* root = ZuBo::Instance();
    return root && root->EpisodeController ? root->EpisodeController->CurrentEpisode
                                           : EpisodeType::None;
  }

  // The object that carries the level controller, not a level; for that see `CampaignLevel`.
  Object* CampaignLevels() const override {
    CampaignLevelController* levels = CampaignLevelsOf(ZuBo::Instance());
    return levels ? &levels->Host() : nullptr;
  }

  // Null both without a controller and while the controller has no current level.
  CampaignLevelData* CampaignLevel() const override {
    CampaignLevelController* levels = CampaignLevelsOf(ZuBo::Instance());
    return levels ? levels->CurrentLevelData.Get() : nullptr;
  }

  // Outside a campaign the banana is not counted anywhere.
  void CountCampaignBanana() override {
    if (CampaignLevelController* levels = CampaignLevelsOf(ZuBo::Instance())) {
      ++levels->CollectedBananaCount;
    }
  }

  // Points into the level controller, so it must not be kept beyond that controller's life.
  Event<float, float>* CampaignBatTriggered() override {
    CampaignLevelController* levels = CampaignLevelsOf(ZuBo::Instance());
    return levels ? &levels->BatTriggered : nullptr;
  }

  void TriggerCampaignBat(float x, float y) override {
    if (const CampaignLevelController* levels = CampaignLevelsOf(ZuBo::Instance())) {
      levels->TriggerBat(x, y);
    }
  }

  Object* RaceLevels() const override {
    MultiplayerLevelController* levels = RaceLevelsOf(ZuBo::Instance());
    return levels ? &levels->Host() : nullptr;
  }

  MultiplayerLevelData* RaceLevel() const override {
    MultiplayerLevelController* levels = RaceLevelsOf(ZuBo::Instance());
    return levels ? levels->CurrentLevelData.Get() : nullptr;
  }

  // Points at a member of the multiplayer controller and is valid only as long as that lives.
  RaceProgress* Progress() const override {
    const ZuBo* root = ZuBo::Instance();
    return root && root->MultiplayerController ? &root->MultiplayerController->Progress : nullptr;
  }

  void ShowPowerUpBar(bool isShown) override {
    const ZuBo* root = ZuBo::Instance();
    if (root && root->CampaignController) root->CampaignController->ShowPowerUpBar(isShown);
  }

  void OfferCampaignInterstitial() override {
    // The ad controller has its own instance and does not depend on the root or on a campaign.
    if (AdController* ads = AdController::Instance()) ads->ShowInterstitialAd(false);
  }

  void PostGamePreparation(bool isSuccess) override {
    const ZuBo* root = ZuBo::Instance();
    if (root && root->CampaignController) root->CampaignController->PostGamePreparation(isSuccess);
  }

  // A static event, like `RaceLevelStarted`, so it can be subscribed to before a level controller
  // exists.
  Event<EpisodeType, int>& CampaignLevelStarted() override {
    return CampaignLevelController::LevelStarted;
  }

  Event<EpisodeType, int>& RaceLevelStarted() override {
    return MultiplayerLevelController::LevelStarted;
  }

  // Goes to the campaign's own spell controller, whereas `ExecuteSpell` uses that of the current
  // match.
  void UseCampaignSpell(SpellId spell) override {
    const ZuBo* root = ZuBo::Instance();
    if (root && root->CampaignController && root->CampaignController->SpellController) {
      root->CampaignController->SpellController->UseSpell(spell);
    }
  }

  // True means only that there is a spell controller for `ExecuteSpell` to reach, not that a given
  // spell is ready.
  bool CanCastSpells() const override { return SpellsOf(ZuBo::Instance()) != nullptr; }

  void ExecuteSpell(Spell* spell, int64_t affectedId, int64_t senderId) override {
    if (SpellController* spells = SpellsOf(ZuBo::Instance())) {
      spells->ExecuteSpell(spell, affectedId, senderId);
    }
  }

  // Null without an online match, for a racer who is no longer playing, and for an id that is not
  // among the match's players. The first test matters because `Players` may still list someone who
  // has stopped playing.
  Handle<PlayerControllerBase> FindStillPlaying(int64_t userId) const override {
    const ZuBo* root = ZuBo::Instance();
    if (!root || !root->MultiplayerController) return nullptr;
    const MultiplayerController& match = *root->MultiplayerController;
    return match.IsStillPlaying(userId) ? match.Players.ValueOr(userId, nullptr) : nullptr;
  }

  // An empty optional means that there is no spell controller, while an empty list means that
  // there is one and it affects nobody. The caller gets a copy, which later spells do not change.
  std::optional<std::vector<int64_t>> SpellAffectedPlayerIds() const override {
    const SpellController* spells = SpellsOf(ZuBo::Instance());
    if (!spells) return std::nullopt;
    return spells->AffectedPlayerIds;
  }

  // Without a power-up controller every power-up counts as unused.
  bool IsPowerUpUsed(PowerUpType type) const override {
    const ZuBo* root = ZuBo::Instance();
    return root && root->PowerUpController && root->PowerUpController->IsPowerUpUsed(type);
  }

  void ApplyAlreadyUsedPowerUps() override {
    const ZuBo* root = ZuBo::Instance();
    if (root && root->PowerUpController) root->PowerUpController->ApplyAlreadyUsedPowerUps();
  }

  Event<PowerUpType>& PowerUpUsed() override { return PowerUpController::PowerUpUsed; }

 private:
  static GameController* Game() {
    const ZuBo* root = ZuBo::Instance();
    return root ? root->GameController() : nullptr;
  }
};

}  // namespace

void InstallRaceMatch() {
  // Built on the first call and kept until the program ends, so the installed reference stays
  // valid. A second call installs the same object again.
  static RootMatch match;
  RaceMatch::Install(match);
}

}  // namespace zubo
