// The victory panel's count-ups: the score with its stars and bananas, and the experience.
#include "engine/animation/skeleton_graphic.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui.h"
#include "match_ui/campaign/victory/campaign_victory_panel_view.h"
#include "match_ui/campaign/victory/star_animations.h"
#include "models/campaign/campaign_helpers.h"
#include "server_client/client.h"
#include "ui/menus/zubo_mascot_view.h"

namespace zubo {
namespace {

// For the whole of the bar.
constexpr float TotalScoreBarAnimationTime = 3;
// The shares of the bar at which the second and the third star light.
constexpr std::array StarThresholds{0.49f, 0.74f};
constexpr int ConfettiPerStar = 26;

// Taken off the scale at each reported value, not per second, so the number shrinks as it counts
// down.
constexpr float ExperienceShrinkPerStep = 0.001f;
constexpr float LevelUpSeconds = 1;
constexpr float LevelUpRise = 30;
constexpr float LevelUpHoldSeconds = 0.25f;
constexpr float LevelUpSettleSeconds = 0.3f;
constexpr Color LevelUpColor{1, 0.92156863f, 0.015686275f, 1};

// One leg of the score's count. Targets are running totals, not increments, and the shares of one
// score add up to 1.
struct ScoreSegment {
  int Target;
  // Of the count's time.
  float Share;
};

// The count draws breath at each star that it passes.
std::vector<ScoreSegment> PaceScore(int score, int maxScore) {
  // With a maximum of 1000, a score of 400 is one leg; 600 runs to 500 and then 600; 900 runs to
  // 500, 750 and 900. The stops are the half and the three quarters of the bar.
  const int half = maxScore / 2;
  if (score < half) return {{score, 1}};
  if (0.75f * static_cast<float>(maxScore) > static_cast<float>(score)) {
    return {{half, 0.35f}, {score, 0.65f}};
  }
  return {{half, 0.275f}, {half + maxScore / 4, 0.275f}, {score, 0.45f}};
}

// A maximum or requirement of zero gives an empty bar instead of a division by zero.
float Ratio(double part, int whole) { return whole > 0 ? static_cast<float>(part / whole) : 0; }

// The count takes its durations as it goes, so each segment is given its own when it begins.
void PaceNextScoreSegment(QenNumber& score, const VictoryPanelParams& result) {
  // The time shrinks with the score so that the bar fills at a comparable pace: 600 of 1000 takes
  // 1.8 seconds, split into 0.63 and 1.17 by the shares 0.35 and 0.65.
  const float seconds = TotalScoreBarAnimationTime * Ratio(result.CurrentScore, result.MaxScore);
  for (const ScoreSegment& segment : PaceScore(result.CurrentScore, result.MaxScore)) {
    // Legs already counted are passed over, so the first target above the current value is the one
    // about to run.
    if (segment.Target <= score.CurrentAnimationValue()) continue;
    score.IncreaseTime = segment.Share * seconds;
    return;
  }
}

int RequirementOf(int level) {
  return CampaignHelpers::GetExperienceRequirementForLevel(static_cast<uint8_t>(level));
}

}  // namespace

void CampaignVictoryPanelView::StartScoreCount() {
  const VictoryPanelParams& result = _victoryPanelParams;
  _scoreQenNumber.ValueChanged.Subscribe(&_sequence, [this] { OnScoreBarQenNumberUpdate(); });
  _scoreQenNumber.ReachedTarget.Subscribe(&_sequence, [this] { OnScoreQenCountComplete(); });
  // The first leg's time must be set before its target is handed over; the later ones are set by
  // OnScoreQenCountComplete as each leg ends.
  PaceNextScoreSegment(_scoreQenNumber, result);
  for (const ScoreSegment& segment : PaceScore(result.CurrentScore, result.MaxScore)) {
    _scoreQenNumber.ChangeTo(segment.Target);
  }
}

void CampaignVictoryPanelView::OnScoreBarQenNumberUpdate() {
  QenNumberStarted.Raise(QenNumberType::Score);
  // The bar has to move first, because LightNextStar decides by the bar's fill and not by the
  // score.
  ShowScoreOnBar(_scoreQenNumber.CurrentAnimationValue());
  LightNextStar();
}

void CampaignVictoryPanelView::OnScoreQenCountComplete() {
  const VictoryPanelParams& result = _victoryPanelParams;
  QenNumberFinished.Raise(QenNumberType::Score);
  // An intermediate target was reached, so only the next leg's pace is due.
  if (_scoreQenNumber.CurrentAnimationValue() != result.CurrentScore) {
    return PaceNextScoreSegment(_scoreQenNumber, result);
  }
  // The closing steps below run once; a later signal from the number must not repeat them.
  _scoreQenNumber.ReachedTarget.UnsubscribeAll(&_sequence);
  // The last step is not reported, and may be the one that passes a star.
  ShowScoreOnBar(result.CurrentScore);
  // A single step can pass both thresholds, so this goes on until no further earned star is due.
  while (LightNextStar()) {
  }
  // A replay may stop short of the stars that the stage has, and so of their shares.
  if (_bananaAddAmount < result.BananaRewardCount) {
    AddBananas(result.BananaRewardCount - _bananaAddAmount);
  }
  ScoreCountComplete.Raise();
}

void CampaignVictoryPanelView::ShowScoreOnBar(int64_t score) {
  _scoreFluid->SetFillAmount(Ratio(static_cast<double>(score), _victoryPanelParams.MaxScore));
}

// Lights at most one star and tells whether it did. The count starts at one, so the first
// threshold read is 0.49 and the next 0.74. They lie just under the half and the three quarters
// because PaceScore rounds down: for a maximum of 1001 the first stop is 500, a share of 0.4995.
bool CampaignVictoryPanelView::LightNextStar() {
  const int earned = std::min(_victoryPanelParams.Stars, CampaignHelpers::MaxStars);
  if (_starsCollectedCount >= earned) return false;
  if (_scoreFluid->FillAmount() < StarThresholds[_starsCollectedCount - 1]) return false;
  LightStar(++_starsCollectedCount);
  return true;
}

void CampaignVictoryPanelView::LightStar(int star) {
  const StarAnimations& animations = StarAnimations::For(star);
  _starsSkeleton->Tracks().Set(0, animations.Lighting, false);
  _confetti->Emit(ConfettiPerStar * star);
  StarReached.Raise(star);
  ShareBananas(star);
  // The mascot's entry ends in its cheer for the first star.
  if (star == 1) return;
  AnimationTracks& mascot = ZuboMascotView::MascotSkeleton->Tracks();
  mascot.Set(0, animations.Cheer, false);
  // The cheer plays once and the loop waits behind it on the same track; setting the loop instead
  // would cut the cheer off.
  mascot.Queue(0, animations.Loop, true);
}

// Splits what is still owed evenly among this star and those after it. With 100 to give, none yet
// added and three stars, the shares are 33, 33 and 34: the last star divides by one and so takes
// the rounding remainder. The early return also keeps the unsigned subtraction from wrapping.
void CampaignVictoryPanelView::ShareBananas(int star) {
  const uint32_t reward = _victoryPanelParams.BananaRewardCount;
  const int starsLeft = _victoryPanelParams.Stars - star + 1;
  if (_bananaAddAmount >= reward || starsLeft <= 0) return;
  AddBananas((reward - _bananaAddAmount) / static_cast<uint32_t>(starsLeft));
}

void CampaignVictoryPanelView::AddBananas(uint32_t amount) {
  _normalRewardQenNumber.Add(amount);
  _x2RewardQenNumber.Add(2 * int64_t{amount});
  _bananaAddAmount += amount;
}

// Sums the experience across level-ups. From level 3 with 80 of 100 to level 5 with 30, where
// level 4 needs 150, it is 30 - 80 + 100 + 150 = 200.
int CampaignVictoryPanelView::GainedExperience() const {
  const VictoryPanelParams& result = _victoryPanelParams;
  int gained = Client::AccountInfo.Experience - result.CurrentExperienceOverLevel;
  for (int level = result.LastPlayerLevel; level < Client::PlayerProfile.Level; ++level) {
    const bool isFirst = level == result.LastPlayerLevel;
    gained += isFirst ? result.RequiredExperienceToNextLevel : RequirementOf(level);
  }
  return gained;
}

void CampaignVictoryPanelView::StartExperienceCount() {
  QenNumberStarted.Raise(QenNumberType::Experience);
  // The number already holds the whole gain and counts down to zero, so the gain less what is left
  // is the part that has gone into the ring.
  _experienceDelta = static_cast<double>(_experienceQenNumber.Current());
  _experienceQenNumber.ValueChanged.Subscribe(&_sequence,
                                              [this] { OnExperienceQenNumberUpdate(); });
  _experienceQenNumber.ReachedTarget.Subscribe(&_sequence, [this] { OnExperienceCountComplete(); });
  _experienceQenNumber.ChangeTo(0);
}

void CampaignVictoryPanelView::OnExperienceQenNumberUpdate() {
  Object& text = _experienceQenNumber.NumberText->Host();
  text.SetLocalScale(text.LocalScale() - ExperienceShrinkPerStep);
  const auto left = static_cast<double>(_experienceQenNumber.CurrentAnimationValue());
  // Starting at 80 of 100 with a gain of 50, a reading of 25 left gives 80 + 50 - 25 = 105, a
  // surplus of 5.
  const double experience = _currentExperienceOverLevel + _experienceDelta - left;
  ShowExperience(experience, _requiredExperienceToNextLevel);

  const int nextLevel = _victoryPanelParams.LastPlayerLevel + _levelUpCount + 1;
  const double surplus = experience - _requiredExperienceToNextLevel;
  // The level in the profile caps the level-ups, however full the ring gets.
  if (nextLevel > Client::PlayerProfile.Level || surplus < 0) return;
  ++_levelUpCount;
  // What the step overshot by belongs to the new level.
  _experienceDelta = left + surplus;
  LeveledUp.Raise(nextLevel);
  OnLeveledUp(nextLevel);
}

void CampaignVictoryPanelView::ShowExperience(double experience, int requirement) {
  _levelCircle->SetFillAmount(Ratio(experience, requirement));
}

void CampaignVictoryPanelView::OnLeveledUp(int newLevel) {
  _currentExperienceOverLevel = 0;
  _requiredExperienceToNextLevel = RequirementOf(newLevel);
  _levelCircle->SetFillAmount(0);
  // Holds the count while the new level is celebrated; PulseLevelText resumes it at its end, so a
  // further level-up waits its turn.
  _experienceQenNumber.Pause();
  QenNumberFinished.Raise(QenNumberType::Experience);

  _levelUpText->SetAlpha(1);
  _levelUpText->Bounds().SetAnchoredPosition(_levelUpTextDefaultPosition);
  _levelUpText->Host().SetActive(true);
  Track(Tween::MoveAnchoredY(_levelUpText->Bounds(), _levelUpTextDefaultPosition.y + LevelUpRise,
                             LevelUpSeconds));
  Track(Tween::Alpha(_levelUpText, 0, LevelUpSeconds));
  PulseLevelText(newLevel);
}

// Grows and tints the old number for 1 second, swaps in the new level at the peak, holds it for
// 0.25 and settles for 0.3. The experience count therefore stands still for about 1.55 seconds per
// level.
void CampaignVictoryPanelView::PulseLevelText(int newLevel) {
  const auto settle = [this] {
    Track(Tween::Tint(_levelText, _levelTextPrevColor, LevelUpSettleSeconds)).Ease(Ease::OutBack);
    Track(Tween::Scale(_levelText, LevelTextScale, LevelUpSettleSeconds))
        .Ease(Ease::InOutBack)
        .OnComplete(this, [this] {
          _experienceQenNumber.Resume();
          QenNumberStarted.Raise(QenNumberType::Experience);
        });
  };
  Track(Tween::Tint(_levelText, LevelUpColor, LevelUpSeconds)).Ease(Ease::OutCirc);
  Track(Tween::Scale(_levelText, 1, LevelUpSeconds))
      .Ease(Ease::OutCirc)
      .OnComplete(this, [this, newLevel, settle] {
        _levelText->SetText(std::to_string(newLevel));
        // The settling step is copied into the callbacks, since it runs long after this method has
        // returned.
        AfterSeconds(LevelUpHoldSeconds, settle);
      });
}

}  // namespace zubo
