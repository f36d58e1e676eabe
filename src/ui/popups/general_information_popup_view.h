// The game's one generic message box: a title, a text and up to three buttons.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class GeneralInformationButton;

class GeneralInformationPopupView : public PopupView {
 public:
  static GeneralInformationPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void OnClosed() override;

 private:
  Handle<Object> _titleRibbon;
  Handle<ui::Label> _title;
  Handle<ui::Label> _description;
  Handle<Object> _buttonRow;
  std::vector<Handle<GeneralInformationButton>> _buttons;
  // Kept here while a message that cannot be closed hides it from the back key.
  Handle<ui::Button> _popupCloseButton;
};

}  // namespace zubo
