// The size of what is drawn. Three units are kept apart: the window's (in which the system
// reports the mouse), the display's pixels, and screen pixels, which are what the game renders
// and are fewer than the display's when the resolution is lowered. The origin is bottom left.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// From "1280x720". None for anything else, and for a size that no screen has.
std::optional<PixelSize> ParsePixelSize(std::string_view text);

class Screen {
 public:
  static constexpr PixelSize DefaultSize{1280, 720};
  static constexpr int MaxFrameRate = 60;

  // After a change of the window or of the resolution.
  static inline Event<> Resized;
  // After each new picture has gone to the window.
  static inline Event<> PictureShown;

  static PixelSize Resolution();
  static int Width() { return Resolution().x; }
  static int Height() { return Resolution().y; }
  static Vec2 Size() { return Resolution(); }
  static float Aspect() { return Size().x / Size().y; }
  // Renders at that share of the native height, which is kept when the window is resized. The
  // width follows the window's shape.
  static void SetResolution(PixelSize resolution);

  static PixelSize NativeResolution();
  static PixelSize WindowSize();
  // Display pixels for each window unit.
  static float Density();
  static float Dpi();
  // Called by the window, and by whatever stands in for it when there is no display.
  static void SetWindow(PixelSize size, float density = 1);
  static void SetDpi(float dpi);
  // From window units, which count from the top left, to screen pixels.
  static Vec2 WindowToScreen(Vec2 point);

  static int TargetFrameRate();
  // Never above `MaxFrameRate`, which zero or less asks for.
  static void SetTargetFrameRate(int framesPerSecond);
  static bool VerticalSync();
  static void SetVerticalSync(bool isOn);
  static bool MaySleep();
  static void SetMaySleep(bool maySleep);
  // Whether what is shown is play that moves without the player, as a race does, and so is drawn
  // at the full rate however long nobody touches it. The game says so while it runs; off, an
  // untouched screen is drawn ever more slowly.
  static bool ShowsLivePlay();
  static void SetShowsLivePlay(bool isLive);
};

}  // namespace engine
