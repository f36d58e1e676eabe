/*
 * Lets the message box set the caption, colour and click action of one of its buttons through
 * handles to the button's label and two images.
 */
#include "ui/popups/general_information_button.h"

#include "engine/ui/ui.h"

namespace zubo {
namespace {

constexpr float BorderShade = 0.7f;

}  // namespace

GeneralInformationButton::GeneralInformationButton(ui::Label& buttonText, ui::Image& fillImage,
                                                   ui::Image& borderImage)
    : _buttonText(buttonText), _fillImage(fillImage), _borderImage(borderImage) {}

const std::string& GeneralInformationButton::Text() const { return _buttonText->Text(); }
void GeneralInformationButton::SetText(std::string_view text) { _buttonText->SetText(text); }
Color GeneralInformationButton::Color() const { return _buttonText->Tint(); }

void GeneralInformationButton::SetColor(engine::Color color) {
  _fillImage->SetTint(color.WithAlpha(1));
  // The rim is the same colour at 0.7, so a channel of 1 becomes 0.7. The alpha is set last, which
  // keeps the rim opaque after the multiplication.
  _borderImage->SetTint((color * BorderShade).WithAlpha(1));
}

// Looked up on the host at each call, so this component has to sit on an object that is itself a
// button.
ui::Button& GeneralInformationButton::Button() const { return Host().Get<ui::Button>(); }

}  // namespace zubo
