/*
 * Builds the kit's labels, pictures, plates, frames and counters, the larger ones out of the
 * smaller, with most measures derived from a given height or letter size. What is added later lies
 * over what came before, so the order of calls within a builder matters. The rest measures the
 * area that a tree of objects draws, and lets texture pages go when a screen no longer needs them.
 */
#include "ui/kit/kit.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "ui_framework/navigation/popup_view.h"
#include "ui_framework/widgets/custom_audio_player.h"

namespace zubo::kit {
namespace {

constexpr float RibbonHeight = 146;
constexpr ui::Insets FrameRim{72, 96, 72, 80};
constexpr float RayTurnSeconds = 24;
// The leaves reach 80 beyond the frame's side, and the narrowest canvas is 1440 wide: a wider frame
// tucks them in, so that they are not cut off on a 4:3 screen.
constexpr float WidestFrameForLeaves = 1280;

void AddLeaves(ui::Box& frame, Vec2 corner, Vec2 position, Vec2 scale) {
  ui::Image& leaves = ui::AddImage(frame, "Leaves", "ui/leaves");
  // With the sprite's own pivot, `position` places that point of the leaves, and a negative scale
  // turns them about it.
  leaves.Bounds().Pin(corner, position).SetPivot(leaves.GetSprite().Pivot());
  leaves.Host().SetLocalScale(scale);
}

class Spinner : public Component {
  // The angle comes from the clock, not from the last frame: 6 seconds give a quarter turn. Rays
  // that were hidden reappear where they would have been.
  void OnFrame() override { Host().SetLocalRotation(-360 * Time::RealSeconds() / RayTurnSeconds); }
};

}  // namespace

Object& AddScreenObject(Parent parent, std::string_view name) {
  Object& screen = ui::AddBox(parent, name).Stretch().Host();
  // Switched off before `AddScreen` adds the view, so the view joins an object that is already
  // inactive.
  screen.SetActive(false);
  return screen;
}

ui::Label& AddTerm(Parent parent, std::string_view name, std::string_view term,
                   const TextStyle& style) {
  ui::Label& label = AddText(parent, name, style);
  if (!term.empty()) label.SetTerm(term);
  return label;
}

ui::Label& AddText(Parent parent, std::string_view name, const TextStyle& style) {
  return ui::AddLabel(parent, name, style);
}

ui::Image& AddIcon(Parent parent, std::string_view name, std::string_view sprite, float size) {
  auto& icon = ui::Add<ui::Image>(parent, name);
  if (!sprite.empty()) icon.SetSprite(sprite);
  icon.KeepsAspect = true;
  icon.Bounds().SetSize({size, size});
  return icon;
}

ui::Image& AddPlate(Parent parent, std::string_view name, Plate plate, Vec2 size) {
  ui::Image& image = ui::AddImage(parent, name, SpriteOf("plate", plate));
  image.Bounds().SetSize(size);
  return image;
}

Ribbon AddRibbon(Parent parent, std::string_view name, std::string_view term, float width,
                 Hue hue) {
  ui::Image& image = ui::AddImage(parent, name, SpriteOf("ribbon", hue));
  image.Bounds().SetSize({width, RibbonHeight});
  ui::Label& title = AddTerm(image, "Title", term, Outlined(FontSize::Title));
  title.Bounds().Stretch({96, 14, 96, 48});
  return {image, title};
}

PopupFrame AddFrame(Parent parent, std::string_view titleTerm, Vec2 size, Hue hue) {
  ui::Box& frame = ui::AddBox(parent, "Frame").Place(Anchor::Center, {0, -24}, size);
  // Zero up to a width of 1280. At 1340 it is 30, which moves the leaves inward from 64 to 94 on
  // the left and from -70 to -100 on the right.
  const float tuck = std::max(0.0f, (size.x - WidestFrameForLeaves) / 2);
  AddLeaves(frame, Anchor::TopLeft, {64 + tuck, -58}, {0.9f, 0.9f});
  AddLeaves(frame, Anchor::BottomRight, {-70 - tuck, 66}, {-0.85f, -0.85f});
  // Added after the leaves so that it covers their inner parts, and before the ribbon, which lies
  // over its upper edge.
  AddPlate(frame, "Plate", Plate::Frame).Bounds().Stretch();
  ui::Box& body = ui::AddBox(frame, "Body").Stretch(FrameRim);
  // Narrower than the frame by 230 within limits: a frame of 600 gets 460, one of 900 gets 670 and
  // one of 1340 gets 820.
  const float ribbonWidth = std::clamp(size.x - 230, 460.0f, 820.0f);
  const Ribbon ribbon = AddRibbon(frame, "Ribbon", titleTerm, ribbonWidth, hue);
  ribbon.Image.Bounds().Pin(Anchor::Top, {0, -26});
  return {frame, body, ribbon};
}

PopupFrame AddPopupFrame(PopupView& popup, std::string_view titleTerm, Vec2 size, Hue hue) {
  const PopupFrame frame = AddFrame(popup, titleTerm, size, hue);
  PushButton& close = AddRoundButton(frame.Frame, "CloseButton", "ui/symbol_close", Hue::Red, 112);
  close.Bounds().Pin(Anchor::TopRight, {-42, -44});
  // The popup sounds its closing itself.
  close.Host().Add<CustomAudioPlayer>();
  popup.PopupCloseButton = close;
  return frame;
}

ProgressBar AddProgressBar(Parent parent, std::string_view name, Vec2 size, Hue hue) {
  ui::Image& track = AddPlate(parent, name, Plate::Pill, size);
  // Scales the borders with the height, so that the rounded ends keep their shape at any size.
  track.BorderScale = size.y / track.GetSprite().Size().y;
  ui::Image& fill = ui::AddImage(track, "Fill", SpriteOf("fill", hue));
  const float rim = size.y * 0.13f;
  fill.Bounds().Stretch(rim);
  // The fill is lower than the track by a rim on both sides. At a height of 64 the rim is 8.3 and
  // the fill 47.4, and its borders are scaled to that.
  fill.BorderScale = (size.y - 2 * rim) / fill.GetSprite().Size().y;
  ui::Label& text = AddText(track, "Text", Outlined(size.y * 0.68f));
  text.Bounds().Stretch({rim, 0});
  return {track.Bounds(), fill, text};
}

Badge AddBadge(Parent parent, std::string_view name) {
  ui::StackLayout& row = ui::AddRow(parent, name, 0, {18, 0});
  // As wide as the count needs but at least 58, its height, so a single digit gets a badge as wide
  // as it is high. It takes no part in the parent's layout.
  row.Bounds().Pin(Anchor::TopRight, {-16, -14}, {Fit, 58}).SetMinSize({58, 58}).SetIgnoresLayout();
  // Left out of the row's layout, so it covers the row while the count alone decides the width.
  ui::AddImage(row, "Plate", "ui/badge").Bounds().Stretch().SetIgnoresLayout();
  return {row.Host(), AddText(row, "Count", Outlined(FontSize::Small))};
}

Amount AddAmount(Parent parent, std::string_view name, std::string_view icon, float fontSize) {
  ui::StackLayout& row = ui::AddRow(parent, name, fontSize * 0.16f);
  // Braces evaluate their parts from left to right, so the icon is added first and stands before
  // the text.
  return {row.Bounds(), AddIcon(row, "Icon", icon, fontSize * 1.3f),
          AddText(row, "Text", Outlined(fontSize))};
}

namespace {

// Walks the tree and widens `area` by each visible graphic, leaving it empty if there is none.
void AddDrawnArea(const Object& object, const Object* alsoShown, const Affine& toRoot,
                  std::optional<Rect>& area) {
  // An inactive object hides everything under it. The exception is for `alsoShown` itself: it is
  // not reached if an object above it is inactive.
  if (!object.IsActiveSelf() && &object != alsoShown) return;
  const auto* graphic = object.Find<ui::Graphic>();
  // A disabled or fully transparent graphic adds nothing itself, but its children are still
  // visited.
  if (graphic && graphic->IsEnabled() && graphic->Alpha() > 0) {
    if (const auto* box = object.Find<ui::Box>()) {
      // Goes through world space and back into the root's. With the root at half scale, a box 200
      // wide is 100 in the world and 200 again here. A rotated box counts as the upright rectangle
      // around it.
      const Rect drawn = toRoot.Bounds(object.WorldTransform().Bounds(box->Area()));
      area = area ? area->Union(drawn) : drawn;
    }
  }
  for (const Object* child : object.Children()) AddDrawnArea(*child, alsoShown, toRoot, area);
}

}  // namespace

std::optional<Rect> DrawnArea(const Object& root, const Object* alsoShown) {
  std::optional<Rect> area;
  AddDrawnArea(root, alsoShown, root.WorldTransform().Inverse(), area);
  return area;
}

ui::Image& AddRays(Parent parent, float size, Color color) {
  ui::Image& rays = AddIcon(parent, "Rays", "ui/rays", size);
  rays.SetTint(color);
  // Keeps the beams from pushing their neighbours aside when the parent has a layout.
  rays.Bounds().SetIgnoresLayout();
  rays.Host().Add<Spinner>();
  return rays;
}

void LetMenuPageGo() {
  // The faces of the pause popup's buttons are on a page apart from the rest.
  for (const char* piece : {"ui/button_blue", "ui/button_green"}) {
    // A page goes as a whole, so one sprite from each is enough. A sprite with no page is passed
    // over.
    if (const engine::TexturePtr page = Sprite::Named(piece).Page()) page->LetGo();
  }
}

void LetUndrawnPagesGo() { engine::Renderer::LetPagesGo(); }

void LetPagesOfGo(const Object& screen) {
  for (const ui::Image* image : screen.FindAllInChildren<ui::Image>(Search::All)) {
    // Images may share a page, in which case it is told to go more than once.
    if (const engine::TexturePtr& page = image->GetSprite().Page()) page->LetGo();
  }
}

}  // namespace zubo::kit
