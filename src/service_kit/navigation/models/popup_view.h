// The base of the kit's modal dialogs, which scale in and out, and offer their close button only
// while they stand open.
#pragma once

#include <any>

#include "service_kit/navigation/models/close_button.h"
#include "service_kit/navigation/models/content_base.h"
#include "service_kit/navigation/models/popup_params.h"

namespace TollikNavigation::Models {

class PopupView : public ContentBase {
 public:
  using ContentBase::Open;
  // Animated. Also reports the view closed when the shrink ends.
  void Close() override;
  virtual bool OpenPopup(const std::shared_ptr<PopupParams>& params);
  virtual bool RestorePopup(const std::any& restoreArgs);
  // Shows the view again with the params it last had.
  virtual void Restore(const std::any& restoreArgs);
  virtual void Open(const std::shared_ptr<PopupParams>& params);
  virtual void ClosePopup() { Close(); }
  virtual void ClosePopupNow();
  // Through the popup manager, and only while the button is shown.
  virtual void CloseButtonClicked();
  virtual void OpeningAnimation();
  virtual void ClosingAnimation();

  void SetCloseButtonVisibility(bool show);
  void CleanCloseCallback() { CloseCallback = {}; }

  Models::CloseButton CloseButton;

 protected:
  Tween _scaleTween;
};

}  // namespace TollikNavigation::Models
