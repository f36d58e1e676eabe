/*
 * Lays out the loading screen as a centred column with a clock face and a caption under it. The
 * two hands are children of the face, so they move with it.
 */
#include "service_kit/templates/common/loading_overlay.h"
#include "ui/kit/kit.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

namespace kit = zubo::kit;

LoadingOverlay& LoadingOverlay::Build(engine::Object& parent) {
  auto& view = kit::AddScreen<LoadingOverlay>(parent, ContentType);
  engine::ui::StackLayout& column = engine::ui::AddColumn(view.Host(), "Content", 24);
  column.Bounds().Pin(kit::Anchor::Center);
  engine::ui::Image& clock = kit::AddIcon(column, "Clock", "ui/clock_face", 220);
  kit::AddRays(clock, 560, kit::Palette::Cream.WithAlpha(0.5f)).Host().SetAsFirstSibling();
  // A third of a turn, which is four hours on a dial; the minute hand stays unturned.
  kit::AddIcon(clock, "HourHand", "ui/clock_hour_hand", 220).Host().SetLocalRotation(-120);
  kit::AddIcon(clock, "MinuteHand", "ui/clock_minute_hand", 220);
  kit::AddTerm(column, "Caption", "Overlays/Loading", kit::Outlined(kit::FontSize::Title));
  return view;
}

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
