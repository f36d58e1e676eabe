/*
 * Keeps one record of the window and frame settings, and works out sizes from it on request.
 * Native pixels are the window's units times its density, and the resolution is a share of those.
 * The two setters that can change the resolution compare it before and after, and raise `Resized`
 * only if it differs.
 */
#include "engine/render/screen.h"

#include "engine/core/parse_number.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

constexpr int LongestSide = 8192;
constexpr float UsualDpi = 96;
constexpr float LowestShare = 0.1f;

struct State {
  PixelSize WindowSize = Screen::DefaultSize;
  float Density = 1;
  float Dpi = UsualDpi;
  // Of the native resolution, along each side.
  float Share = 1;
  int FrameRate = Screen::MaxFrameRate;
  bool VerticalSync = true;
  bool MaySleep = true;
  bool ShowsLivePlay = false;
};

State state;
const StaticReset reset(state);

PixelSize Scaled(PixelSize size, float factor) {
  // Never below 1 a side, so that `SetResolution` and `Aspect` can divide by a height.
  return glm::max(PixelSize(glm::round(Vec2(size) * factor)), 1);
}

}  // namespace

std::optional<PixelSize> ParsePixelSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // A side that does not parse becomes 0, which the clamp below moves to 1, so the comparison
  // fails and the size is refused.
  const PixelSize size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                       ParseNumber<int>(text.substr(cross + 1)).value_or(0));
  return glm::clamp(size, 1, LongestSide) == size ? std::optional(size) : std::nullopt;
}

PixelSize Screen::Resolution() { return Scaled(NativeResolution(), state.Share); }

void Screen::SetResolution(PixelSize resolution) {
  const PixelSize before = Resolution();
  // Only the height counts: 540 asked of a native 1080 gives 0.5, whatever the width.
  state.Share = std::clamp(Vec2(resolution).y / Vec2(NativeResolution()).y, LowestShare, 1.0f);
  if (Resolution() != before) Resized.Raise();
}

PixelSize Screen::NativeResolution() { return Scaled(state.WindowSize, state.Density); }
PixelSize Screen::WindowSize() { return state.WindowSize; }
float Screen::Density() { return state.Density; }
float Screen::Dpi() { return state.Dpi; }
void Screen::SetDpi(float dpi) { state.Dpi = dpi; }

void Screen::SetWindow(PixelSize size, float density) {
  const PixelSize before = Resolution();
  state.WindowSize = glm::max(size, 1);
  state.Density = density;
  // Going from 1280x720 at density 2 to 2560x1440 at density 1 raises nothing.
  if (Resolution() != before) Resized.Raise();
}

Vec2 Screen::WindowToScreen(Vec2 point) {
  const Vec2 share = point / Vec2(state.WindowSize);
  // At full resolution and density 1, (320, 180) in a 1280x720 window becomes (320, 540).
  return Vec2(share.x, 1 - share.y) * Size();
}

int Screen::TargetFrameRate() { return state.FrameRate; }

void Screen::SetTargetFrameRate(int framesPerSecond) {
  state.FrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, MaxFrameRate) : MaxFrameRate;
}

bool Screen::VerticalSync() { return state.VerticalSync; }
void Screen::SetVerticalSync(bool isOn) { state.VerticalSync = isOn; }
bool Screen::MaySleep() { return state.MaySleep; }
void Screen::SetMaySleep(bool maySleep) { state.MaySleep = maySleep; }
bool Screen::ShowsLivePlay() { return state.ShowsLivePlay; }
void Screen::SetShowsLivePlay(bool isLive) { state.ShowsLivePlay = isLive; }

}  // namespace engine
