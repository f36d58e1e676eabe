#include "ui_framework/navigation/panel_view.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "foundation/coroutine_controller.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float SlideInSeconds = 0.7f;
constexpr float SlideOutSeconds = 0.5f;
constexpr float SlideDistance = 1200;
constexpr float ResolutionSettleSeconds = 1;

// One frame is drawn fully covered, so that whatever hitch the switch causes is not seen.
Routine CompleteUnderCover(Action onComplete) {
  co_await NextFrame();
  onComplete();
}

Tween FadeCover(ui::Image& cover, float from, float to) {
  const auto setAlpha = [&cover](float alpha) { cover.SetAlpha(Clamp01(alpha)); };
  return Tween::Value(cover, from, to, FadeSeconds, setAlpha).Ease(Ease::InBack).InRealTime();
}

}  // namespace

void PanelView::OpenPanel(std::shared_ptr<PanelParams> params) {
  _panelParams = std::move(params);
  _isClosing = false;
  Event<>& resolutionFinished = NavigationLinks::Current()->ResolutionFinished;
  resolutionFinished.Unsubscribe(this, &PanelView::OnResolutionFinished);
  if (Nav::Panel()->IsBlocked) {
    resolutionFinished.Subscribe(this, &PanelView::OnResolutionFinished);
    return;
  }
  // A panel that fails to fill itself must not leave the screen covered.
  Guarded([this] { Open(*_panelParams); });
  StartOpeningTransition();
}

void PanelView::OnResolutionFinished() {
  _panelLog.Warning("Resolutions changed.");
  CoroutineController::DoAfterGivenTime(ResolutionSettleSeconds, this, [this] {
    if (!_isClosing) OpenPanel(_panelParams);
  });
}

void PanelView::StartOpeningTransition() {
  const Action finish = Bind(this, &PanelView::FinishOpening);
  const bool isCovered = Cover().Host().IsActiveSelf();
  if (_panelParams->TransitionType == PanelTransitionType::Crossfade) {
    if (isCovered) return FadeIn(finish);
    return FadeOut(Bind(this, [this, finish] { FadeIn(finish); }));
  }

  // The last panel faded out towards a request that has been replaced since.
  if (isCovered && !Tween::IsTweening(Cover())) FadeIn({});
  if (_panelParams->TransitionType == PanelTransitionType::Slide) return SlideIn(finish);
  _panelLog.Info("None Transition");
  Nav::Popup()->ShouldOpenPopup = true;
  finish();
}

void PanelView::FinishOpening() {
  // A panel that opened with no cover to lift.
  LetPagesGoIfAsked();
  // First, so that a panel can hold the popups back for longer.
  if (!_isClosing) Nav::Popup()->ShouldOpenPopup = true;
  Guarded([this] { OnOpened(); });
  _panelLog.Info("Cleanup OpeningTransition");
}

void PanelView::ClosePanel() {
  using enum PanelTransitionType;
  NavigationLinks::Current()->ResolutionFinished.Unsubscribe(this,
                                                             &PanelView::OnResolutionFinished);
  if (std::exchange(_isClosing, true)) return;

  const Action finish = Bind(this, &PanelView::FinishClosing);
  if (NextTransitionType == Crossfade) return FadeOut(finish);
  switch (_panelParams->TransitionType) {
    case Slide: return SlideOut(finish);
    case Crossfade:
      return FadeOut(Bind(this, [this] {
        FinishClosing();
        FadeIn({});
      }));
    case None: _panelLog.Info("None Transition"); return finish();
  }
}

void PanelView::LetPagesGoIfAsked() {
  if (std::exchange(_letsPagesGoAsShown, false)) engine::Renderer::LetScreenGo();
}

void PanelView::FinishClosing() {
  Close();
  _panelLog.Info("Cleanup ClosingTransition");
}

void PanelView::Close() {
  ContentBase::Close();
  OnClosed();
}

void PanelView::ChangeTransition(PanelTransitionType transitionType) {
  if (_panelParams) _panelParams->TransitionType = transitionType;
}

ui::Image& PanelView::Cover() const { return *_panelParams->TransitionImage; }

void PanelView::FadeOut(Action onComplete) {
  _panelLog.Info("Fade Out Transition");
  // A cover that is still fading in turns round where it is.
  if (!Cover().Host().IsActiveSelf()) Cover().SetAlpha(0);
  Cover().Host().SetActive(true);
  FadeCover(Cover(), Cover().Alpha(), 1).OnComplete(&Cover(), [onComplete = std::move(onComplete)] {
    CoroutineController::Instance().StartChildCoroutine(CompleteUnderCover(onComplete));
  });
}

void PanelView::FadeIn(Action onComplete) {
  _panelLog.Info("Fade In Transition");
  FadeCover(Cover(), 1, 0)
      // Tweens move before the frame is drawn, so the frame that first shows the panel keeps its
      // pages.
      .OnUpdate(this,
                [this] {
                  if (Cover().Alpha() < 1) LetPagesGoIfAsked();
                })
      .OnComplete(&Cover(), [&cover = Cover(), onComplete = std::move(onComplete)] {
        // Unless the next change of panel has begun to fade out already.
        if (!Tween::IsTweening(cover)) cover.Host().SetActive(false);
        if (onComplete) onComplete();
      });
}

void PanelView::SlideIn(Action onStart) {
  _panelLog.Info("Slide In Transition");
  Host().SetLocalPosition({0, SlideDistance});
  _slide = Tween::MoveLocalY(this, 0, SlideInSeconds).Ease(Ease::OutExpo).InRealTime();
  _slide.OnStart(this, std::move(onStart));
}

void PanelView::SlideOut(Action onComplete) {
  _panelLog.Info("Slide Out Transition");
  _slide.Cancel();
  _slide = Tween::MoveLocalY(this, SlideDistance, SlideOutSeconds).Ease(Ease::OutExpo).InRealTime();
  _slide.OnComplete(this, [this, onComplete = std::move(onComplete)] {
    onComplete();
    Host().SetLocalPosition({0, 0});
  });
}

}  // namespace zubo
