// A popup that prepares its content first, and shows only when that is ready.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace zubo {

class AsyncPopupView : public PopupView {
 public:
  void OpenPopup(const std::shared_ptr<zubo::PopupParams>& params) override;
  void OnOpened() override;
  void CloseButtonClicked() override;
  void ClosePopup() override;

  // Whether the loading overlay covers the wait.
  bool OpenLoading = true;

 protected:
  // An override awaits the base and then its own data.
  virtual Routine InitializeContent();
  // Called by an `InitializeContent` that cannot get its data: the popup closes instead of opening.
  void Abandon() { _isAbandoned = true; }

  std::shared_ptr<zubo::PopupParams> PopupParams;

 private:
  Routine Prepare();
  void OnLoadingPopupClosed();

  RoutineHandle _preparing;
  bool _contentInitialized = false;
  bool _popupOpened = false;
  bool _isAbandoned = false;
};

}  // namespace zubo
