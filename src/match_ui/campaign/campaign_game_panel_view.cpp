#include "match_ui/campaign/campaign_game_panel_view.h"

#include "app_services/ad_controller.h"
#include "app_services/tutorials/tutorial.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/ui/ui.h"
#include "progression/equipment_controller.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "spells/power_ups/power_up_controller.h"
#include "spells/power_ups/power_up_entry.h"
#include "spells/power_ups/powerup_container_manager.h"
#include "spells/timers/spell_effect_time_container_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/campaign/pause_popup_view.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

using GameStatus = GameController::GameStatus;

constexpr int LastLevelWithoutPowerUps = 5;
constexpr Vec2 HiddenBarPosition{0, -300};
constexpr float BarSlideSeconds = 0.3f;

// Null once the player has left for the main menu, while the HUD fades out.
CampaignController* Campaign() { return ZuBo::Instance()->CampaignController.Get(); }

void OnEquipmentEquipped(OpResult result, EquipmentSetId setId, EquipmentSlot slot,
                         EquipmentId /*equipmentId*/) {
  if (result != OpResult::Success) return;
  EquipmentController::EquipEquipment(*ZuBo::Instance()->Player1()->SkeletonAnimator, slot, setId);
}

}  // namespace

void CampaignGamePanelView::Open(const PanelParams& params) {
  SpellEffectTimeContainerManager::BuildOnce(*_spellEffectTimeContainer);
  PanelView::Open(params);
  // The stage covers the screen before, whose pages then go as its own are read, rather than
  // stand beside them until the budget pushes them out.
  kit::LetUndrawnPagesGo();
  Listen();
  const CampaignCharacterController& character = *Campaign()->CharacterController();
  if (!character.IsPowerupUsed() && !character.IsGameStarted &&
      Client::AccountInfo.MaxAchievedLevel() > LastLevelWithoutPowerUps) {
    ShowPowerups();
  }
}

void CampaignGamePanelView::Listen() {
  // Once the screens before have faded: the stage draws none of the pages that they left.
  Opened.Subscribe(&_showing, kit::LetUndrawnPagesGo);
  // A popup over the stage hides the HUD from its first frame until it has gone, so the HUD's pages
  // go before the popup's are made, rather than stand beside them through the pause.
  Nav::Popup()->Opening.Subscribe(&_showing, [this] {
    PauseGameWhenViewOpened();
    kit::LetPagesOfGo(Host());
  });
  Nav::Popup()->Closing.Subscribe(&_showing, [this] { ResumeGameWhenViewOpened(); });
  // Once a popup over the stage has gone, as the pause does, the pages that only it drew go before
  // the stage draws itself again: they would stand beside what the stage then makes afresh (the
  // squares of its rocks, let go while the popup hid it) through the rest of the stage.
  Nav::Popup()->Closed.Subscribe(&_showing,
                                 [](zubo::ContentType /*popup*/) { kit::LetUndrawnPagesGo(); });
  PausePopupView::LevelSelectClicked.Subscribe(&_showing, [this] { OnLevelSelectClicked(); });
  Campaign()->CharacterController()->PlayerReachedEnd.Subscribe(
      &_showing, [this] { ZuBo::GameFocusChanged.UnsubscribeAll(&_showing); });
  GameClient::EquipmentEquipped.Subscribe(&_showing, OnEquipmentEquipped);
  PowerUpController::PowerUpUsed.Subscribe(&_showing,
                                           [this](PowerUpType type) { OnPowerUpUsed(type); });
  ZuBo::GameFocusChanged.Subscribe(
      &_showing, [this](bool hasFocus, float /*secondsAway*/) { OnGameFocusChanged(hasFocus); });
}

void CampaignGamePanelView::Close() {
  _showing.Renew();
  _openOnViewClose = false;
  PanelView::Close();
}

void CampaignGamePanelView::ShowPowerups() {
  const ZuBo& root = *ZuBo::Instance();
  const std::vector<PowerUpType> offered = root.PowerUpController->GetAvailableTypesOnLevel(
      root.EpisodeController->CurrentEpisode, Campaign()->CurrentStage);
  _currentTween.Cancel();
  // Before the bar is sized, since enabling it works out the width of a cell.
  PowerUpButtons->Host().SetActive(!offered.empty());
  if (offered.empty()) return;

  for (const Handle<PowerUpEntry>& entry : PowerUpEntries) {
    entry->Host().SetActive(std::ranges::find(offered, entry->Type) != offered.end());
  }
  PowerUpButtonsContainer->SetWidth(PowerupContainerManager::CellWith *
                                    static_cast<float>(offered.size() + 1));
  PowerUpButtons->SetAnchoredPosition(HiddenBarPosition);
  _currentTween = Tween::MoveAnchored(PowerUpButtons, {0, 0}, BarSlideSeconds).Ease(Ease::OutBack);
}

void CampaignGamePanelView::HidePowerups() {
  _currentTween.Cancel();
  _currentTween = Tween::MoveAnchored(PowerUpButtons, HiddenBarPosition, BarSlideSeconds)
                      .Ease(Ease::InBack)
                      .OnComplete(this, [this] { PowerUpButtons->Host().SetActive(false); });
}

void CampaignGamePanelView::OnPowerUpUsed(PowerUpType type) {
  // The bird's flight hides and shows the bar by itself.
  if (type != PowerUpType::TutanBird) ShowPowerups();
}

void CampaignGamePanelView::TogglePauseButton(bool toggle) {
  PauseButton->Host().SetActive(toggle);
  if (toggle) _pauseRegistered = false;
}

void CampaignGamePanelView::OnPauseClick() {
  if (!Campaign() || Nav::Popup()->ActiveType() == ContentType::PausePopup) return;
  TogglePauseButton(false);
  Campaign()->PauseGame();
  PopupParams params(ContentType::PausePopup, NavigationType::Queue);
  params.CloseCallback = Bind(this, [this](bool isResumed) { TogglePauseButton(isResumed); });
  Nav::Popup()->Register(std::move(params));
}

// Past the finish the button is gone, and a pause would lie over the victory panel.
void CampaignGamePanelView::PauseByBackKey() {
  const bool isRunning = Campaign() && Campaign()->Status() == GameStatus::Running;
  if (isRunning && PauseButton->Host().IsActiveSelf()) OnPauseClick();
}

void CampaignGamePanelView::OnGameFocusChanged(bool hasFocus) {
  // A lesson's pause would hide its words, and the lesson keeps the game slowed on its own.
  if (hasFocus || !Campaign() || Guidemark::Tutorial::IsPlaying()) return;
  if (Campaign()->CharacterController()->CurrentCharacterState == CharacterState::Walking) return;
  _logger.Debug("Focus lost, calling onPauseClick.");
  _logger.Debug(fmt::format("IsInterstitialRunning: {}", AdController::IsInterstitialRunning));
  if (AdController::IsInterstitialRunning) return;
  if (_pauseRegistered) return;
  OnPauseClick();
  _pauseRegistered = true;
}

void CampaignGamePanelView::PauseGameWhenViewOpened() {
  if (!Campaign()) return;
  Campaign()->SetStatus(GameStatus::Paused);
  if (!PowerUpButtons->Host().IsActiveSelf()) return;
  HidePowerups();
  _openOnViewClose = true;
}

void CampaignGamePanelView::ResumeGameWhenViewOpened() {
  if (!Campaign()) return;
  Campaign()->SetStatus(GameStatus::Running);
  // The bird brings the bar back when it lands.
  const bool isFlying = Campaign()->CharacterController()->IsZuboFlyingWithTucan();
  if (std::exchange(_openOnViewClose, false) && !isFlying) ShowPowerups();
}

void CampaignGamePanelView::OnLevelSelectClicked() {
  Nav::Popup()->Closing.UnsubscribeAll(&_showing);
  Campaign()->ResetTimer();
  _openOnViewClose = false;
}

}  // namespace zubo
