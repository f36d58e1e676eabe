/*
 * Counts on which half of the screen the finger is lifted while one campaign stage is played, and
 * moves the account to the right hand when that side clearly wins. The start of the stage zeroes
 * the counters, touches seen in the frames add to them, and completing the stage evaluates them.
 */
#include "progression/main_hand_controller.h"

#include "engine/device/input.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "race/campaign/campaign_level_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

constexpr int WatchedLevel = 4;
constexpr float ClearMajority = 1.2f;

// The stage counts only while it also equals the account's highest achieved level, so replaying it
// after further progress starts no tracking.
bool IsWatchedStage(EpisodeType episode, int level) {
  return episode == EpisodeType::River && level == WatchedLevel &&
         Client::AccountInfo.MaxAchievedLevel() == WatchedLevel;
}

}  // namespace

void MainHandController::StartTracking() {
  _shouldTrack = true;
  _leftCount = 0;
  _rightCount = 0;
}

void MainHandController::StopTracking() {
  _shouldTrack = false;
  // With no left lift the ratio would divide by zero, so one right lift then suffices. Otherwise 6
  // right against 5 left is just 1.2 and not enough, while 7 against 5 gives 1.4 and switches. A
  // left majority changes nothing.
  const bool prefersRight =
      _leftCount == 0
          ? _rightCount > 0
          : static_cast<float>(_rightCount) / static_cast<float>(_leftCount) > ClearMajority;
  if (prefersRight) SetMainHandToLeft(false);
}

void MainHandController::SetMainHandToLeft(bool isLeft) {
  const std::string side = isLeft ? "Left" : "Right";
  _log.Info("Main Hand is set to <" + side + ">");
  if (isLeft == Client::AccountInfo.IsLeftHanded) return;
  if (const Handle<NotificationManager> notifications = Nav::Notification()) {
    notifications->Register(GeneralInformationNotificationParams(
        Sprite(), Localization::Translate("GeneralInformations/MainHandWarning/Title" + side),
        Localization::Translate("GeneralInformations/MainHandWarning/Description")));
  }
  Client::Game()->SetMainHand(isLeft);
}

void MainHandController::OnStart() {
  CampaignLevelController::LevelStarted.Subscribe(this, &MainHandController::OnLevelStarted);
  CampaignLevelController::LevelCompleted.Subscribe(this, &MainHandController::OnLevelCompleted);
}

void MainHandController::OnFrame() {
  if (!_shouldTrack || Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  // Only the end of the first touch counts, so holding the finger down adds nothing; a lift
  // exactly in the middle counts for neither side.
  if (touch.Phase != TouchPhase::Ended) return;
  const float middle = Screen::Size().x / 2;
  if (touch.Position.x < middle) ++_leftCount;
  if (touch.Position.x > middle) ++_rightCount;
}

void MainHandController::OnLevelStarted(EpisodeType episode, int level) {
  if (IsWatchedStage(episode, level)) StartTracking();
}

void MainHandController::OnLevelCompleted(EpisodeType episode, int level, LevelResults /*result*/,
                                          int /*deathCount*/) {
  if (IsWatchedStage(episode, level)) StopTracking();
}

}  // namespace zubo
