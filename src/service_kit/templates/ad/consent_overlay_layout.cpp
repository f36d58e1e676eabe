/*
 * Builds the consent screen: a dark shade over the whole parent, a framed popup, and a column with
 * the text and the OK button.
 */
#include "service_kit/templates/ad/consent_overlay.h"
#include "ui/kit/kit.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays {

namespace kit = zubo::kit;

ConsentOverlay& ConsentOverlay::Build(Object& parent) {
  auto& view = kit::AddScreen<ConsentOverlay>(parent, "ConsentOverlay");
  engine::ui::AddFill(view.Host(), "Shade", Color(0.02f, 0.08f, 0.06f, 0.75f)).Bounds().Stretch();
  const kit::PopupFrame frame = kit::AddFrame(view.Host(), "", {1240, 700}, kit::Hue::Blue);
  // The notice has no title of its own: its first line says what it is about.
  frame.Ribbon.Image.Host().SetActive(false);

  engine::ui::StackLayout& column = engine::ui::AddColumn(frame.Body, "Content", 28, 24);
  column.Bounds().Stretch({40, 40, 40, 36});
  // Created without its text, which `OnEnable` writes as markup with the platform's link.
  engine::ui::Label& text = kit::AddText(column, "Description", kit::Inked(kit::FontSize::Heading));
  text.Bounds().Stretch();
  // Must be set before the view is enabled, since `OnEnable` uses the handle unchecked.
  view._linkText = text;
  kit::PushButton& ok = kit::AddButton(column, "OkButton", "Entrance/Okay");
  // Subscribed once for each built view, so enabling it again adds no second handler.
  ok.Clicked.Subscribe(&view, &ConsentOverlay::OnOkButtonClicked);
  return view;
}

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Overlays
