// The base of the modal screens, which scale in and out.
#pragma once

#include "ui_framework/navigation/content_base.h"

namespace engine::ui {
class Button;
}

namespace zubo {

class PopupView : public ContentBase {
 public:
  virtual void OpenPopup(const std::shared_ptr<PopupParams>& params);
  // A popup overrides this to fill itself from its params, and calls the base.
  virtual void Open(const PopupParams& params);
  // Asking again while the popup is on its way out does nothing.
  void Close() override;
  virtual void ClosePopup() { Close(); }
  virtual void CloseButtonClicked();
  // Closes the popup if it has a close button, shown or not.
  virtual void HandleBackKey();

  void SetCloseButtonVisibility(bool isVisible);
  void CleanCloseCallback() { CloseCallback = {}; }

  // Otherwise the background is dark.
  bool UseBlurredBackground = true;
  // Optional.
  Handle<ui::Button> PopupCloseButton;
  // Whether the opener lets its close callback be handed on to a follow-up popup.
  bool CarryCallback = false;

 private:
  void FinishOpening();

  Tween _opening;
  Tween _closing;
};

}  // namespace zubo
