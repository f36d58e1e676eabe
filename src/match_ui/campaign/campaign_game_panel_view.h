// The campaign's HUD. It owns the rules for pausing, and slides the power-up bar in and out.
#pragma once

#include "models/enums/campaign_enums.h"
#include "ui_framework/navigation/panel_view.h"

namespace engine::ui {
class Box;
class Button;
}  // namespace engine::ui

namespace zubo {

class PowerUpEntry;

class CampaignGamePanelView final : public PanelView {
 public:
  static CampaignGamePanelView& Build(Object& parent);

  void Open(const PanelParams& params) override;
  void Close() override;
  void PauseByBackKey() override;

  // Shows those that the current stage still offers, if any.
  void ShowPowerups();
  void HidePowerups();
  void TogglePauseButton(bool toggle);
  void OnPauseClick();

  Handle<ui::Button> PauseButton;
  std::vector<Handle<PowerUpEntry>> PowerUpEntries;
  // What slides, and the bar on it.
  Handle<ui::Box> PowerUpButtons;
  Handle<ui::Box> PowerUpButtonsContainer;
  Handle<ui::Box> PositionBarContainer;

 private:
  void Listen();
  void OnGameFocusChanged(bool hasFocus);
  void PauseGameWhenViewOpened();
  void ResumeGameWhenViewOpened();
  void OnLevelSelectClicked();
  void OnPowerUpUsed(PowerUpType type);

  const QenLog _logger{"CampaignGamePanelView", DebugLevels::Debug};
  Handle<Object> _spellEffectTimeContainer;
  // Owns the subscriptions of the present showing.
  Trackable _showing;
  Tween _currentTween;
  // A pause caused by the loss of focus has not been resumed yet.
  bool _pauseRegistered = false;
  // A popup has hidden the bar.
  bool _openOnViewClose = false;
};

}  // namespace zubo
