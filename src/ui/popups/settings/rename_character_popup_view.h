// Lets the player type or draw a name, checks it, and asks the server for it.
#pragma once

#include "models/enums/op_result.h"
#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Label;
class TextField;
}  // namespace engine::ui

namespace zubo {

class RenameCharacterPopupView : public PopupView {
 public:
  static RenameCharacterPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void Close() override;

 private:
  void OnAcceptButtonClick();
  void OnRandomButtonClick();
  void OnChangeUsernameResultReceived(OpResult result, const std::string& userName);
  void ShowWarning(std::string_view reason);

  const QenLog _log{"RenameCharacterPopupView", DebugLevels::Debug};
  Handle<ui::TextField> _inputField;
  Handle<ui::Label> _warningText;
};

}  // namespace zubo
