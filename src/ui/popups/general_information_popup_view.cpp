/*
 * Fills the one message box from its parameters before the base class opens it, and undoes the
 * parts that must not reach the next message when it has closed.
 */
#include "ui/popups/general_information_popup_view.h"

#include "engine/ui/ui.h"
#include "ui/popups/general_information_button.h"
#include "ui_framework/params/general_information_params.h"

namespace zubo {

void GeneralInformationPopupView::Open(const PopupParams& params) {
  const auto& message = params.As<GeneralInformationParams>();
  _popupCloseButton->Host().SetActive(message.IsClosable);
  PopupCloseButton = message.IsClosable ? _popupCloseButton : nullptr;

  _title->SetMarkup(message.Title);
  _titleRibbon->SetActive(!message.Title.empty());
  _description->SetMarkup(message.Description);

  // An empty row is hidden as a whole, so that it takes no part in the column.
  _buttonRow->SetActive(!message.Buttons.empty());
  for (size_t i = 0; i < _buttons.size(); ++i) {
    GeneralInformationButton& button = *_buttons[i];
    // The buttons are reused, so the last message's action has to go before this one's is added;
    // otherwise one click would run both.
    button.Button().Clicked.UnsubscribeAll(this);
    button.Host().SetActive(i < message.Buttons.size());
    // Buttons beyond the message's own are hidden above and have no info to read: with two infos,
    // index 2 stops here.
    if (i >= message.Buttons.size()) continue;

    const GeneralInformationButtonInfo& info = message.Buttons[i];
    button.SetText(info.Text);
    button.SetColor(info.Color);
    if (info.Action) button.Button().Clicked.Subscribe(this, info.Action);
  }
  PopupView::Open(params);
}

// Cleans up first, since the close callback may open the next message at once.
void GeneralInformationPopupView::OnClosed() {
  PopupCloseButton = _popupCloseButton;
  for (const auto& button : _buttons) button->Button().Clicked.UnsubscribeAll(this);
  PopupView::OnClosed();
}

}  // namespace zubo
