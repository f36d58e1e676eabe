// The builders from which every screen is laid out. Each adds a named child and leaves its place to
// the caller: `kit::AddButton(row, "PlayButton", "Menu/Play").Bounds().Place(Anchor::Bottom)`.
//
// The canvas is 1080 high, and from 1440 (4:3) to 2520 (21:9) wide.
#pragma once

#include "engine/ui/ui.h"
#include "ui/kit/push_button.h"
#include "ui/kit/theme.h"

namespace zubo {
class PopupView;
}

namespace zubo::kit {

using ui::Anchor;
using ui::Edge;
using ui::Fit;
using ui::Parent;

// The inactive object of a screen, covering its parent, with the view on it.
Object& AddScreenObject(Parent parent, std::string_view name);
template <class View>
View& AddScreen(Parent parent, std::string_view name) {
  return AddScreenObject(parent, name).Add<View>();
}

// A label that shows a term, and one whose text the view sets.
ui::Label& AddTerm(Parent parent, std::string_view name, std::string_view term,
                   const TextStyle& style = Inked(FontSize::Body));
ui::Label& AddText(Parent parent, std::string_view name,
                   const TextStyle& style = Inked(FontSize::Body));
// An undistorted picture in a square. The sprite may be left empty for the view to set.
ui::Image& AddIcon(Parent parent, std::string_view name, std::string_view sprite, float size);

enum class Plate : uint8_t {
  Frame,    // Wood around paper. Its rim is 64 thick.
  Wood,     // A sign.
  Stone,    // Dark, for light lettering.
  Card,     // Stands out on paper.
  Row,      // One entry of a list.
  White,    // A card to be tinted.
  Inset,    // A hollow in paper, for lists and groups.
  Field,    // A white hollow.
  Pill,     // Dark and round, behind a number.
  Shade,    // Translucent, for text over scenery.
  Plain,    // A flat rounded shape to be tinted.
  Outline,  // The edge of that shape.
};
// A stretchable surface. Give it a size, or put a layout on it.
ui::Image& AddPlate(Parent parent, std::string_view name, Plate plate, Vec2 size = {Fit, Fit});

struct Ribbon {
  ui::Image& Image;
  ui::Label& Title;
};
// An empty term leaves the text to the view, here and below.
Ribbon AddRibbon(Parent parent, std::string_view name, std::string_view term, float width,
                 Hue hue = Hue::Red);

struct PopupFrame {
  ui::Box& Frame;
  // The paper inside the frame, below the title.
  ui::Box& Body;
  kit::Ribbon Ribbon;
};
// Frames the popup and gives it its close button. At most 1340 by 900 fits every screen.
PopupFrame AddPopupFrame(PopupView& popup, std::string_view titleTerm, Vec2 size,
                         Hue hue = Hue::Red);
// The same frame with no close button, also for what is no popup.
PopupFrame AddFrame(Parent parent, std::string_view titleTerm, Vec2 size, Hue hue = Hue::Red);

inline constexpr Vec2 ButtonSize{340, 122};
// An icon, if named, stands before the caption.
PushButton& AddButton(Parent parent, std::string_view name, std::string_view term,
                      Hue hue = Hue::Green, Vec2 size = ButtonSize, std::string_view icon = {});
PushButton& AddRoundButton(Parent parent, std::string_view name, std::string_view icon,
                           Hue hue = Hue::Blue, float diameter = 124);
// With no looks of its own: add them to its `Content`.
PushButton& AddBareButton(Parent parent, std::string_view name, Vec2 size);
// In the top left corner of a panel.
PushButton& AddBackButton(Parent panel);

// Tabs stand in a row on the upper edge of a plate.
ui::Toggle& AddTab(Parent parent, std::string_view name, std::string_view term,
                   Handle<ui::ToggleGroup> group = {}, Vec2 size = {280, 96});
ui::Toggle& AddSwitch(Parent parent, std::string_view name);
ui::Slider& AddSlider(Parent parent, std::string_view name, float width);
// A knob that runs down a groove beside a list; the top is the start of the list.
ui::Slider& AddScrollSlider(Parent parent, float thickness);
ui::TextField& AddTextField(Parent parent, std::string_view name, std::string_view placeholderTerm,
                            float width);

struct ProgressBar {
  ui::Box& Bounds;
  // Set its fill amount.
  ui::Image& Fill;
  ui::Label& Text;
};
ProgressBar AddProgressBar(Parent parent, std::string_view name, Vec2 size, Hue hue = Hue::Green);

struct Badge {
  Object& Root;
  ui::Label& Count;
};
// A red count on the parent's top right corner.
Badge AddBadge(Parent parent, std::string_view name);

struct Amount {
  ui::Box& Bounds;
  ui::Image& Icon;
  ui::Label& Text;
};
// A currency's icon and a number, as wide as they need.
Amount AddAmount(Parent parent, std::string_view name, std::string_view icon,
                 float fontSize = FontSize::Heading);

// What the root and the objects under it draw, in the root's own space, and so the same at every
// scale that the root is tweened to. `alsoShown`, such as a close button that is hidden while its
// popup opens, counts as shown. None when nothing is drawn.
std::optional<Rect> DrawnArea(const Object& root, const Object* alsoShown = nullptr);

// For a screen that draws none of the interface's menu pages (the menu's buttons, which the loading
// bar and the main menu draw): their copies go, and a popup that draws them later reads them again.
void LetMenuPageGo();
// For a screen that covers all the screens before it, once they have faded: every page that it
// does not draw goes, where the page budget would keep those of the screens before, and a popup
// or a screen that draws one later reads it again.
void LetUndrawnPagesGo();
// For a screen that a popup hides for a while: the pages that its images draw go, but for those
// that the popup draws too, and are read again once it shows.
void LetPagesOfGo(const Object& screen);

// Slowly turning beams of light, to put behind a reward.
ui::Image& AddRays(Parent parent, float size, Color color = Palette::Gold);

}  // namespace zubo::kit
