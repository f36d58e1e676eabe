/*
 * Shows a tutorial frame's layout and ties the campaign lessons to what the racer does. The start,
 * frame and end handlers lead into SetFrameDetails, which looks up a layout by tutorial and frame
 * id and moves Zuvu, the bubble and the notch. Those tweens are kept in members, so that a later
 * move can cancel an earlier one. Character events change the time scale, jump between the rope
 * lesson's frames or stop a lesson, while a coroutine watches the swing angle. Time scale, input
 * blocker and popup blocking outlast a call: what one handler sets, a later one has to undo.
 */
#include <fmt/format.h>

#include "app_services/tutorials/tutorial.h"
#include "app_services/tutorials/tutorial_controller.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "models/enums/character_state.h"
#include "progression/ui_controller.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/character/rope_controller.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "race/sync/synced_character_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui/tutorials/tutorial_overlay.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

using Guidemark::Tutorial;
using Guidemark::TutorialFrame;
using enum ContentType;

constexpr float BubbleHiddenY = -780;
constexpr float ZuvuHiddenY = -1250;
// At 0.6, one second of race time lasts about 1.67 real seconds. The overlay's tweens run in real
// time and keep their pace through it.
constexpr float RopeLessonTimeScale = 0.6f;
constexpr float RopeLessonAngle = 30;
constexpr float LeavingSpeed = 0.1f;
constexpr int DeathsBeforePowerUpLesson = 5;
constexpr int PowerUpLessonStage = 7;
constexpr int RopeLesson = 12;
constexpr int PowerUpLesson = 20;
constexpr std::string_view RecordedRun = "Data/Snapshots/stage_1_3";

// Looked up again at each call instead of being stored, since the player or the racer may be
// missing between races; null then means that there is no campaign race to act on.
CampaignCharacterController* LocalCampaignCharacter() {
  ZuBo* root = ZuBo::Instance();
  PlayerController* player = root ? root->Player1() : nullptr;
  if (!player || !player->CampaignCharacterController) return nullptr;
  return player->CampaignCharacterController.Get();
}

CampaignLevelController* LevelController() {
  ZuBo* root = ZuBo::Instance();
  if (!root || !root->UiController) return nullptr;
  const Handle<CampaignLevelController> levels = root->UiController->CampaignLevelController();
  return levels ? levels.Get() : nullptr;
}

int HighestLevel() { return Client::AccountInfo.MaxAchievedLevel(); }

// The rope lesson slows the game only while its words are on screen to say why.
bool IsRopeLessonPlaying() { return Tutorial::IsPlaying() && Tutorial::Id() == RopeLesson; }

}  // namespace

// Lays out frame 0, then sets the locks by id. Tutorial 17 frees its button and the touches but
// leaves the popup flag as it was; 20 and 21 allow popups and leave the blocker alone; other ids
// hold popups back and free the touches.
void TutorialController::OnTutorialStart() {
  const int id = Tutorial::Id();
  SetFrameDetails(id, 0, true, false);
  _log.Debug("OnTutorialStart");
  const Handle<PopupManager> popups = Nav::Popup();
  if (id == 17) {
    Object* target = _overlay->CurrentTarget();
    if (auto* button = target ? target->Find<ui::Button>() : nullptr) button->SetInteractable(true);
    // Its flow began with tutorial 2, whose end blocked touches through the pose.
    SetInputBlocker(false);
    return;
  }
  // Popups must stay possible here: the power-up popup is what takes lesson 20 down, through
  // OnPopupOpeningForPowerUp.
  if (id == 20 || id == 21) {
    _log.Warning(fmt::format("Popups are now allowed by tutorial ID: {}", id));
    if (popups) popups->BlockedByTutorial = false;
    return;
  }
  _log.Warning(fmt::format("Popups are now blocked by tutorial ID: {}", id));
  if (popups) popups->BlockedByTutorial = true;
  SetInputBlocker(false);
}

void TutorialController::OnFrameEnter() {
  SetFrameDetails(Tutorial::Id(), TutorialFrame::Id(), false, false);
  _log.Debug("OnFrameEnter");
}

// Hides the frame that was showing, then releases by id what the start had locked. An id without a
// case keeps the popup flag: tutorial 1 blocks popups at its start and they are still blocked when
// the lesson after it begins.
void TutorialController::OnTutorialEnd() {
  _log.Debug("OnTutorialEnd");
  const int id = Tutorial::Id();
  SetFrameDetails(id, TutorialFrame::Id(), false, true);
  const Handle<PopupManager> popups = Nav::Popup();
  const auto allow = [&popups] {
    if (popups) popups->BlockedByTutorial = false;
  };
  switch (id) {
    case 2: {
      // The house and the touches stay locked through the pose only on the way to the next
      // lesson, which frees them; a lesson given up halfway would leave the player stuck.
      if (!_overlay->Tutorials.at(2).IsComplete) return;
      Guidemark::TutorialFrameData& frame = _overlay->Tutorials.at(17).Frames.at(0);
      if (Object* home = Object::FindByName("ItemsPanel")) {
        // The search starts at ItemsPanel itself, so the first segment of the path is cut off:
        // "ItemsPanel/A/B" becomes "A/B". Without a slash, find gives npos, adding 1 wraps it to
        // 0, and the whole path is used.
        if (Object* button =
                home->FindChild(frame.TargetPath.substr(frame.TargetPath.find('/') + 1))) {
          if (auto* control = button->Find<ui::Button>()) control->SetInteractable(false);
        }
      }
      // OnTutorialStart lifts this again when tutorial 17 begins, and makes the button above
      // usable in the same step.
      SetInputBlocker(true);
      return;
    }
    case 6: {
      // With energy left, tutorial 7 can follow, so popups are held back until then. At zero
      // energy IsPvpReady fails, nothing follows, and popups are let through; SetFrameDetails
      // sends Zuvu away in the same case.
      const bool blocked = Client::AccountInfo.Resource.Energy > 0;
      _log.Warning(fmt::format("Popups are blocked : {}", blocked ? "True" : "False"));
      if (popups) popups->BlockedByTutorial = blocked;
      return;
    }
    case 12:
      // The thumb belongs to the rope lesson, and leaves with it.
      if (_leftThumb) _leftThumb->Host().SetActive(false);
      [[fallthrough]];
    case 7:
    case 8:
    case 9:
    case 13:
    case 14:
    case 15:
    case 16:
      // The refill triggers switch this layout off before tutorial 16; the other ids of this group
      // pass through the same call.
      SetCurrencyRowLayoutEnabled(true);
      _log.Warning(fmt::format("Popups are now allowed by tutorial ID: {}", id));
      return allow();
    case 18:
    case 19:
    case 21:
    case 22:
    case 23: return allow();
    case 24: {
      // Touches stay blocked while the recorded run plays. The way out is OnReplayFinished, which
      // begins tutorial 25, whose start lifts the blocker; with no campaign to play the run, it is
      // lifted a few lines below.
      SetInputBlocker(true);
      allow();
      ZuBo* root = ZuBo::Instance();
      if (!root || !root->CampaignController) return SetInputBlocker(false);
      root->CampaignController->StartReplay(RecordedRun);
      if (SyncedCharacterController* ghost =
              root->CampaignController->ReplayCharacterController()) {
        // The camera follows the recorded racer from here until the end of tutorial 25 gives it
        // back to the player's own.
        if (root->PlayerCamera) root->PlayerCamera->Target = ghost->Host();
      }
      CampaignController::ReplayFinished.Subscribe(this, &TutorialController::OnReplayFinished);
      return;
    }
    case 25: {
      allow();
      SetInputBlocker(false);
      if (CampaignLevelController* levels = LevelController()) levels->ActivateBananasInLevel();
      ZuBo* root = ZuBo::Instance();
      if (root && root->PlayerCamera && root->Player1() && root->Player1()->CharacterController) {
        root->PlayerCamera->Target = root->Player1()->CharacterController->Host();
      }
      return;
    }
    default: return;
  }
}

// Works once per replay: the end of tutorial 24 subscribes it anew. The true asks for tutorial 25
// to continue from its last frame.
void TutorialController::OnReplayFinished() {
  CampaignController::ReplayFinished.UnsubscribeAll(this);
  Begin(25, true);
}

void TutorialController::SetInputBlocker(bool isOn) {
  if (_inputBlocker) _inputBlocker->SetActive(isOn);
}

void TutorialController::SetCurrencyRowLayoutEnabled(bool isEnabled) {
  ZuBo* root = ZuBo::Instance();
  if (!root || !root->UiController || !root->UiController->CurrencyOverlayManager) return;
  Object& bar = root->UiController->CurrencyOverlayManager->Host();
  if (Object* row = bar.FindDescendant("Currencies")) {
    if (auto* layout = row->Find<ui::StackLayout>()) layout->SetEnabled(isEnabled);
  }
}

// Applies one layout. With end set it takes the bubble away and perhaps Zuvu; otherwise it brings
// both to their places, and start additionally allows the fresh entry. Without a layout for the
// pair of ids, as for tutorial 9 with frame 1, it returns and leaves the screen as it is. Ids must
// fit in a byte: 256 would be looked up as 0.
void TutorialController::SetFrameDetails(int tutorialId, int frameId, bool start, bool end) {
  _log.Info(fmt::format("Requested tutorial: {}, Requested Frame {}", tutorialId, frameId));
  const auto tutorial = _tutorialDetailsDictionary.find(static_cast<uint8_t>(tutorialId));
  if (tutorial == _tutorialDetailsDictionary.end()) return;
  const auto found = tutorial->second.find(static_cast<uint8_t>(frameId));
  if (found == tutorial->second.end()) return;
  const FrameDetails& details = found->second;
  ui::Box& bubble = _overlay->TextBackground();
  ui::Box& icon = _overlay->Icon();

  if (end) {
    _textBackgroundTweenDescr.Cancel();
    _textBackgroundTweenDescr = Tween::MoveAnchoredY(bubble, BubbleHiddenY, 0.5f)
                                    .Ease(Ease::InBack)
                                    .InRealTime()
                                    .OnStart(this,
                                             [this] {
                                               _overlay->TextBackground().Host().SetActive(true);
                                               _overlay->Text().Host().SetActive(true);
                                             })
                                    .OnComplete(this, [this] {
                                      _overlay->TextBackground().Host().SetActive(false);
                                      _overlay->Text().Host().SetActive(false);
                                    });
    // Counts layouts, so a tutorial's frames must be numbered from 0 without gaps. Tutorial 2 has
    // three, so frame 2 is its last, as 2 + 1 = 3; if it is stopped at frame 1, Zuvu leaves
    // although the final frame is chained.
    const bool isLast = static_cast<int>(tutorial->second.size()) == frameId + 1;
    // A chain of 0 or more keeps Zuvu on screen for the next lesson. Tutorial 6 is the exception
    // when energy is 0, as the lesson after it needs energy.
    const bool staysForNext = isLast && details.chain >= 0 &&
                              !(tutorialId == 6 && Client::AccountInfo.Resource.Energy == 0);
    if (!staysForNext) DropZuvu();
    return;
  }

  const Guidemark::TutorialRecord& record = _overlay->Tutorials.at(tutorialId);
  const bool showsText = record.Frames.at(frameId).ShowsText;
  bubble.Host().SetActive(showsText);
  // A fresh entry drops moves left over from the previous lesson, among them Zuvu's fall, and puts
  // him at the new x at once while keeping his height. Going from tutorial 4 at x -600 to tutorial
  // 5 at x 600, he thus changes sides without sliding across the screen.
  if (start && details.AnimatonState == ZuvuAnimatonState::ZuvuEntry) {
    for (Tween* tween : {&_iconTweenDescr, &_textBackgroundTweenDescr, &_textBackgroundTweenDescr2,
                         &_notchTweenDescr, &_notchTweenDescr2}) {
      tween->Cancel();
    }
    icon.SetAnchoredPosition({details.IconPosition.x, icon.AnchoredPosition().y});
  }
  Vec2 scale = details.IconScale;
  // Turns only the way Zuvu faces, not his place: the layout's x scale of -1 becomes 1 for a
  // left-handed player.
  if (tutorialId == 20 && Client::AccountInfo.IsLeftHanded) scale.x = -scale.x;
  icon.Host().SetLocalScale(scale);
  // DropZuvu leaves the icon inactive when its fall completes, so it has to be switched on again
  // here.
  icon.Host().SetActive(true);
  SetZuvuAnimationState(details.AnimatonState);
  _iconTweenDescr.Cancel();
  _iconTweenDescr =
      Tween::MoveAnchored(icon, details.IconPosition, 0.5f).Ease(Ease::OutBack).InRealTime();
  _textBackgroundTweenDescr.Cancel();
  _textBackgroundTweenDescr =
      Tween::MoveAnchored(bubble, details.TextBackgroundPosition, 0.5f)
          .Ease(Ease::OutBack)
          .InRealTime()
          .OnStart(this, [this, details] {
            // Runs when the move starts, which can be after SetFrameDetails has returned, so the
            // layout is captured by value. The bubble reaches its size in 0.2 seconds and the
            // notch its place in 0.1, both well within the 0.5 of the move.
            ui::Box& bubbleBox = _overlay->TextBackground();
            ui::Box& notch = _overlay->SpeechBubbleNotch();
            _textBackgroundTweenDescr2 =
                Tween::Value(this, bubbleBox.Size(), details.TextBackgroundSize, 0.2f,
                             [this](Vec2 size) { _overlay->TextBackground().SetSize(size); })
                    .Ease(Ease::InOutCubic)
                    .InRealTime();
            _notchTweenDescr = Tween::MoveAnchored(notch, details.SpeechBubbleNotchPosition, 0.1f)
                                   .Ease(Ease::InOutCubic)
                                   .InRealTime();
            _notchTweenDescr2 = Tween::Rotate(notch.Host(), details.SpeechBubbleNotchRotation, 0.1f)
                                    .Ease(Ease::InOutCubic)
                                    .InRealTime();
          });
  // Tutorial 12, frame 3 reads the key "Tutorial/Tutorial12Frame3"; a new frame needs a text under
  // a key of this form.
  _overlay->Text().SetText(
      Localization::Translate(fmt::format("Tutorial/Tutorial{}Frame{}", tutorialId, frameId)));
}

// The state serves twice: its number is the track and its name the animation. Idle loops; any
// other state plays once and then gives way to idle.
void TutorialController::SetZuvuAnimationState(ZuvuAnimatonState state) {
  ui::SkeletonGraphic& zuvu = _overlay->Zuvu();
  const int track = static_cast<int>(state);
  zuvu.Tracks().Set(track, NameOf(state), state == ZuvuAnimatonState::ZuvuIdle);
  // Removing the earlier handler keeps a single one when states follow each other quickly.
  zuvu.Tracks().Completed.UnsubscribeAll(this);
  zuvu.Tracks().Completed.Subscribe(this, [this](const TrackEvent&) {
    ui::SkeletonGraphic& graphic = _overlay->Zuvu();
    // Unsubscribes before idle is set, so that idle's own completions do not run this handler
    // again.
    graphic.Tracks().Completed.UnsubscribeAll(this);
    graphic.Tracks().ClearAll();
    graphic.Tracks().Set(static_cast<int>(ZuvuAnimatonState::ZuvuIdle),
                         NameOf(ZuvuAnimatonState::ZuvuIdle), true);
  });
}

// Plays the exit while the icon sinks. The new tween takes over the icon's handle, so a move to a
// frame's place that is still running is cancelled first.
void TutorialController::DropZuvu() {
  SetZuvuAnimationState(ZuvuAnimatonState::ZuvuExit2);
  _iconTweenDescr.Cancel();
  _iconTweenDescr = Tween::MoveAnchoredY(_overlay->Icon(), ZuvuHiddenY, 0.5f)
                        .Ease(Ease::InBack)
                        .InRealTime()
                        .OnStart(this, [this] { _overlay->Icon().Host().SetActive(true); })
                        .OnComplete(this, [this] { _overlay->Icon().Host().SetActive(false); });
}

// Steers the rope lesson by the racer's state: frame 2 once on the rope, frame 3 from
// ReleaseRopeWait when it is time to let go, frame 4 in flight, and frame 1 again after a death.
// Stages 2 and 4 use the swing merely to end their hint.
void TutorialController::OnCampaignCharacterStateChanged(CharacterState state) {
  ZuBo* root = ZuBo::Instance();
  CampaignCharacterController* character = LocalCampaignCharacter();
  if (!root || !root->CampaignController || !LevelController() || !character) return;
  const auto tint = [this](Color color) {
    if (_leftThumb) _leftThumb->SetTint(color);
  };
  switch (state) {
    case CharacterState::Idle:
      tint(Color::White());
      Time::SetScale(1);
      return;
    case CharacterState::ForwardSwinging:
      if (IsFirstPlayOfRiverStage(1)) {
        if (!IsRopeLessonPlaying()) return;
        tint({0, 1, 0, 1});
        Time::SetScale(1);
        TutorialFrame::Goto(2);
        // A wait from an earlier swing must not live on, or two of them would compete to show
        // frame 3.
        _releaseRopeWait.Stop();
        _releaseRopeWait = CoroutineController::Instance().StartChildCoroutine(ReleaseRopeWait());
      } else if ((IsFirstPlayOfRiverStage(2) || IsFirstPlayOfRiverStage(4)) &&
                 Tutorial::IsPlaying()) {
        // The hints get 0.3 real seconds to slide out before the lesson is stopped and its
        // progress saved.
        SlideOutSwingLesson();
        Tween::DelayedCall(this, 0.3f, [this] { StopTutorial(true); }).InRealTime();
      }
      return;
    case CharacterState::InTheAir:
      // Speed counts in both directions: -0.5 passes as well as 0.5, while a nearly vertical fall
      // at 0.05 does not.
      if (std::abs(character->ActorRigidbody().Velocity.x) > LeavingSpeed &&
          IsFirstPlayOfRiverStage(1) && IsRopeLessonPlaying()) {
        tint(Color::White());
        if (_leftThumb) _leftThumb->Host().SetActive(true);
        Time::SetScale(RopeLessonTimeScale);
        // Stopped before the jump to frame 4, since a wait still running could put frame 3 back
        // over it.
        _releaseRopeWait.Stop();
        TutorialFrame::Goto(4);
      }
      return;
    case CharacterState::Walking:
      Time::SetScale(1);
      // The racer walks on at once after the death that brought the power-up lesson, which
      // would end it unread: its own time or the power-up popup takes it down.
      if (Tutorial::IsPlaying() && Tutorial::Id() == PowerUpLesson) return;
      StopTutorial(true);
      return;
    default: return;
  }
}

// Checks once per frame, in three steps: the racer and its rope controller exist, the racer is on
// the rope, and the angle exceeds 30. At exactly 30 it goes on waiting. It then slows the game and
// shows frame 3.
Routine TutorialController::ReleaseRopeWait() {
  if (HighestLevel() != 1) co_return;
  while (true) {
    CampaignCharacterController* character = LocalCampaignCharacter();
    if (!character) {
      _log.Crashlytics(28, " CampaignCharacterController is null");
    } else if (!character->RopeController()) {
      _log.Crashlytics(28, " CampaignCharacterController.RopeController is null");
    } else {
      break;
    }
    co_await engine::NextFrame();
  }
  while (LocalCampaignCharacter() && !LocalCampaignCharacter()->IsOnRope())
    co_await engine::NextFrame();
  while (true) {
    // Fetched anew after each pause, because a pointer kept across frames could outlive the racer.
    CampaignCharacterController* character = LocalCampaignCharacter();
    if (!character) co_return;
    if (character->IsOnRope() && character->RopeController() &&
        character->RopeController()->AngleWithDown(false) > RopeLessonAngle) {
      break;
    }
    co_await engine::NextFrame();
  }
  // Asked again because frames have passed since the start: the lesson may have ended meanwhile,
  // and the game must not slow down without its words.
  if (HighestLevel() == 1 && IsRopeLessonPlaying()) {
    if (_leftThumb) _leftThumb->SetTint(Color::White());
    Time::SetScale(RopeLessonTimeScale);
    TutorialFrame::Goto(3);
  }
}

// Brings a stage's lesson back for the next try, then checks for the power-up lesson. The stage
// tests exclude one another, since each demands a different highest level.
void TutorialController::OnCampaignCharacterDied(DeathReason /*reason*/, int /*position*/,
                                                 PlayerControllerBase& /*player*/) {
  if (IsFirstPlayOfRiverStage(1)) {
    Time::SetScale(1);
    if (IsRopeLessonPlaying()) TutorialFrame::Goto(1);
  }
  if (IsFirstPlayOfRiverStage(2)) {
    BeginSwingLesson(true);  // Again after each death, as it was done at the first swing.
  }
  if (IsFirstPlayOfRiverStage(4)) {
    if (IsActivePanel(CampaignGamePanel)) {
      Tutorial::Start(19);  // Again after each death, as it was done at the first swing.
    } else {
      EndStageLessons();
    }
  }
  const CampaignLevelController* levels = LevelController();
  // Needs both the highest and the current level at 7 or above. A player whose highest level is 9
  // gets the lesson on level 8 once the death count is 5, but not on a return to level 6.
  if (HighestLevel() >= PowerUpLessonStage && levels &&
      levels->CurrentLevel >= PowerUpLessonStage && levels->Episode != EpisodeType::None &&
      levels->DeathCount >= DeathsBeforePowerUpLesson && !TutorialCompleted(20)) {
    if (const Handle<PopupManager> popups = Nav::Popup()) {
      // Deaths repeat, so the old subscription goes first and one remains. It is in place before
      // the lesson begins, ready for the popup that ends it.
      popups->Opening.Unsubscribe(this, &TutorialController::OnPopupOpeningForPowerUp);
      popups->Opening.Subscribe(this, &TutorialController::OnPopupOpeningForPowerUp);
    }
    Begin(PowerUpLesson);
  }
}

void TutorialController::OnArrivedDropArea() { EndStageLessons(); }

// Leaves no trace of a stage's lessons: normal speed, no tutorial, no listeners on the racer and
// no running wait. It stops whichever tutorial is playing and saves its progress.
void TutorialController::EndStageLessons() {
  if (CampaignCharacterController* character = LocalCampaignCharacter()) {
    character->ArrivedDropArea.Unsubscribe(this, &TutorialController::OnArrivedDropArea);
  }
  Time::SetScale(1);
  StopTutorial(true);
  UnsubscribeCampaignCharacter();
  _releaseRopeWait.Stop();
}

void TutorialController::UnsubscribeCampaignCharacter() {
  CampaignCharacterController* character = LocalCampaignCharacter();
  if (!character) return;
  character->Died.Unsubscribe(this, &TutorialController::OnCampaignCharacterDied);
  character->CharacterStateChanged.Unsubscribe(
      this, &TutorialController::OnCampaignCharacterStateChanged);
}

}  // namespace zubo
