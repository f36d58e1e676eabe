// Decides which tutorial starts, on which screen and when, feeds the running one with the game's
// events that move it on or end it, and does what the game does around each tutorial: Zuvu and
// the speech bubble, the blocking of popups and touches, and the lessons of the first stages.
#pragma once

#include <map>

#include "foundation/prelude.h"
#include "ui_framework/content_type.h"

namespace engine::ui {
class Box;
class Image;
}  // namespace engine::ui

namespace zubo {

class EquipmentItem;
class SlideObjects;
class TutorialOverlay;
enum class CharacterState : uint8_t;
enum class DeathReason : std::int32_t;
enum class EquipmentSlot : std::uint8_t;
class PlayerControllerBase;

class TutorialController : public Component {
 public:
  enum class ZuvuAnimatonState : uint8_t {
    ZuvuDialogue = 0,
    ZuvuDialogue2 = 1,
    ZuvuDialogue3 = 2,
    ZuvuEntry = 3,
    ZuvuExit = 4,
    ZuvuExit2 = 5,
    ZuvuIdle = 6,
    ZuvuLeftMove = 7,
    ZuvuRightMove = 8,
  };
  struct FrameDetails {
    Vec2 IconPosition{0, 0};
    Vec2 IconScale{1, 1};
    Vec2 TextBackgroundPosition{0, 0};
    Vec2 TextBackgroundSize{0, 0};
    Vec2 SpeechBubbleNotchPosition{0, 0};
    // About z, in degrees.
    float SpeechBubbleNotchRotation = 0;
    ZuvuAnimatonState AnimatonState = ZuvuAnimatonState::ZuvuDialogue;
    // 0 or more on the last frame of a tutorial that another continues: Zuvu stays.
    int chain = -1;
  };
  using FrameDetailsDictionary = std::map<uint8_t, FrameDetails>;
  using TutorialDetailsDictionary = std::map<uint8_t, FrameDetailsDictionary>;

  explicit TutorialController(TutorialOverlay& overlay);

  static bool TutorialCompleted(int id);
  void StopTutorial(bool saveProgress);
  void NextFrame();

  // Bound to the overlay's events.
  void OnTutorialStart();
  void OnTutorialEnd();
  void OnFrameEnter();

  void OnCampaignCharacterStateChanged(CharacterState state);
  void OnCampaignCharacterDied(DeathReason reason, int position, PlayerControllerBase& player);
  void OnArrivedDropArea();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // The triggers.
  void OnPanelOpened(ContentType contentType);
  void InitTutorial();
  void OnAllPopupsClosed();
  void OnGameRestartedAfterAuthentication();
  void StartTutorial();
  void StartOnMainMenu();
  void StartOnCampaignMap();
  void StartOnCampaignGame();
  void StartOnMultiplayerGame();
  void StartOnPvpLobby();
  void OnTutorialStoppedInLobby(int tutorialId);
  void StartOnLeaguePanel();
  void StartOnLeagueSelect();
  void StartOnItemsPanel();
  void RefillCheck();
  void OnPopupOpenedForRefill(ContentType popup);
  void OnPopupClosedForRefill(ContentType popup);
  void OnCampaignVictoryAnimationsFinished(bool isSkipped);
  void OnEquipmentSlotSelected(EquipmentSlot slot, Object* content);
  // Closing the first pack opened in tutorial 5 completes 6, which is then shown.
  void OnPackCanvasCloseRequested();
  void OnEquipmentSelected(EquipmentItem* item);
  void OnPoseAnimFinished();
  void OnLeagueEnterClicked();
  void OnLeagueCellEnterClicked();
  void OnPopupOpeningForPowerUp(ContentType popup);
  void OnReplayFinished();
  Routine SpellLessonWait();
  void OnSpellButtonClicked();
  void OnMultiplayerStateChanged(CharacterState state);
  void OnMultiplayerReachedEnd();
  void OnMatchResultReceived();
  void OnMultiplayerDied();
  void SubscribeSpellLesson();
  void UnsubscribeSpellLesson();
  void SetCurrencyRowLayoutEnabled(bool isEnabled);

  // Starts a tutorial unless the account holds it as done: none plays twice once done.
  void Begin(int id, bool continueFromLastFrame = false);
  // Starts the lesson of the long swing, and slides in the hints on its first frame's target.
  void BeginSwingLesson(bool evenIfDone);
  void SlideOutSwingLesson();

  // The presentation.
  void SetFrameDetails(int tutorialId, int frameId, bool start, bool end);
  void SetZuvuAnimationState(ZuvuAnimatonState state);
  void DropZuvu();
  void SetInputBlocker(bool isOn);
  Routine ReleaseRopeWait();
  void EndStageLessons();
  void UnsubscribeCampaignCharacter();
  bool IsFirstPlayOfRiverStage(int stage) const;
  bool IsPvpReady() const;
  bool IsActivePanel(ContentType type) const;

  const QenLog _log{"TutorialController", DebugLevels::Info};
  Handle<TutorialOverlay> _overlay;
  ContentType _currentContentType = ContentType::Unknown;
  TutorialDetailsDictionary _tutorialDetailsDictionary;
  Handle<Object> _inputBlocker;
  Handle<ui::Image> _leftThumb;
  Tween _iconTweenDescr;
  Tween _textBackgroundTweenDescr;
  Tween _textBackgroundTweenDescr2;
  Tween _notchTweenDescr;
  Tween _notchTweenDescr2;
  RoutineHandle _releaseRopeWait;
  RoutineHandle _spellLessonWait;
  Handle<Object> _spellButtonContainer;
  Handle<SlideObjects> _swingLessonSlides;
  bool _hasWrittenProgress = false;
};

// How Zuvu and the bubble stand in each frame of each tutorial.
TutorialController::TutorialDetailsDictionary DefaultTutorialDetails();

}  // namespace zubo
