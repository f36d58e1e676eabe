/*
 * Takes over the race camera while the local player watches others. Activate enables the
 * component, OnEnable picks the first racer still running, and SetCurrentTarget points the camera,
 * the name, the picture and the colours at that racer before AssignButtons decides where the
 * arrows lead. An arrow click, or the finish of the watched racer, goes through SetCurrentTarget
 * again. When nobody is left to watch the selector closes, and OnDisable gives the camera back to
 * the local player. The running racers are read from MultiplayerController at each use, and
 * _cameraButtonIndex counts along that list.
 */
#include "match_ui/online/race_hud/camera_selector_manager.h"

#include "app_services/assets_container.h"
#include "engine/ui/ui.h"
#include "match_ui/online/race_hud/player_position_sliders_manager.h"
#include "progression/avatar_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/kit/push_button.h"
#include "ui/menus/avatar_view.h"

namespace zubo {
namespace {

// A racer without a profile gets the id 0.
int64_t UserIdOf(const PlayerControllerBase& player) {
  return player.PlayerProfile ? player.PlayerProfile->UserId : 0;
}

const std::vector<int64_t>& StillPlaying() {
  // The static empty list allows a reference to be returned in both cases, so callers can loop
  // over it or ask its size without a null check.
  static const std::vector<int64_t> none;
  const ZuBo* const root = ZuBo::Instance();
  return root && root->MultiplayerController ? root->MultiplayerController->PlayersStillPlaying
                                             : none;
}

}  // namespace

FollowCamera* CameraSelectorManager::WatchCamera() {
  const ZuBo* const root = ZuBo::Instance();
  return root ? root->PlayerCamera.Get() : nullptr;
}

Color CameraSelectorManager::ColorOf(int64_t userId) {
  const PositionHandleViewItem* handle = PlayerPositionSlidersManager::FindHandle(userId);
  // White is the fallback for a racer who has no handle on the position bar.
  return handle ? handle->SliderColor() : Color{1, 1, 1, 1};
}

// Keeps the height the badge was built at, because OnEnable overwrites it according to the
// player's hand.
void CameraSelectorManager::OnCreate() { _defaultY = _badge->AnchoredPosition().y; }

void CameraSelectorManager::Activate() {
  Host().SetActive(true);
  // With nobody to watch it has closed again, and has given the camera back already.
  if (!Host().IsActiveSelf()) return;
  if (FollowCamera* camera = WatchCamera()) {
    // A second activation must not take the 0 of the first for the camera's own value.
    if (!_defaultCameraHorizontalSmoothness) {
      _defaultCameraHorizontalSmoothness = camera->HorizontalFollowSmoothness;
    }
    // Comes after the save above; the other way round, 0 would be saved and later handed back as
    // the camera's own value.
    camera->HorizontalFollowSmoothness = 0;
  }
}

void CameraSelectorManager::Deactivate() {
  FollowCamera* const camera = WatchCamera();
  if (camera && _defaultCameraHorizontalSmoothness) {
    // The exchange empties the saved value as it is handed back. OnDisable calls Deactivate again
    // and then finds nothing to restore, and the next Activate saves a fresh value.
    camera->HorizontalFollowSmoothness = *std::exchange(_defaultCameraHorizontalSmoothness, {});
  }
  Host().SetActive(false);
  if (const ZuBo* root = ZuBo::Instance()) CurrentTarget = root->Player1();
}

void CameraSelectorManager::OnEnable() {
  const float y = Client::AccountInfo.IsLeftHanded ? _defaultY : _rightHandedY;
  _badge->SetAnchoredPosition({_badge->AnchoredPosition().x, y});
  // Index 0 has to agree with WatchAvailablePlayer, which picks the front of the list.
  _cameraButtonIndex = 0;
  WatchAvailablePlayer();
  MultiplayerController::RacerFinished.Subscribe(
      WhileEnabled(this), [this](int64_t userId) { OnRacerFinished(userId); });
}

void CameraSelectorManager::OnDisable() {
  // Restores the smoothness even when something other than Deactivate has disabled the selector.
  Deactivate();
  if (FollowCamera* camera = WatchCamera()) {
    if (const ZuBo* root = ZuBo::Instance(); root && root->Player1()) {
      camera->Target = root->Player1()->Character;
    }
    camera->FollowHorizontal = true;
  }
  _avatarImage->SetSprite(AssetsContainer::DummyAvatar());
}

void CameraSelectorManager::WatchAvailablePlayer() {
  const ZuBo* const root = ZuBo::Instance();
  const std::vector<int64_t>& stillPlaying = StillPlaying();
  if (root && root->MultiplayerController && !stillPlaying.empty()) {
    // The list holds only user ids, so the player is looked up by id. If no player matches, the
    // selector closes just as it does for an empty list.
    for (const auto& player : root->MultiplayerController->Players.Values()) {
      if (player && UserIdOf(*player) == stillPlaying.front())
        return SetCurrentTarget(player.Get());
    }
  }
  Deactivate();
}

void CameraSelectorManager::SetCurrentTarget(PlayerControllerBase* target) {
  // Choosing the same target again changes nothing, which saves loading the picture a second time.
  if (target == CurrentTarget.Get()) return;
  CurrentTarget = target;
  if (!target) return;
  SetAvatar(*target);
  if (FollowCamera* camera = WatchCamera()) {
    camera->Target = target->Character;
    camera->FollowHorizontal = true;
  }
  _playerNameText->SetText(target->PlayerProfile ? target->PlayerProfile->UserName : "");
  const Color color = ColorOf(UserIdOf(*target));
  for (const Handle<ui::Graphic>& part : _borderParts) part->SetTint(color);
  // Comes after CurrentTarget is set, since AssignButtons leaves that racer out of the choice.
  AssignButtons();
}

void CameraSelectorManager::AssignButtons() {
  const std::vector<int64_t>& stillPlaying = StillPlaying();
  const int64_t current = CurrentTarget ? UserIdOf(*CurrentTarget) : 0;
  std::vector<int64_t> others;
  for (const int64_t userId : stillPlaying) {
    if (userId != current) others.push_back(userId);
  }
  // Both arrows are hidden first and only LeadTo shows them, so an arrow with nowhere to lead does
  // not linger. With no other racer, or with more than two, neither is shown.
  _leftButton->Host().SetActive(false);
  _rightButton->Host().SetActive(false);
  // With racers 7, 8 and 9 running and 7 watched at index 0, right leads to index 1, racer 8, and
  // left to index 2, racer 9. After a step right the index is 1: right then leads to 9, and left
  // to (1 + 2) % 3 = 0, racer 7.
  if (others.size() == 2) {
    const auto n = static_cast<int32_t>(stillPlaying.size());
    LeadTo(*_rightButton, _rightButtonParts, _rightButtonSlider,
           stillPlaying[(_cameraButtonIndex + 1) % n]);
    LeadTo(*_leftButton, _leftButtonParts, _leftButtonSlider,
           stillPlaying[(_cameraButtonIndex + 2) % n]);
  } else if (others.size() == 1) {
    // With a single other racer both arrows lead to the same one.
    LeadTo(*_rightButton, _rightButtonParts, _rightButtonSlider, others.front());
    LeadTo(*_leftButton, _leftButtonParts, _leftButtonSlider, others.front());
  }
}

void CameraSelectorManager::LeadTo(kit::PushButton& button,
                                   const std::vector<Handle<ui::Graphic>>& parts,
                                   Handle<PositionHandleViewItem>& slider, int64_t userId) {
  PositionHandleViewItem* handle = PlayerPositionSlidersManager::FindHandle(userId);
  if (!handle) {
    return _log.Error(fmt::format("No handle for racer {}; the arrow stays hidden", userId));
  }
  button.Host().SetActive(true);
  // A click takes its racer from this handle and not from the index, so the arrow leads to the
  // racer whose colour it shows.
  slider = *handle;
  for (const Handle<ui::Graphic>& part : parts) part->SetTint(handle->SliderColor());
}

void CameraSelectorManager::OnLeftButtonClicked() {
  const auto n = static_cast<int32_t>(StillPlaying().size());
  // Adding n keeps the remainder from going negative: with n = 3, index 0 becomes (3 + 0 - 1) % 3
  // = 2. An empty list skips the step, as a remainder by 0 is undefined. The index must move
  // before SetCurrentTarget, whose AssignButtons reads it.
  if (n != 0) _cameraButtonIndex = (n + _cameraButtonIndex - 1) % n;
  _log.Debug(fmt::format("Camera Button Index: {}", _cameraButtonIndex));
  if (_leftButtonSlider) SetCurrentTarget(_leftButtonSlider->PlayerController.Get());
}

void CameraSelectorManager::OnRightButtonClicked() {
  const auto n = static_cast<int32_t>(StillPlaying().size());
  // Wraps at the end: with n = 3, index 2 becomes (3 + 2 + 1) % 3 = 0.
  if (n != 0) _cameraButtonIndex = (n + _cameraButtonIndex + 1) % n;
  _log.Debug(fmt::format("Camera Button Index: {}", _cameraButtonIndex));
  if (_rightButtonSlider) SetCurrentTarget(_rightButtonSlider->PlayerController.Get());
}

void CameraSelectorManager::SetAvatar(const PlayerControllerBase& target) {
  const ZuBo* const root = ZuBo::Instance();
  const Sprite picture = root && root->AvatarController && target.PlayerProfile
                             ? root->AvatarController->LoadAvatar(*target.PlayerProfile)
                             : Sprite();
  // A picture is loaded only for a target with a profile, so past this line the profile can be
  // dereferenced. On the early return the two borders stay as they were.
  if (!picture) return _avatarImage->SetSprite(AssetsContainer::DummyAvatar());
  _avatarImage->SetSprite(picture);
  const bool isSocial = AvatarView::ShowsSocialPicture(*target.PlayerProfile);
  _circleBorder->SetActive(!isSocial);
  _roundedBorder->SetActive(isSocial);
}

void CameraSelectorManager::OnRacerFinished(int64_t userId) {
  // When the watched racer finishes, the camera moves on to the first one still running; another
  // racer's finish only changes where the arrows lead.
  if (CurrentTarget && UserIdOf(*CurrentTarget) == userId) {
    WatchAvailablePlayer();
  } else {
    AssignButtons();
  }
}

}  // namespace zubo
