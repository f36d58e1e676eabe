// A popup whose content is prepared first. A loading overlay stands in its place meanwhile, and a
// time limit closes it, never shown, when the preparation takes too long.
#pragma once

#include "service_kit/navigation/models/popup_view.h"

namespace TollikNavigation::Models {

class AsyncPopupParams : public PopupParams {
 public:
  static constexpr int NoTimeLimit = -1;
  static constexpr const char* DefaultLoadingOverlay = "LoadingOverlay";

  AsyncPopupParams(std::string contentType, Models::NavigationType navigationType,
                   int waitTimeInSeconds, bool forceShow = false)
      : PopupParams(std::move(contentType), navigationType, forceShow),
        WaitTimeInSeconds(waitTimeInSeconds) {}
  // Takes the key, the place in the wait list, force-show and the callbacks of `params`.
  AsyncPopupParams(const PopupParams& params, int waitTimeInSeconds)
      : AsyncPopupParams(params.ContentType, params.NavigationType, waitTimeInSeconds,
                         params.ForceShow) {
    CloseCallback = params.CloseCallback;
    OpenCallback = params.OpenCallback;
  }

  // In seconds, or `NoTimeLimit`.
  int WaitTimeInSeconds = NoTimeLimit;
  bool ShowLoadingOverlay = true;
  std::string LoadingOverlayContentType = DefaultLoadingOverlay;
};

class AsyncPopupView : public PopupView {
 public:
  using PopupView::Open;
  // Starts the preparation and returns before the view shows; false when the conditions fail.
  bool OpenPopup(const std::shared_ptr<Models::PopupParams>& params) override;
  // Also ends a preparation that is still running.
  void ClosePopup() override;
  void CloseButtonClicked() override;
  void OnOpened() override;

  // Null when the caller gave plain popup params.
  virtual bool CheckRequiredConditions(const std::shared_ptr<AsyncPopupParams>& params);
  // The base waits a frame.
  virtual Routine InitializeContent();

  std::shared_ptr<AsyncPopupParams> PopupParams;

 protected:
  bool _contentInitialized = false;
  bool _popupOpened = false;
  DateTime _toBeClosedAt;

 private:
  std::string WaitTimerKey() const;
  std::string PreparationKey() const;
  Routine WaitTimer();
  void OnPreparationFinished(bool isStopped);
  void OnLoadingClosed(const std::string& contentType);
  void DetachFromOverlays();

  const TolLog _log{"AsyncPopupView", DebugLevels::Info};
};

}  // namespace TollikNavigation::Models
