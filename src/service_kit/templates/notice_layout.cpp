/*
 * Builds the shared body of the template screens and the button that goes with it. AddNotice hands
 * back references to the parts it made, so that a screen can add buttons or change the text
 * afterwards.
 */
#include "service_kit/templates/notice_layout.h"

namespace Game::TollikTemplates::UI {

namespace kit = zubo::kit;
namespace ui = engine::ui;

Notice AddNotice(engine::Object& view, std::string_view titleTerm, std::string_view textTerm,
                 engine::Vec2 size, std::string_view icon, kit::Hue hue) {
  const kit::PopupFrame frame = kit::AddFrame(view, titleTerm, size, hue);
  if (titleTerm.empty()) frame.Ribbon.Image.Host().SetActive(false);
  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 28, 24);
  // With a title the content starts 96 down, to clear the ribbon; without one 40 is enough.
  column.Bounds().Stretch({40, titleTerm.empty() ? 40.0f : 96.0f, 40, 36});
  if (!icon.empty()) kit::AddIcon(column, "Icon", icon, 150);
  ui::Label& text = textTerm.empty() ? kit::AddText(column, "Description")
                                     : kit::AddTerm(column, "Description", textTerm);
  text.Bounds().Stretch();
  ui::StackLayout& buttons = ui::AddRow(column, "Buttons", 40);
  return {frame, column, buttons, text};
}

Common::Scripts::Views::TolButton& AddTolButton(ui::Parent parent, std::string_view name,
                                                std::string_view term, kit::Hue hue,
                                                engine::Vec2 size) {
  // The face's rims are drawn for a button of this height.
  constexpr float naturalHeight = 118;
  auto& button = ui::Add<Common::Scripts::Views::TolButton>(parent, name);
  button.Bounds().SetSize(size);
  ui::Image& face = ui::AddImage(button, "Face", kit::SpriteOf("button", hue));
  face.Bounds().Stretch();
  // The rims shrink with the button but grow by 1.3 at most: a height of 59 gives 0.5, and 236
  // gives 1.3 and not 2.
  face.BorderScale = std::min(size.y / naturalHeight, 1.3f);
  kit::AddTerm(button, "Caption", term, kit::Outlined(size.y * 0.41f))
      .Bounds()
      .Stretch({size.y * 0.22f, 0, size.y * 0.22f, 20});
  return button;
}

}  // namespace Game::TollikTemplates::UI
