/*
 * Slides a banner in, keeps it for a set time and slides it out. `OpenNotification` stores the
 * params, lets `Open` and `Initialize` place the banner at its hidden position, and then starts
 * the slide and the display timer. The timer, the close button and the manager all end in
 * `CloseNotification`, which lets one closing run at a time by means of `_isClosing`. An
 * interstitial video stops whatever is going on, and the banner is opened afresh after it.
 */
#include "ui_framework/navigation/notification_view.h"

#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "foundation/coroutine_controller.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/navigation_links.h"
#include "ui_framework/navigation/popup_manager.h"

namespace zubo {
namespace {

constexpr float ClosingSoundDelay = 0.1f;

// What the banner alone drew goes with it, rather than stand beside the screen's pages for as long
// as the budget keeps them: a quest's banner over the stage that follows a win held 4 MiB through
// the stage. Not under a popup or while the panel changes, which hide pages that are to show again.
void LetPagesGoOnceHidden() {
  const Handle<PopupManager> popups = Nav::Popup();
  if (popups && popups->ShouldOpenPopup && !popups->ActiveView()) engine::Renderer::LetPagesGo();
}

}  // namespace

void NotificationView::OpenNotification(std::shared_ptr<NotificationParams> params) {
  _params = std::move(params);
  Open(*_params);

  // `_hiddenPos` is set by `Initialize`, so an override of `Open` has to reach the base before
  // this line. For a banner at the top, 100 high and laid out at y = 20, hidden is 120 and shown
  // is 20 again.
  const Vec2 shown = *_hiddenPos - HidingShift(_params->LocationType);
  _slide.Cancel();
  _slide = Tween::MoveAnchored(ui::BoxOf(*this), shown, _params->OpeningTime);
  _slide.Ease(Ease::InOutBack).OnComplete(this, &NotificationView::OnOpened);
  _displayTimer.Stop();
  // The time runs from the start of the slide, so the duration includes the opening: 3 seconds
  // with an opening of 0.5 leave 2.5 at rest.
  _displayTimer =
      CoroutineController::Instance().StartChildCoroutine(CloseAfter(_params->Duration));
}

Routine NotificationView::CloseAfter(float seconds) {
  co_await Seconds(seconds);
  CloseNotification();
}

void NotificationView::Open(const NotificationParams& params) {
  Initialize(params);
  Audio::Play("Menu_NotificationIn");
}

void NotificationView::Initialize(const ContentParams& params) {
  ui::Box& box = ui::BoxOf(*this);
  // Measured once, from the layout. A banner reopened in the middle of a slide stands elsewhere,
  // and measuring it again would make it drift.
  if (!_initialPos) {
    _initialPos = box.AnchoredPosition();
    _hiddenPos = *_initialPos + HidingShift(params.As<NotificationParams>().LocationType);
  }
  box.SetAnchoredPosition(*_hiddenPos);
  if (NotificationCloseButton) {
    // A replay after a video comes here without a finished close, and a second subscription would
    // handle one click twice.
    NotificationCloseButton->Clicked.UnsubscribeAll(this);
    NotificationCloseButton->Clicked.Subscribe(this, &NotificationView::CloseButtonClicked);
  }
  ContentBase::Initialize(params);
}

Vec2 NotificationView::HidingShift(LocationType location) const {
  const Vec2 size = ui::BoxOf(*this).Size();
  if (location == LocationType::Top || location == LocationType::Bottom) {
    if (size.y <= 0) _log.Warning("Notification Height is invalid.");
    return {0, location == LocationType::Top ? size.y : -size.y};
  }
  // Whatever is not top, bottom or right counts as left. A size of zero is merely logged, and
  // gives a shift of zero.
  if (size.x <= 0) _log.Warning("Notification Width is invalid.");
  return {location == LocationType::Right ? size.x : -size.x, 0};
}

void NotificationView::CloseNotification() {
  if (_isClosing || !Host().IsActive()) return;
  _slide.Cancel();
  Close();
}

void NotificationView::Close() {
  _isClosing = true;
  _displayTimer.Stop();
  Audio::Play("Menu_NotificationOut", {.Delay = ClosingSoundDelay});

  ui::Box& box = ui::BoxOf(*this);
  // Counted from where the banner is now, not from `_hiddenPos`: caught at y = 60 while sliding
  // in, a banner 100 high at the top leaves towards 160.
  const Vec2 hidden = box.AnchoredPosition() + HidingShift(_params->LocationType);
  _slide = Tween::MoveAnchored(box, hidden, _params->ClosingTime).Ease(Ease::InOutBack);
  // The order matters: the banner is hidden before it jumps back to its layout position, and
  // `_isClosing` is cleared before `OnClosed`, so that whatever runs there can open the banner
  // again.
  _slide.OnComplete(this, [this, &box] {
    ContentBase::Close();
    if (NotificationCloseButton) NotificationCloseButton->Clicked.UnsubscribeAll(this);
    box.SetAnchoredPosition(*_initialPos);
    _isClosing = false;
    LetPagesGoOnceHidden();
    OnClosed();
  });
}

void NotificationView::CloseButtonClicked() {
  OnClicked.Raise();
  // Without a close button a click is still reported through `OnClicked`, but the banner stays
  // until its time is up.
  if (NotificationCloseButton) CloseNotification();
}

void NotificationView::OnEnable() {
  NavigationLinks& links = *NavigationLinks::Current();
  links.InterstitialVideoStarted.Subscribe(WhileEnabled(this),
                                           &NotificationView::OnInterstitialVideoStarted);
  links.InterstitialVideoEnded.Subscribe(WhileEnabled(this),
                                         &NotificationView::OnInterstitialVideoEnded);
}

void NotificationView::OnInterstitialVideoStarted() {
  // A slide out that is cancelled here no longer clears the flag in its callback; left set, it
  // would make `CloseNotification` refuse from then on.
  _isClosing = false;
  _slide.Cancel();
  _displayTimer.Stop();
}

// Replays the whole opening with the full duration, even for a banner that was on its way out when
// the video began.
void NotificationView::OnInterstitialVideoEnded() { OpenNotification(_params); }

}  // namespace zubo
