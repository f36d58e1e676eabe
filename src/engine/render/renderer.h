// Draws the cameras to the window, or to a picture when there is none.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;
class Texture;
struct DrawList;

struct RenderStats {
  int DrawCalls = 0;
  int Triangles = 0;
  // How many times over the screen was filled, which is what drawing in software costs.
  float Overdraw = 0;
};

// With no window, the first picture that is asked for makes a graphics context that needs no
// display. That throws if the machine has no driver at all.
class Renderer {
 public:
  // Lets `Camera::Render` work with no window, until the engine is reset. A run that takes
  // screenshots calls it first, so that blurred backgrounds are in them.
  static void UseOffscreen();

  // Draws a frame. With no window it goes to a buffer that nobody sees, and the call waits for it.
  // With `skipsSame`, a frame that would show what the last one so drawn showed is not drawn, and
  // the call says so by returning false.
  static bool DrawFrame(bool skipsSame = false);
  // Draws a frame at the screen's resolution.
  static Bitmap Capture();
  static bool SaveScreenshot(const std::filesystem::path& file);

  // Of the last frame that was drawn.
  static RenderStats Stats();

  // Draws shapes into a target, cleared first, and surveys what it then holds (`Texture::Survey`):
  // for a picture made once and drawn in many frames. It waits for the driver. The target may be
  // smaller than the list's picture, and then holds the part of it whose bottom left is `corner`.
  static void DrawShapesInto(Texture& target, const DrawList& shapes, PixelSize corner = {0, 0});

  // For a screen that has just opened over all that came before: every page that the next frame
  // drawn does not draw goes, as if each had been let go (`Texture::LetGo`).
  static void LetPagesGo();
  // As `LetPagesGo`, for a screen that shows for the first time over all that came before: the
  // next frame drawn draws it, and what that frame does not draw small leaves the sheet of
  // miniatures too (`Miniatures::LetScreenGo`).
  static void LetScreenGo();
  // For a screen that the next frames hide, as the blurred snapshot behind a popup hides a race:
  // what it drew small keeps its miniature only while a later frame draws it small too
  // (`Miniatures::LetGo`), so a sheet made for what covers it is not grown around the rest.
  static void LetMiniaturesGo();
  // Whether the page is drawn small from a sheet of miniatures now.
  static bool HasMiniature(const Texture& page);
  // The pages that the driver holds copies of and that the last `frames` frames drew, for a
  // screen that is covered, whose pages then go, and that will show again.
  static std::vector<HeldPage> HeldPages(int frames);
  // Of those that are still there and have no copy, decodes each on a thread of its own and makes
  // its copy again, one a frame: for a screen about to show again under a cover that hides it for
  // a few frames, so that its first picture does not read them.
  static void MakeAhead(std::span<const HeldPage> pages);

 private:
  friend class Camera;

  static void DrawInto(Texture& target, const Camera& camera);
};

}  // namespace engine
