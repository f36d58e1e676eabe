/*
 * Builds the object trees of the two loading overlays and hands their parts to the managers. Each
 * manager sits on a canvas and its view is a child, so switching the view off leaves the manager
 * itself active.
 */
#include "ui/kit/kit.h"
#include "ui/overlays/in_game_loading_overlay_manager.h"
#include "ui/overlays/lightweight_loading_overlay_manager.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Large enough to cover the widest screen at the clock overlay's smallest scale.
constexpr Vec2 ShadeSize{9000, 4000};

struct ClockHands {
  Object& Hour;
  Object& Minute;
};

// The hands are children of the face, so they move and scale with it. The caller gets their
// objects and may ignore them, as the lightweight overlay does with its still clock.
ClockHands AddClock(Parent parent, float size) {
  ui::Image& face = AddIcon(parent, "Clock", "ui/clock_face", size);
  Object& hour = AddIcon(face, "HourHand", "ui/clock_hour_hand", size).Host();
  // A clockwise turn is negative here, so -120 degrees, at 30 an hour, points to four o'clock.
  hour.SetLocalRotation(-120);
  return {hour, AddIcon(face, "MinuteHand", "ui/clock_minute_hand", size).Host()};
}

}  // namespace

InGameLoadingOverlayManager& InGameLoadingOverlayManager::Build(Object& parent) {
  Object& canvas = AddOverlayCanvas(parent, "InGameLoadingCanvas", CanvasOrder::Loading).Host();
  auto& manager = canvas.Add<InGameLoadingOverlayManager>();
  Object& view = AddScreenObject(canvas, "InGameLoadingOverlay");
  manager.InGameLoadingOverlayView = view;

  ui::Image& shade = ui::AddFill(view, "Shade", Color::Black().WithAlpha(0.6f));
  shade.Bounds().Place(Anchor::Center, {0, 0}, ShadeSize);
  shade.Host().Add<ui::Blocker>();
  AddRays(view, 620, Palette::Cream.WithAlpha(0.5f));
  const ClockHands hands = AddClock(view, 240);
  manager._hourPart = hands.Hour;
  manager._minutePart = hands.Minute;
  return manager;
}

LightweightLoadingOverlayManager& LightweightLoadingOverlayManager::Build(Object& parent) {
  Object& canvas = AddOverlayCanvas(parent, "LightLoadingCanvas", CanvasOrder::Loading).Host();
  auto& manager = canvas.Add<LightweightLoadingOverlayManager>();
  Object& view = AddScreenObject(canvas, "LightweightLoadingOverlay");
  manager.LightweightLoadingOverlayView = view;
  // The group sits on the view itself, so one alpha fades the band, the clock and the text
  // together.
  manager._group = view.Add<ui::Group>();
  view.Add<ui::Blocker>();

  ui::Image& band = ui::AddImage(view, "Band", "ui/band");
  // As wide as the shade, so that its ends stay off the screen. `Open` sets the height it slides
  // from.
  band.Bounds().Place(Anchor::Center, {0, 0}, {ShadeSize.x, 404});
  manager._halfBlacken = band.Host();

  ui::StackLayout& caption = ui::AddRow(view, "Caption", 20);
  caption.Bounds().Place(Anchor::Bottom, {0, 50});
  AddClock(caption, 96);
  AddTerm(caption, "LoadingText", "Overlays/Loading", Outlined(FontSize::Title));
  manager._caption = caption.Host();
  // Hidden until the band has slid into place.
  caption.Host().SetActive(false);
  return manager;
}

}  // namespace zubo
