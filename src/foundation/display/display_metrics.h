// The physical size of the area that the game covers, whatever resolution it renders at.
#pragma once

#include "engine/render/screen.h"
#include "foundation/formatting/format_extension.h"

namespace zubo::DisplayMetrics {

// In the display's pixels.
inline float ScreenWidth() { return static_cast<float>(Screen::NativeResolution().x); }
inline float ScreenHeight() { return static_cast<float>(Screen::NativeResolution().y); }
inline float XDPI() { return Screen::Dpi(); }
inline float YDPI() { return Screen::Dpi(); }

// In centimetres.
inline float RealScreenWidth() { return FormatExtension::InchesToCM(ScreenWidth() / XDPI()); }
inline float RealScreenHeight() { return FormatExtension::InchesToCM(ScreenHeight() / YDPI()); }

inline float AspectRatio() { return std::max(ScreenWidth() / ScreenHeight(), Screen::Aspect()); }

}  // namespace zubo::DisplayMetrics
