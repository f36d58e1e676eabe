// The order and the timing of the victory panel's sequence, and its skip.
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "match_ui/campaign/victory/campaign_victory_panel_view.h"
#include "match_ui/campaign/victory/star_animations.h"
#include "server_client/client.h"
#include "ui/menus/zubo_mascot_view.h"

namespace zubo {
namespace {

// The background, the score chassis and the stars share this entry name; StartSequence both plays
// it and waits for it by this text.
constexpr std::string_view Entry = "WinStart";
constexpr std::string_view MascotEntry = "WinScreenStart";
constexpr float MascotDelay = 0.6f;
constexpr float FirstStarDelay = 0.5f;
constexpr float SlideSeconds = 0.8f;
constexpr float PopSeconds = 0.35f;
constexpr float ExperienceTextScale = 0.5f;
constexpr float ExperienceGrowSeconds = 0.75f;

ui::SkeletonGraphic& Mascot() { return *ZuboMascotView::MascotSkeleton; }

}  // namespace

// Runs `action` once, when the named animation of `skeleton` completes; other completions pass by.
// Its end drops each subscription that the sequence holds on that skeleton, so one skeleton can
// carry just one such wait at a time. The closure keeps the view and not a copy of the text, so
// `animation` must outlive the wait, as the constants here do.
void CampaignVictoryPanelView::AfterAnimation(SkeletonPlayer& skeleton, std::string_view animation,
                                              Action action) {
  auto& completed = skeleton.Tracks().Completed;
  completed.Subscribe(&_sequence, [this, &completed, animation,
                                   action = std::move(action)](const TrackEvent& entry) {
    if (entry.Name != animation) return;
    completed.UnsubscribeAll(&_sequence);
    action();
  });
}

void CampaignVictoryPanelView::AfterSeconds(float seconds, Action action) {
  CoroutineController::DoAfterGivenTime(seconds, &_sequence, std::move(action));
}

// StopSequence cancels what is in `_tweens`, so a tween started without this call would run on
// after the end state is set.
Tween CampaignVictoryPanelView::Track(Tween tween) {
  return _tweens.emplace_back(std::move(tween));
}

// Hands back the tween of the last slide, so that the caller can chain a step to it; all slides
// take the same time. `slides` must hold at least one.
Tween CampaignVictoryPanelView::SlideIn(const std::vector<Slide>& slides) {
  for (const Slide& slide : slides) {
    Track(Tween::MoveAnchoredX(slide.Box, slide.RestX, SlideSeconds)).Ease(Ease::InOutBack);
  }
  return _tweens.back();
}

// Sets off three chains side by side: the stars' entry leads to the first star, the chassis' entry
// to the boxes, and a delay to the mascot, whose entry leads on to the counts and the end. The
// waits stand before the entries start, so no completion can be missed.
void CampaignVictoryPanelView::StartSequence() {
  AfterAnimation(*_starsSkeleton, Entry,
                 [this] { AfterSeconds(FirstStarDelay, [this] { LightStar(1); }); });
  AfterAnimation(*_scoreChasisSkeleton, Entry, [this] {
    _nextLevelButton->Host().SetActive(true);
    SlideIn(_boxes);
  });
  AfterSeconds(MascotDelay, [this] { EnterMascot(); });
  for (const auto& skeleton : {_backgroundSkeleton, _scoreChasisSkeleton, _starsSkeleton}) {
    skeleton->Tracks().Set(0, Entry, false);
  }
}

void CampaignVictoryPanelView::EnterMascot() {
  Mascot().IsVisible = true;
  Mascot().Tracks().Set(0, MascotEntry, false);
  Mascot().Tracks().Queue(0, StarAnimations::For(1).Cheer, false);
  Mascot().Tracks().Queue(0, StarAnimations::For(1).Loop, true);
  AfterAnimation(Mascot(), MascotEntry, [this] { OnApeAppeared(); });
}

void CampaignVictoryPanelView::OnApeAppeared() {
  for (const Handle<Object>& object : _objectsWillBeEnabledAfterFirstAnim) object->SetActive(true);
  for (const Handle<Object>& badge : {_levelCircleBackground, _deathCountCircleBackground}) {
    badge->SetLocalScale(0);
    Track(Tween::Scale(badge, 1, PopSeconds)).Ease(Ease::OutBack);
  }
  _experienceQenNumber.KillAnimationsAndSet(GainedExperience());
  _deathCountQenNumber.ChangeTo(_victoryPanelParams.FailCount);
  _scoreChasisSkeleton->Tracks().Set(0, "Brown", false);
  Audio::Play("Score");
  // Subscribed before the count starts, so even a count that ends at once leads on to the
  // experience.
  ScoreCountComplete.Subscribe(&_sequence, [this] { OnScoreCountComplete(); });
  StartScoreCount();
}

void CampaignVictoryPanelView::OnScoreCountComplete() {
  QenNumberFinished.Raise(QenNumberType::Score);
  _experienceContainer->SetActive(true);
  Track(Tween::Scale(_experienceQenNumber.NumberText, ExperienceTextScale, ExperienceGrowSeconds))
      .Ease(Ease::OutBack)
      .OnComplete(this, &CampaignVictoryPanelView::StartExperienceCount);
}

void CampaignVictoryPanelView::OnExperienceCountComplete() {
  QenNumberFinished.Raise(QenNumberType::Experience);
  ShowFinalLevel();
  Track(Tween::Scale(_experienceContainer, 0, PopSeconds))
      .Ease(Ease::InOutBack)
      .OnComplete(this, [this] {
        _experienceContainer->SetActive(false);
        // False for a sequence that played to its end; a skip raises true.
        SlideIn(_cornerButtons).OnComplete(this, [this] { AllAnimationsFinished.Raise(false); });
      });
}

void CampaignVictoryPanelView::StopSequence() {
  _sequence.Renew();
  // The list is emptied before the first cancel, so the loop walks a vector that no callback can
  // change.
  for (const Tween& tween : std::exchange(_tweens, {})) tween.Cancel();
  for (QenNumber* number : {&_scoreQenNumber, &_experienceQenNumber, &_deathCountQenNumber,
                            &_normalRewardQenNumber, &_x2RewardQenNumber}) {
    number->ClearAllAnimations();
  }
}

// Stops the sequence before it writes the end states; in the other order a live tween or a delayed
// call could overwrite them. The values come from the result, wherever the counts stood: with 2
// stars the stars play `TwoStarLight` and the mascot loops `WinScreenTwoStarLoop`.
void CampaignVictoryPanelView::FinalizeAllAnimations() {
  const VictoryPanelParams& result = _victoryPanelParams;
  QenNumberFinished.Raise(QenNumberType::None);
  StopSequence();

  for (const Handle<Object>& object : _objectsWillBeEnabledAfterFirstAnim) object->SetActive(true);
  _levelCircleBackground->SetLocalScale(1);
  _deathCountCircleBackground->SetLocalScale(1);
  _scoreChasisSkeleton->Tracks().Set(0, "Brown", false);
  _starsSkeleton->Tracks().Set(0, StarAnimations::For(result.Stars).Lit, false);
  Mascot().IsVisible = true;
  Mascot().Tracks().Set(0, StarAnimations::For(result.Stars).Loop, true);

  _deathCountQenNumber.SetCurrent(result.FailCount);
  _experienceQenNumber.SetCurrent(0);
  _scoreQenNumber.SetCurrent(result.CurrentScore);
  _normalRewardQenNumber.SetCurrent(result.BananaRewardCount);
  _x2RewardQenNumber.SetCurrent(2 * int64_t{result.BananaRewardCount});
  _experienceContainer->SetActive(false);
  _levelUpText->Host().SetActive(false);
  _levelText->SetTint(_levelTextPrevColor);
  _levelText->Host().SetLocalScale(LevelTextScale);
  ShowFinalLevel();
  ShowScoreOnBar(result.CurrentScore);

  for (const auto* slides : {&_boxes, &_cornerButtons}) {
    for (const Slide& slide : *slides) {
      slide.Box->SetAnchoredPosition({slide.RestX, slide.Box->AnchoredPosition().y});
    }
  }
  AllAnimationsFinished.Raise(true);
}

// Reads the client's own level and experience, not the panel's running count, so a played and a
// skipped sequence end on the same figures.
void CampaignVictoryPanelView::ShowFinalLevel() {
  _levelText->SetText(std::to_string(Client::PlayerProfile.Level));
  ShowExperience(Client::AccountInfo.Experience, Client::AccountInfo.ExperienceRequirement);
}

}  // namespace zubo
