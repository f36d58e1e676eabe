// The base of the kit's full-screen notices, which stand above every popup.
#pragma once

#include "service_kit/navigation/models/close_button.h"
#include "service_kit/navigation/models/content_base.h"
#include "service_kit/navigation/models/overlay_params.h"

namespace TollikNavigation::Models {

class OverlayView : public ContentBase {
 public:
  using ContentBase::Open;
  virtual void Open(const std::shared_ptr<OverlayParams>& params);
  // Scales out unless the params said otherwise, then reports the view closed.
  void Close() override;
  // Through the overlay manager, and only while the button is shown.
  virtual void CloseButtonClicked();
  virtual void SetCloseButtonVisibility(bool show);

  void OpenOverlay(const std::shared_ptr<OverlayParams>& params);
  // For an overlay that closes itself.
  void CloseOverlay() { Close(); }

  std::shared_ptr<Models::OverlayParams> OverlayParams;
  Models::CloseButton CloseButton;

 private:
  void FinishOpening();

  Tween _scaleTween;
};

}  // namespace TollikNavigation::Models
