// The only way the game drives the tutorial overlay, and the only holder of tutorial progress:
// which tutorial plays and on which frame, and what has been completed or begun.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app_services/tutorials/tutorial_overlay_base.h"

namespace zubo::Guidemark {

class Tutorial {
 public:
  // At the end of a successful start, and during a stop, before the ids are cleared.
  static inline Event<int> TutorialStarted;
  static inline Event<int> TutorialStopped;

  // Finds the overlay of the scene again, as a new overlay does when it is created.
  static void Init();
  static void Start(int tutorialId, bool continueFromLastFrame = false);
  // With `saveProgress` the running tutorial is marked complete.
  static void Stop(bool saveProgress);
  static void SkipAppearanceEffects();
  // None when there is no overlay or no tutorial of that id.
  static std::optional<std::string> GetTutorialName(uint8_t tutorialId);

  static bool IsPlaying();
  // The running tutorial; 0 when none runs.
  static int Id();
  static int Progress();
  // Null until an overlay exists.
  static TutorialOverlayBase* Overlay();
};

class TutorialFrame {
 public:
  // The 0-based index of the running tutorial's frame; 0 when none runs.
  static int Id();
  static void Next();
  // The caller passes an existing frame index.
  static void Goto(int targetFrameId);
  static void Prev();
};

class TutorialData {
 public:
  static inline bool SaveProgress = true;
  // The overlay's debug lines are printed only when this holds.
  static inline bool EnableLogs = false;
  static inline bool TrackTutorialsCompleted = true;
  static inline bool TrackTutorialsInProgress = true;
  static inline bool TrackLastFrameId = true;
  static inline int TutorialsCompleted = 0;
  static inline int TutorialsInProgress = 0;

  static std::string InProgressKey(int index);
  static std::string LastFrameKey(int index);
  static std::string IsCompleteKey(int index);
  static constexpr std::string_view TutorialsCompletedKey = "data_tutorialsCompleted";
  static constexpr std::string_view TutorialsInProgressKey = "data_tutorialsInProgress";

  // Completion comes from the account; the rest from the preferences.
  static void AssignData();
  // Stores the progress, and reports to the game server each completion that the account lacks.
  static void UpdateStoredProgress();
  // Forgets all local progress, and reloads it from the account.
  static void Reset();
};

}  // namespace zubo::Guidemark
