/*
 * Drives the bar from events: earned bananas change the count, the game's timer moves the fill and
 * raises the alarm, and the HUD's opening and closing slide the panel in and out. _isOpened tells
 * whether the bar is wanted, while the panel's active state lasts until the slide out is over.
 * Count and slide each keep their own tween, so a new animation can take the place of the one
 * before.
 */
#include "ui/menus/banana_bar_view.h"

#include "foundation/coroutine_controller.h"
#include "foundation/formatting/format_extension.h"
#include "foundation/visuals/qen_animation.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/match/game_controller.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/panel_view.h"

namespace zubo {
namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float QuickPopSeconds = 0.3f;
constexpr float LastPopSeconds = 1.5f;
// The most numbers that a gain is counted through, the final one included.
constexpr uint32_t CountedSteps = 3;
constexpr float AlarmScale = 1.35f;
constexpr float AlarmSeconds = 0.2f;

uint32_t BananasHeld() { return Client::AccountInfo.Resource.Currency.Soft; }

}  // namespace

void BananaBarView::OnCreate() {
  Client::AccountInfo.Resource.ResourceEarned.Subscribe(this, [this](const Resource& earned) {
    SetBananaCountText(BananasHeld(), true, earned.Currency.Soft);
  });
  Nav::Panel()->Closing.Subscribe(this, &BananaBarView::PanelOnClosing);
  GameController::TimeBarFilled.Subscribe(this, &BananaBarView::SetTimeBarFillAmount);
  GameController::TimeDangerChanged.Subscribe(
      this, [this](bool isInDanger) { isInDanger ? TimeDangerStart() : TimeDangerStop(); });
  CampaignLevelController::HudOpening.Subscribe(this, &BananaBarView::OnHudOpening);
}

// The first stages show no bar; the others slide it in once the HUD has opened.
void BananaBarView::OnHudOpening(PanelView& hud, bool showsBar) {
  // Drops the wait for an earlier HUD, so that only the latest one can bring the bar in.
  _hudOpening.Renew();
  if (!showsBar) return HideBananaBar();
  hud.Opened.Subscribe(&_hudOpening, [this] {
    // Renewed again so that the bar is shown once for this opening, even if the same HUD raises
    // Opened later.
    _hudOpening.Renew();
    ShowBananaBar();
  });
}

void BananaBarView::PanelOnClosing(ContentType panel) {
  if (panel != ContentType::CampaignGamePanel || !_isOpened) return;
  HideBananaBar();
  _log.Debug("CampaignGamePanelView closing: Hiding bananaBar.");
}

void BananaBarView::ShowBananaBar() {
  // Sets the flag and leaves if it was already set, so repeated calls neither restart the slide
  // nor rewrite the count.
  if (std::exchange(_isOpened, true)) return;
  SetBananaCountText(BananasHeld(), false);
  _panel->SetActive(true);
  SlideTo(ShownX);
}

void BananaBarView::HideBananaBar() {
  _isOpened = false;
  // The panel stays active during the slide and goes only when it has arrived, or it would vanish
  // at once.
  SlideTo(HiddenX).OnComplete(this, [this] { _panel->SetActive(false); });
}

Tween BananaBarView::SlideTo(float x) {
  // Show and hide share this tween; without the cancel, a quick change of mind would leave two
  // slides pulling at the panel.
  _bananaBarTweenDescr.Cancel();
  _bananaBarTweenDescr =
      Tween::MoveLocalX(_panel, x, SlideSeconds).Ease(Ease::OutExpo).InRealTime();
  return _bananaBarTweenDescr;
}

void BananaBarView::SetTimeBarFillAmount(float fillAmount) { _timeBar->SetFillAmount(fillAmount); }

void BananaBarView::SetBananaCountText(uint32_t bananaCount, bool withAnim, uint32_t delta,
                                       float delay) {
  const auto write = [this, bananaCount] {
    _bananaCountText->SetText(FormatExtension::Grouped(bananaCount));
  };
  if (!withAnim) return write();
  if (delta > 0) {
    // With 120 held after earning 5, the text pops through 118, 119 and 120. After earning 2 it
    // goes straight to 120, as the smaller of gain and total is below 3. Taking the smaller also
    // keeps the subtraction from going below zero.
    const bool countsUp = std::min(delta, bananaCount) >= CountedSteps;
    return PopUpTo(countsUp ? bananaCount - (CountedSteps - 1) : bananaCount, bananaCount);
  }
  CoroutineController::DoAfterGivenTime(delay, this, write);
  QenAnimation::Scale(_bananaCountText->Host(), _bananaCountTextTweenDescr, Vec2(1), Vec2(1),
                      LastPopSeconds, Ease::OutExpo, delay);
}

void BananaBarView::PopUpTo(uint32_t shown, uint32_t last) {
  _bananaCountText->SetText(FormatExtension::Grouped(shown));
  Action next;
  // Each pop starts the next from its end; the last has no follower and gets the longer time.
  if (shown != last) next = Bind(this, [this, shown, last] { PopUpTo(shown + 1, last); });
  QenAnimation::Scale(_bananaCountText->Host(), _bananaCountTextTweenDescr, Vec2(0), Vec2(1),
                      next ? QuickPopSeconds : LastPopSeconds, Ease::OutExpo, 0,
                      QenAnimation::AnimationTypes::None, next);
}

void BananaBarView::TimeDangerStart() {
  // A repeated alarm is ignored, and a hidden bar does not raise DangerStarted.
  if (_inTimeDanger || !_panel->IsActive()) return;
  ShowDanger(true);
  DangerStarted.Raise();
}

void BananaBarView::TimeDangerStop() {
  // Done before the check of the panel, so that colour and clock are reset even when the bar is
  // already hidden.
  ShowDanger(false);
  if (!_panel->IsActive()) {
    return _log.Debug("Banana Bar view is disabled, Returning...", "TimeDangerStop");
  }
  DangerStopped.Raise();
}

void BananaBarView::ShowDanger(bool isInDanger) {
  _inTimeDanger = isInDanger;
  _timeBar->SetSprite(kit::SpriteOf("fill", isInDanger ? kit::Hue::Red : kit::Hue::Green));
  Tween::CancelAll(_clock);
  // Cancelling can leave the clock in mid swing, so its scale is put back before a new swing
  // begins.
  _clock->SetLocalScale(1);
  if (isInDanger) Tween::Scale(_clock, AlarmScale, AlarmSeconds).Ease(Ease::OutQuad).PingPong();
}

}  // namespace zubo
