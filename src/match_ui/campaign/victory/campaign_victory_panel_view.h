// Celebrates a finished stage with a sequence of count-ups, credits its bananas, and leads on.
#pragma once

#include "foundation/numbers/qen_number.h"
#include "service_kit/ads/tol_ad_events.h"
#include "ui_framework/navigation/panel_view.h"
#include "ui_framework/params/panel_params.h"

namespace engine {
class ParticleSystem;
class SkeletonPlayer;
}  // namespace engine

namespace engine::ui {
class Box;
class Button;
class SkeletonGraphic;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
class FriendScoresBox;

class CampaignVictoryPanelView final : public PanelView, public IPanelAnimationsHandler {
 public:
  // With the star's number, from 1, and with the new player level.
  static inline Event<int> StarReached;
  static inline Event<int> LeveledUp;
  // The sequence has ended, or has been skipped.
  static inline Event<> InterruptVictoryPanelSoundEffects;
  // A count runs or resumes; a segment of it ends or pauses. A skip finishes `None`.
  static inline Event<QenNumberType> QenNumberStarted;
  static inline Event<QenNumberType> QenNumberFinished;
  // The button that doubles the bananas shakes, for the sounds.
  static inline Event<> X2ShakeStarted;

  static CampaignVictoryPanelView& Build(Object& parent);

  void Open(const PanelParams& params) override;
  void OnOpened() override;
  void Close() override;
  bool IsAnimationsFinished() const override { return _isAllAnimsFinished; }

  Event<> ScoreCountComplete;

 private:
  // A box that waits beside the screen until it slides to its place.
  struct Slide {
    Handle<ui::Box> Box;
    float ParkedX = 0;
    float RestX = 0;
  };

  static constexpr float LevelTextScale = 0.5f;
  static constexpr float ExperienceContainerScale = 0.8f;

  // The layout.
  void BuildStage(ui::Box& stage);
  void BuildScore(ui::Box& stage);
  void BuildBadges(ui::Box& stage);
  void BuildRewards();
  void BuildButtons();

  // Opening, the end state and the buttons.
  void OnCreate() override;
  void CleanUpAndMakeReadyPanelElements();
  void ResetMascot();
  void OnAllAnimationsFinished();
  void CreditBananas();
  bool SkipsSequence(ui::Button& pressed);
  void OnNextClicked();
  void OnRestartClicked();
  void OnLevelSelectClicked();
  void OnMainMenuClicked();

  // The video that doubles the bananas, and the one that refills the energy.
  void SetX2ButtonInteractablity(bool state);
  void ResetX2Button();
  void OnX2Clicked();
  void OnRewardedVideoStarted();
  void OnX2RewardedVideoFinished(TollikAds::AdUserResult result);
  void OnRefillVideoFinished(TollikAds::AdUserResult result);
  void UnsubscribeVideos();

  // The sequence, and its skip.
  void StartSequence();
  void AfterAnimation(SkeletonPlayer& skeleton, std::string_view animation, Action action);
  void AfterSeconds(float seconds, Action action);
  Tween Track(Tween tween);
  Tween SlideIn(const std::vector<Slide>& slides);
  void EnterMascot();
  void OnApeAppeared();
  void OnScoreCountComplete();
  void OnExperienceCountComplete();
  void StopSequence();
  void FinalizeAllAnimations();
  void ShowFinalLevel();

  // The count-ups.
  void StartScoreCount();
  void OnScoreBarQenNumberUpdate();
  void OnScoreQenCountComplete();
  void ShowScoreOnBar(int64_t score);
  bool LightNextStar();
  void LightStar(int star);
  void ShareBananas(int star);
  void AddBananas(uint32_t amount);
  int GainedExperience() const;
  void StartExperienceCount();
  void OnExperienceQenNumberUpdate();
  void ShowExperience(double experience, int requirement);
  void OnLeveledUp(int newLevel);
  void PulseLevelText(int newLevel);

  VictoryPanelParams _victoryPanelParams;
  // These own the subscriptions and delayed calls of the present showing, and of its sequence.
  Trackable _showing;
  Trackable _sequence;
  std::vector<Tween> _tweens;
  bool _isAllAnimsFinished = false;
  bool _bananasAlreadyEarned = false;
  bool _doubleRewardClaimed = false;
  bool _isX2Active = false;
  Handle<kit::PushButton> _x2Button;
  Handle<Object> _doubledRewardField;
  Handle<Object> _normalRewardField;

  QenNumber _scoreQenNumber{{}, 4, 4, 1, QenNumberType::Score};
  QenNumber _experienceQenNumber{{}, 1.5f, 1.5f, 1, QenNumberType::Experience};
  QenNumber _deathCountQenNumber{{}, 1, 1, 1, QenNumberType::DeathCount};
  QenNumber _normalRewardQenNumber{{}, 0.5f, 0.5f};
  QenNumber _x2RewardQenNumber{{}, 0.5f, 0.5f};
  // The last star that the score bar has lit; the first needs no score.
  int _starsCollectedCount = 1;
  uint32_t _bananaAddAmount = 0;
  // What was left to count when the present level was reached.
  double _experienceDelta = 0;
  int _currentExperienceOverLevel = 0;
  int _requiredExperienceToNextLevel = 0;
  int _levelUpCount = 0;

  Handle<ui::SkeletonGraphic> _backgroundSkeleton;
  Handle<ui::SkeletonGraphic> _scoreChasisSkeleton;
  Handle<ui::SkeletonGraphic> _starsSkeleton;
  Handle<ParticleSystem> _confetti;
  std::vector<Handle<Object>> _objectsWillBeEnabledAfterFirstAnim;
  Handle<ui::Image> _scoreFluid;
  Handle<Object> _levelCircleBackground;
  Handle<Object> _deathCountCircleBackground;
  Handle<ui::Image> _levelCircle;
  Handle<ui::Label> _levelText;
  Handle<ui::Label> _levelUpText;
  Color _levelTextPrevColor;
  Vec2 _levelUpTextDefaultPosition{};
  Handle<Object> _experienceContainer;
  Handle<FriendScoresBox> _friendScores;
  std::vector<Slide> _boxes;
  std::vector<Slide> _cornerButtons;
  Handle<ui::Button> _nextLevelButton;
  Handle<ui::Image> _nextButtonImage;
  Handle<ui::Button> _restartButton;
  Handle<ui::Button> _levelSelectButton;
  Handle<Object> _inputBlocker;
};

}  // namespace zubo
