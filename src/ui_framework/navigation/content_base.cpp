/*
 * Carries a view through one showing: Initialize takes over the request's callbacks and activates
 * the host, and OnOpened and OnClosed report to the listeners first and to the opener's callback
 * after them.
 */
#include "ui_framework/navigation/content_base.h"

#include "engine/render/camera.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {

void ContentBase::Initialize(const ContentParams& params) {
  OpenCallback = params.OpenCallback;
  CloseCallback = params.CloseCallback;
  ContentType = params.ContentType;
  Host().SetActive(true);
  // Raised after the host is active, so listeners find the view switched on.
  Opening.Raise();
}

void ContentBase::Close() { Host().SetActive(false); }

// Both callbacks are copied first: a listener may open this view again, which replaces them.
void ContentBase::OnOpened() {
  const Action callback = OpenCallback;
  Opened.Raise();
  if (callback) callback();
}

void ContentBase::OnClosed() {
  // The cameras come back before anyone hears of the close, so a listener that opens another
  // screen can turn them off again.
  if (TurnsCamerasOnAsClosed()) {
    MainCamera().SetEnabled(true);
    UiCamera().SetEnabled(true);
  }
  const auto callback = CloseCallback;
  const bool isSuccess = std::exchange(IsSuccess, false);
  Closed.Raise(isSuccess);
  if (callback) callback(isSuccess);
}

Camera& ContentBase::MainCamera() const { return *NavigationLinks::Current()->MainCamera; }
Camera& ContentBase::UiCamera() const { return *NavigationLinks::Current()->UiCamera; }

}  // namespace zubo
