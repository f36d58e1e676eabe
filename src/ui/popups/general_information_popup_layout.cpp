/*
 * Builds the message box once, with its title ribbon, text and a full row of buttons, and stores
 * the parts in the view. Nothing here depends on a message: the view's Open fills the same parts
 * again for each one.
 */
#include "ui/kit/kit.h"
#include "ui/popups/general_information_button.h"
#include "ui/popups/general_information_popup_view.h"
#include "ui_framework/params/general_information_params.h"

namespace zubo {
namespace {

using namespace kit;

GeneralInformationButton& AddMessageButton(Parent row, size_t index) {
  // Names count from 1, so index 0 gives "Button1".
  PushButton& button = AddBareButton(row, fmt::format("Button{}", index + 1), {310, 118});
  ui::Image& border = ui::AddImage(button.Content, "Border", "ui/button_rim");
  border.Bounds().Stretch();
  ui::Image& fill = ui::AddImage(button.Content, "Fill", "ui/button_face");
  fill.Bounds().Stretch();
  ui::Label& text = AddText(button.Content, "Caption", Outlined(FontSize::Body));
  text.Bounds().Stretch({28, 8, 28, 28});
  return button.Host().Add<GeneralInformationButton>(text, fill, border);
}

}  // namespace

GeneralInformationPopupView& GeneralInformationPopupView::Build(Object& parent) {
  auto& view = AddScreen<GeneralInformationPopupView>(parent, "GeneralInfoPopup");
  const PopupFrame frame = AddPopupFrame(view, "", {1140, 600}, Hue::Blue);
  // Copied after AddPopupFrame has made the frame. Open may empty PopupCloseButton, and this
  // second handle is what brings it back.
  view._popupCloseButton = view.PopupCloseButton;
  view._titleRibbon = frame.Ribbon.Image.Host();
  view._title = frame.Ribbon.Title;

  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 16, 12);
  column.Bounds().Stretch();
  view._description = AddText(column, "Description", Inked(FontSize::Heading));
  view._description->Bounds().Stretch();

  view._buttonRow = ui::AddRow(column, "Buttons", 16).Host();
  // Makes as many buttons as a message may have. Open only shows or hides them.
  for (size_t i = 0; i < GeneralInformationParams::MaxButtons; ++i) {
    view._buttons.emplace_back(AddMessageButton(view._buttonRow, i));
  }
  return view;
}

}  // namespace zubo
