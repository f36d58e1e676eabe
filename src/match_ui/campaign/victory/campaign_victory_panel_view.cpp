/*
 * Runs the victory panel from opening to closing. Open copies the result and resets every element,
 * OnOpened zeroes the counters and starts the sequence, and OnAllAnimationsFinished brings in the
 * final state with its unlocked buttons. Next, restart and level select share one rule: a press
 * during the sequence skips it, and a press afterwards acts. The banana reward can be credited
 * from several places, so one flag guards it, and the rewarded videos stop game time until their
 * result arrives.
 */
#include "match_ui/campaign/victory/campaign_victory_panel_view.h"

#include "app_services/ad_controller.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/ui/group.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "foundation/motion/shake_and_scale.h"
#include "match_ui/campaign/victory/friend_scores_box.h"
#include "progression/equipment_controller.h"
#include "progression/ui_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/kit.h"
#include "ui/kit/push_button.h"
#include "ui/menus/banana_bar_view.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr std::string_view SkipSprite = "campaign/symbol_skip";
constexpr std::string_view PlayNextSprite = "ui/symbol_play";
constexpr float HiddenExperienceScale = 0.25f;

UIController& Ui() { return *ZuBo::Instance()->UiController; }

// They would stick out of the frame.
void TakeOffBackAndBelt() {
  EquipmentController::UnequipSlot(*ZuboMascotView::MascotSkeleton, EquipmentSlot::Back);
  EquipmentController::UnequipSlot(*ZuboMascotView::MascotSkeleton, EquipmentSlot::Belt);
}

}  // namespace

// Remembers the designed colour and position before any level-up changes them; later resets and
// tweens go back to these.
void CampaignVictoryPanelView::OnCreate() {
  _levelTextPrevColor = _levelText->Tint();
  _levelUpTextDefaultPosition = _levelUpText->Bounds().AnchoredPosition();
  AllAnimationsFinished.Subscribe(this, &CampaignVictoryPanelView::OnAllAnimationsFinished);
}

void CampaignVictoryPanelView::Open(const PanelParams& params) {
  PanelView::Open(params);
  Ui().FireChangeCurrencyOverlayButtonVisibility(false, false);
  if (AdController* ads = AdController::Instance()) ads->ShowInterstitialAd(false);
  // Other parameters leave the previous result and the elements as they are, since the reset runs
  // only for a fresh result.
  if (const auto* victory = params.TryAs<VictoryPanelParams>()) {
    _victoryPanelParams = *victory;
    CleanUpAndMakeReadyPanelElements();
  }
  // Has to follow the reset, because ResetMascot dresses the mascot in its whole outfit again.
  TakeOffBackAndBelt();
  if (const auto levels = Ui().CampaignLevelController()) levels->HideCurrentLevel();
  if (Ui().BananaBarView) Ui().BananaBarView->TimeDangerStop();

  // The mascot comes back from a popup fully dressed.
  Nav::Popup()->Closed.Subscribe(&_showing, TakeOffBackAndBelt);
  // A new login brings the server's account, which has the bananas already.
  GameClient::Authenticated.Subscribe(
      &_showing, [this](bool isSuccess) { _bananasAlreadyEarned |= isSuccess; });
  // Undoes what OnRestartClicked leaves behind after a successful replay request: the blocker is
  // up and the button locked, and without this the panel would stay unusable.
  CampaignLevelController::LevelLoadCancelled.Subscribe(&_showing, [this] {
    _inputBlocker->SetActive(false);
    _restartButton->SetInteractable(true);
  });
}

void CampaignVictoryPanelView::CleanUpAndMakeReadyPanelElements() {
  const VictoryPanelParams& result = _victoryPanelParams;
  _bananasAlreadyEarned = false;
  _doubleRewardClaimed = false;
  ResetX2Button();
  _isAllAnimsFinished = false;
  // Starts at one because LightNextStar deals only with the second star and those after it.
  _starsCollectedCount = 1;
  _levelUpCount = 0;
  // Bananas picked up on the way are already on the counter, so the stars share out only the rest.
  _bananaAddAmount = result.InitialCollectedBananaCount;
  _currentExperienceOverLevel = result.CurrentExperienceOverLevel;
  _requiredExperienceToNextLevel = result.RequiredExperienceToNextLevel;

  _levelUpText->Host().SetActive(false);
  _levelText->SetText(std::to_string(result.LastPlayerLevel));
  _levelText->SetTint(_levelTextPrevColor);
  _levelText->Host().SetLocalScale(LevelTextScale);
  ShowExperience(_currentExperienceOverLevel, _requiredExperienceToNextLevel);
  _experienceQenNumber.NumberText->Host().SetLocalScale(HiddenExperienceScale);
  _experienceContainer->SetLocalScale(ExperienceContainerScale);
  _experienceContainer->SetActive(false);
  ShowScoreOnBar(0);
  for (const Handle<Object>& object : _objectsWillBeEnabledAfterFirstAnim) object->SetActive(false);
  for (const auto* slides : {&_boxes, &_cornerButtons}) {
    for (const Slide& slide : *slides) {
      // Only x is parked; y keeps the value from the layout, which differs between the rows.
      slide.Box->SetAnchoredPosition({slide.ParkedX, slide.Box->AnchoredPosition().y});
    }
  }

  for (const auto& button : {_nextLevelButton, _restartButton, _levelSelectButton}) {
    button->SetInteractable(true);
  }
  _nextLevelButton->Host().SetActive(false);
  // While the sequence runs, this button would skip it, and the icon says so.
  _nextButtonImage->SetSprite(SkipSprite);
  _inputBlocker->SetActive(false);
  _friendScores->Show(result.FriendProgresses);
  _friendScores->SetConnectable(false);
  ResetMascot();
  for (const auto& skeleton : {_backgroundSkeleton, _starsSkeleton, _scoreChasisSkeleton}) {
    skeleton->Tracks().Set(0, "None", false);
  }
}

void CampaignVictoryPanelView::ResetMascot() {
  ui::SkeletonGraphic& mascot = *ZuboMascotView::MascotSkeleton;
  EquipmentController::EquipEquipments(mascot, Client::PlayerProfile.CharacterCustomization);
  // Dressed but unseen, so the outfit change does not show before the mascot's entry.
  mascot.IsVisible = false;
  mascot.Tracks().Set(0, "WinScreenStartNone", false);
}

// The counters are set before the sequence starts, which reads and drives them. Both reward
// numbers begin with the bananas already collected, the second at twice the amount: 10 collected
// show as 10 and 20.
void CampaignVictoryPanelView::OnOpened() {
  const int64_t collected = _victoryPanelParams.InitialCollectedBananaCount;
  _deathCountQenNumber.KillAnimationsAndSet(0);
  _scoreQenNumber.KillAnimationsAndSet(0);
  _normalRewardQenNumber.KillAnimationsAndSet(collected);
  _x2RewardQenNumber.KillAnimationsAndSet(2 * collected);
  StartSequence();
  PanelView::OnOpened();
  // Once it covers the stage, whose pages the budget would keep beside its own.
  kit::LetUndrawnPagesGo();
}

// The subscriptions and the sequence are ended before the reward is credited, so nothing left over
// runs on a closed panel. Crediting here pays a player who leaves before the sequence is over.
void CampaignVictoryPanelView::Close() {
  UnsubscribeVideos();
  _showing.Renew();
  StopSequence();
  CreditBananas();
  PanelView::Close();
}

void CampaignVictoryPanelView::OnAllAnimationsFinished() {
  _isAllAnimsFinished = true;
  CreditBananas();
  InterruptVictoryPanelSoundEffects.Raise();
  for (const auto& button : {_nextLevelButton, _restartButton, _levelSelectButton}) {
    button->SetInteractable(true);
  }
  _nextLevelButton->Host().SetActive(true);
  _nextButtonImage->SetSprite(PlayNextSprite);
  _friendScores->SetConnectable(true);
  // A reward that has been doubled is not offered for doubling again.
  if (!_doubleRewardClaimed) SetX2ButtonInteractablity(true);
  Ui().FireChangeCurrencyOverlayButtonVisibility(false, true);
}

void CampaignVictoryPanelView::CreditBananas() {
  // Sets the flag and reads its old value in one step, so only the first of the calls from the
  // finish, the video's start and Close earns anything. A successful login sets it too.
  if (std::exchange(_bananasAlreadyEarned, true)) return;
  Client::Game()->EarnResource(Currency{.Soft = _victoryPanelParams.BananaRewardCount}, true);
}

// The first press skips, which also unlocks the button again; the second acts.
bool CampaignVictoryPanelView::SkipsSequence(ui::Button& pressed) {
  // When the press is to act, the button stays locked, so a quick second press cannot start the
  // same action twice.
  pressed.SetInteractable(false);
  if (_isAllAnimsFinished) return false;
  FinalizeAllAnimations();
  return true;
}

void CampaignVictoryPanelView::OnNextClicked() {
  // Both buses are muted on either press, whether it skips or moves on.
  Audio::MuteBus("LevelEndScreen");
  Audio::MuteBus("GUI Sounds");
  if (!SkipsSequence(*_nextLevelButton)) Nav::Panel()->ChangePanel(CampaignMapPanelParams(true));
}

void CampaignVictoryPanelView::OnRestartClicked() {
  if (SkipsSequence(*_restartButton)) return;
  // No other way out may be taken while the energy is being paid.
  _inputBlocker->SetActive(true);
  // On success the blocker stays up and the button locked until the level change takes over or
  // LevelLoadCancelled gives them back.
  if (Ui().CampaignLevelController()->ReplayLevel()) return;
  // The not-enough-energy popup may offer a video, which stops time while it plays.
  AdController::RewardedVideoStarted.Subscribe(this,
                                               &CampaignVictoryPanelView::OnRewardedVideoStarted);
  AdController::RewardedVideoFinished.Subscribe(this,
                                                &CampaignVictoryPanelView::OnRefillVideoFinished);
  _inputBlocker->SetActive(false);
  // The replay was refused, so the player gets the panel back and may try again.
  _restartButton->SetInteractable(true);
}

void CampaignVictoryPanelView::OnLevelSelectClicked() {
  if (!SkipsSequence(*_levelSelectButton)) Nav::Panel()->ChangePanel(CampaignMapPanelParams(false));
}

// Does not go through SkipsSequence: a press during the sequence leaves at once.
void CampaignVictoryPanelView::OnMainMenuClicked() {
  ZuBo::Instance()->ChangeGameType(GameType::None);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
}

namespace {

constexpr float X2RequestDelay = 1.5f;
constexpr float FadedFieldAlpha = 0.26f;
constexpr float SmallFieldScale = 0.7f;
constexpr float X2CaptionSize = 80;
constexpr float DoubledCaptionSize = 60;

// The group is added on first use, so a field needs no group of its own from the layout.
void Show(Object& field, float alpha, float scale) {
  field.GetOrAdd<ui::Group>().SetAlpha(alpha);
  field.SetLocalScale(scale);
}

}  // namespace

void CampaignVictoryPanelView::ResetX2Button() {
  _x2Button->Caption->SetFontSize(X2CaptionSize);
  _x2Button->Caption->SetMarkup(" <size=50>x</size>2    ");
  if (_x2Button->Icon) _x2Button->Icon->Host().SetActive(true);
  _x2Button->Content->RebuildLayout();
  Show(*_doubledRewardField, FadedFieldAlpha, SmallFieldScale);
  Show(*_normalRewardField, 1, 1);
  // Claims the opposite state on purpose: SetX2ButtonInteractablity returns early when nothing
  // changes, and without this line the lock, the dimming and the stopped shake might not be
  // applied.
  _isX2Active = true;
  SetX2ButtonInteractablity(false);
}

// Only a change of state counts, so that the button's brightening and dimming stay paired.
void CampaignVictoryPanelView::SetX2ButtonInteractablity(bool state) {
  if (state == _isX2Active) return;
  _isX2Active = state;
  _x2Button->SetInteractable(state);
  _x2Button->Content->Host().GetOrAdd<ui::Group>().SetTint(state ? Color::White()
                                                                 : Color(0.5f, 0.5f, 0.5f, 1));
  if (ShakeAndScale* shake = _x2Button->Host().Find<ShakeAndScale>()) shake->SetEnabled(state);
  if (state) X2ShakeStarted.Raise();
}

// Jumps both numbers to their final values, 100 and 200 for a reward of 100, and blocks input
// before the video is asked for after 1.5 seconds.
void CampaignVictoryPanelView::OnX2Clicked() {
  SetX2ButtonInteractablity(false);
  const uint32_t reward = _victoryPanelParams.BananaRewardCount;
  _normalRewardQenNumber.KillAnimationsAndSet(reward);
  _x2RewardQenNumber.KillAnimationsAndSet(2 * int64_t{reward});
  _inputBlocker->SetActive(true);
  // Bound to the showing, which Close renews, so a panel closed during the delay does not ask for
  // a video.
  CoroutineController::DoAfterGivenTime(X2RequestDelay, &_showing, [this] {
    // Subscribed before the request, so that neither signal can be missed.
    AdController::RewardedVideoFinished.Subscribe(
        this, &CampaignVictoryPanelView::OnX2RewardedVideoFinished);
    AdController::RewardedVideoStarted.Subscribe(this,
                                                 &CampaignVictoryPanelView::OnRewardedVideoStarted);
    if (AdController* ads = AdController::Instance()) ads->ShowRewardedVideo(AdReason::DoubleEarn);
  });
}

// The server doubles the last earning, so the base reward must have been credited first.
void CampaignVictoryPanelView::OnRewardedVideoStarted() {
  // Serves a single video and then lets go. The doubling and the energy refill both use this
  // handler, and each has its own handler for the result, which starts time again.
  AdController::RewardedVideoStarted.Unsubscribe(this,
                                                 &CampaignVictoryPanelView::OnRewardedVideoStarted);
  CreditBananas();
  Time::SetScale(0);
}

void CampaignVictoryPanelView::OnX2RewardedVideoFinished(TollikAds::AdUserResult result) {
  _inputBlocker->SetActive(false);
  AdController::RewardedVideoFinished.Unsubscribe(
      this, &CampaignVictoryPanelView::OnX2RewardedVideoFinished);
  // Only a video watched to its end swaps the two fields and marks the reward as claimed; any
  // other result makes the offer available again.
  if (result == TollikAds::AdUserResult::Watched) {
    Show(*_doubledRewardField, 1, 1);
    Show(*_normalRewardField, FadedFieldAlpha, SmallFieldScale);
    _x2Button->Caption->SetFontSize(DoubledCaptionSize);
    _x2Button->Caption->SetTerm("Advertisement/Doubled");
    _doubleRewardClaimed = true;
    if (_x2Button->Icon) _x2Button->Icon->Host().SetActive(false);
    _x2Button->Content->RebuildLayout();
    engine::Log::Info("Rewarded video watched bananas collected.");
  } else {
    SetX2ButtonInteractablity(true);
  }
  // Runs for every result, since OnRewardedVideoStarted has set the scale to zero.
  Time::SetScale(1);
}

// The result makes no difference here: this panel only has to let time run again.
void CampaignVictoryPanelView::OnRefillVideoFinished(TollikAds::AdUserResult /*result*/) {
  AdController::RewardedVideoFinished.Unsubscribe(this,
                                                  &CampaignVictoryPanelView::OnRefillVideoFinished);
  Time::SetScale(1);
}

// These are subscribed with the view itself and not with the showing, so renewing the showing in
// Close does not drop them. A refused replay leaves its pair waiting even if no video is ever
// played.
void CampaignVictoryPanelView::UnsubscribeVideos() {
  AdController::RewardedVideoStarted.Unsubscribe(this,
                                                 &CampaignVictoryPanelView::OnRewardedVideoStarted);
  AdController::RewardedVideoFinished.Unsubscribe(this,
                                                  &CampaignVictoryPanelView::OnRefillVideoFinished);
  AdController::RewardedVideoFinished.Unsubscribe(
      this, &CampaignVictoryPanelView::OnX2RewardedVideoFinished);
}

}  // namespace zubo
