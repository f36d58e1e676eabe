/*
 * Builds the rename popup with a mascot on the left and the name controls in a column on the
 * right. It fills the field and warning handles that Open uses at once, so the view has to be
 * built before it is opened.
 */
#include "ui/kit/kit.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/popups/settings/rename_character_popup_view.h"

namespace zubo {

using namespace kit;

RenameCharacterPopupView& RenameCharacterPopupView::Build(Object& parent) {
  // Twice the twelve characters that NameRules::Check accepts, so a name that is too long can be
  // typed and is then answered with a warning.
  constexpr int LongestInput = 24;
  auto& view = AddScreen<RenameCharacterPopupView>(parent, "RenameCharacterPopup");
  const PopupFrame frame = AddPopupFrame(view, "Rename/Title", {1280, 720}, Hue::Green);
  ui::Image& picture = AddPlate(frame.Body, "Picture", Plate::Inset);
  picture.Bounds().Dock(Edge::Left, 440, {10, 16, 0, 8});
  AddMascotStand(picture.Host(), ContentType::RenameCharacterPopup, {.ZuboScale = 0.88f})
      .Pin(Anchor::Bottom, {6, 40});

  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 14);
  column.Bounds().Stretch({470, 10, 6, 4});
  AddTerm(column, "Description", "Rename/Description").Bounds().SetSize({620, 130});
  ui::StackLayout& row = ui::AddRow(column, "Input", 14);
  view._inputField = AddTextField(row, "NameField", "Rename/Placeholder", 500);
  view._inputField->MaxLength = LongestInput;
  // Submitting the field and pressing the button below share one handler, and so the same checks.
  view._inputField->Submitted.Subscribe(&view, &RenameCharacterPopupView::OnAcceptButtonClick);
  AddRoundButton(row, "RandomButton", "menu/symbol_dice", Hue::Blue, 112)
      .Clicked.Subscribe(&view, &RenameCharacterPopupView::OnRandomButtonClick);

  // The box keeps its 90 units while the view hides just the text inside, so the button below
  // doesn't jump when a warning appears.
  ui::Box& warningPlace = ui::AddBox(column, "WarningPlace").SetSize({630, 90});
  view._warningText = AddText(warningPlace, "Warning", Inked(FontSize::Small, Palette::Red));
  view._warningText->Bounds().Stretch();
  AddButton(column, "AcceptButton", "Rename/Accept")
      .Clicked.Subscribe(&view, &RenameCharacterPopupView::OnAcceptButtonClick);
  return view;
}

}  // namespace zubo
