#include "service_kit/templates/notice_layout.h"

namespace Game::TollikTemplates::UI {

namespace kit = zubo::kit;
namespace ui = engine::ui;

Notice AddNotice(engine::Object& view, std::string_view titleTerm, std::string_view textTerm,
                 engine::Vec2 size, std::string_view icon, kit::Hue hue) {
  const kit::PopupFrame frame = kit::AddFrame(view, titleTerm, size, hue);
  if (titleTerm.empty()) frame.Ribbon.Image.Host().SetActive(false);
  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 28, 24);
  column.Bounds().Stretch({40, titleTerm.empty() ? 40.0f : 96.0f, 40, 36});
  if (!icon.empty()) kit::AddIcon(column, "Icon", icon, 150);
  ui::Label& text = textTerm.empty() ? kit::AddText(column, "Description")
                                     : kit::AddTerm(column, "Description", textTerm);
  text.Bounds().Stretch();
  ui::StackLayout& buttons = ui::AddRow(column, "Buttons", 40);
  return {frame, buttons, text};
}

}  // namespace Game::TollikTemplates::UI
