/*
 * Drives the campaign's progress bar from the local racer's position. Enabling the bar places it
 * for the player's hand, tints it for the episode and gives the racer to `PositionHandleItem`,
 * which then sets the slider on physics steps; disabling it takes the racer away again. The
 * anchors recorded in `OnCreate` are the basis of each later placement.
 */
#include "match_ui/campaign/campaign_position_bar.h"

#include "engine/ui/ui.h"
#include "foundation/display/color_templates.h"
#include "progression/ui_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/level/level_data.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"

namespace zubo {
namespace {

constexpr float IndicatorBrightness = 1.15f;

// Null while there is no root object, so callers test the result before use.
Handle<CampaignLevelController> LevelController() {
  const ZuBo* const root = ZuBo::Instance();
  return root ? root->UiController->CampaignLevelController() : nullptr;
}

Color Brightened(Color color) {
  const auto raise = [](float channel) { return Clamp01(channel * IndicatorBrightness); };
  return {raise(color.R), raise(color.G), raise(color.B), raise(color.A)};
}

}  // namespace

void PositionHandleItem::AssignPlayer(PlayerControllerBase& playerController) {
  // Set before the object is activated, so that the handle has its racer from the first step on.
  _playerController = playerController;
  Host().SetActive(true);
}

void PositionHandleItem::DeAssignPlayer() {
  Host().SetActive(false);
  _playerController = nullptr;
}

void PositionHandleItem::OnPhysicsStep() {
  const Handle<CampaignLevelController> levels = LevelController();
  // Until racer, controller and level data are all there, the slider keeps its last value.
  if (!_playerController || !levels || !levels->CurrentLevelData) return;
  const CampaignLevelData& level = *levels->CurrentLevelData;
  // Progress is measured along x only. With a start at 10, a length of 120 and the racer at 40,
  // the slider gets 30 / 120 = 0.25.
  const float travelled = _playerController->Character->Position().x - level.StartPointPosition().x;
  _slider->SetValue(travelled / level.LevelLength);
}

void CampaignPositionBar::OnCreate() {
  _anchorMin = ui::BoxOf(*this).AnchorMin();
  _anchorMax = ui::BoxOf(*this).AnchorMax();
}

void CampaignPositionBar::OnEnable() {
  SetHandOrientation(Client::AccountInfo.IsLeftHanded);
  // Without a controller the parts keep their present tint, but the racer is still assigned below.
  if (const Handle<CampaignLevelController> levels = LevelController()) {
    const Color color =
        ColorTemplates::DictionarizedColors::EpisodePositionBarColors.At(levels->Episode);
    for (const Handle<ui::Image>& part : _colorizedParts) part->SetTint(color);
    _indicator->SetTint(Brightened(color));
  }
  _playerHandle->AssignPlayer(*ZuBo::Instance()->Player1());
}

void CampaignPositionBar::OnDisable() {
  if (_playerHandle) _playerHandle->DeAssignPlayer();
}

// The bar has no offsets across, so its anchors are all there is to mirror.
void CampaignPositionBar::SetHandOrientation(bool isLeftHanded) {
  ui::Box& bar = ui::BoxOf(*this);
  if (isLeftHanded) {
    bar.SetAnchors(_anchorMin, _anchorMax);
  } else {
    // Mirroring swaps the two edges as well as reflecting them, so that the minimum stays the
    // smaller: 0.05 to 0.35 becomes 0.65 to 0.95. Working from the recorded anchors, not the
    // current ones, keeps a repeated call from flipping the bar back.
    bar.SetAnchors({1 - _anchorMax.x, _anchorMin.y}, {1 - _anchorMin.x, _anchorMax.y});
  }
}

}  // namespace zubo
