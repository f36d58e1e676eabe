// What the tutorial facade needs of the overlay that shows the tutorials: their list with the
// progress of each, and the steps by which a frame is shown and taken down again.
#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace zubo::Guidemark {

// One step of a tutorial: what it lifts above the darkening, and what it says.
struct TutorialFrameData {
  // Below the scene's roots, such as "MainMenuPanel/Backdrop/CampaignButton"; or set directly.
  std::string TargetPath;
  Handle<Object> Target;
  // The darkening, the lifted target and its outline.
  bool HighlightsTarget = true;
  bool DarkensScreen = true;
  // The target's button moves the tutorial on when it is clicked.
  bool DetectsClicks = true;
  // Drawn above the darkening, rather than just left uncovered by it.
  bool TargetOnTop = true;
  // The objects that take taps besides the target.
  bool UsesExceptions = false;
  std::vector<Handle<Object>> Exceptions;
  bool ShowsText = true;
  bool ShowsArrow = true;
  // A tap anywhere finishes the fly-in and the typing at once.
  bool AllowsSkippingEffects = true;
  // Seconds of real time until the next frame; 0 for none.
  float Timer = 0;
  // A sound group, played as the frame appears.
  std::string Sound;
};

struct TutorialRecord {
  std::string Name;
  std::vector<TutorialFrameData> Frames;
  // All its parts are configured.
  bool IsReady = true;
  bool IsComplete = false;
  bool IsInProgress = false;
  int LastFrameId = 0;
};

class TutorialOverlayBase : public Component {
 public:
  // The scene's events object: bound to the tutorial controller.
  Event<> TutorialStartEvent;
  Event<> TutorialEndEvent;
  Event<> FrameEnterEvent;

  std::vector<TutorialRecord> Tutorials;
  // The finishing of the running frame's fly-in, fade and typing at once.
  bool SkipsEffects = false;

  // Its canvas is attached, and its current tutorial and frame are known.
  virtual bool IsValid() const = 0;
  // Its data refresh, progress display, drawing order, darkening, target, icon, text, outline,
  // arrow and sound, for the current tutorial and frame.
  virtual void RefreshSequence() = 0;
  // Takes the outline, drawing order, click listener and arrow off the previous target.
  virtual void CleanUpSequence() = 0;
  // Takes every part down, with no tutorial playing.
  virtual void ConfigureIdle() = 0;
  virtual void RefreshData() = 0;
  virtual void ConfigureTimer() = 0;
  virtual void StopTimedRoutines() = 0;
  // Printed only while the facade's logs are enabled.
  void DebugLog(std::string_view line) const;
};

}  // namespace zubo::Guidemark
