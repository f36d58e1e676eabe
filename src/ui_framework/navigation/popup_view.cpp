/*
 * Animates a popup in and out around the life of its content. OpenPopup fills the popup and starts
 * either a scale-in or the request's own animation, and FinishOpening then reports it open and
 * shows the close button. The close button and the back key go through `Nav::Popup()`, while Close
 * itself plays the scale-out and ends the content only when that completes.
 */
#include "ui_framework/navigation/popup_view.h"

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr float SmallScale = 0.3f;
constexpr float OpeningSeconds = 0.3f;
constexpr float ClosingSeconds = 0.2f;

}  // namespace

void PopupView::OpenPopup(const std::shared_ptr<PopupParams>& params) {
  _opening.Cancel();
  _closing.Cancel();
  CarryCallback = params->PassCallbackToOpeningPopup;
  // An override may close the popup while filling it, which is why `_closing` is looked at again
  // before scaling in.
  Open(*params);
  SetCloseButtonVisibility(false);

  const Action finish = Bind(this, &PopupView::FinishOpening);
  if (params->CustomOpeningAnimation) {
    Host().SetLocalScale(1);
    params->CustomOpeningAnimation(Host(), finish);
  } else if (!_closing.IsRunning()) {
    Host().SetLocalScale(SmallScale);
    _opening = Tween::Scale(this, 1, OpeningSeconds).Ease(Ease::OutBack).InRealTime();
    _opening.OnComplete(this, finish);
  }
}

void PopupView::FinishOpening() {
  // A custom animation can end after the popup has begun to close or been switched off, and must
  // not report it open then.
  if (_closing.IsRunning() || !Host().IsActiveSelf()) return;
  OnOpened();
  SetCloseButtonVisibility(true);
}

void PopupView::Open(const PopupParams& params) {
  Initialize(params);
  Audio::Play(OpeningAudioClip.empty() ? "Menu_PopUpOpen" : OpeningAudioClip);
}

void PopupView::Close() {
  if (_closing.IsRunning()) return;
  _opening.Cancel();
  SetCloseButtonVisibility(false);
  Audio::Play("Menu_PopUpClose");

  const auto setScale = [this](float scale) { Host().SetLocalScale(scale); };
  _closing = Tween::Value(this, 1, SmallScale, ClosingSeconds, setScale);
  _closing.Ease(Ease::InBack).InRealTime().OnComplete(this, [this] {
    ContentBase::Close();
    OnClosed();
  });
}

void PopupView::CloseButtonClicked() {
  if (PopupCloseButton && PopupCloseButton->Host().IsActiveSelf()) Nav::Popup()->Close();
}

void PopupView::HandleBackKey() {
  if (PopupCloseButton) Nav::Popup()->Close();
}

void PopupView::SetCloseButtonVisibility(bool isVisible) {
  if (!PopupCloseButton) return;
  PopupCloseButton->Host().SetActive(isVisible);
  // Unsubscribing first leaves one subscription however often the button is shown.
  PopupCloseButton->Clicked.Unsubscribe(this, &PopupView::CloseButtonClicked);
  if (isVisible) PopupCloseButton->Clicked.Subscribe(this, &PopupView::CloseButtonClicked);
}

}  // namespace zubo
