/*
 * Runs one tutorial at a time on state shared by the whole file: the overlay, the tutorial's id
 * and its frame. Tutorial::Init has to find an overlay before Start can work. Starting, stopping
 * and moving between frames change that state first, then make the overlay rebuild or clear what
 * it shows, and raise events near the end. Progress is kept in the overlay's records, from which
 * TutorialData writes the preferences and reports completions to the game server.
 */
#include "app_services/tutorials/tutorial.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/preferences.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo::Guidemark {
namespace {

struct State {
  bool IsPlaying = false;
  int Id = 0;
  int Progress = 0;
  int FrameId = 0;
  Handle<TutorialOverlayBase> Overlay;
};
State state;
const StaticReset resetState(state);
// These values repeat the initial ones in the header, so a changed default must be changed in both
// places.
const StaticReset resetSettings([] {
  TutorialData::SaveProgress = true;
  TutorialData::EnableLogs = false;
  TutorialData::TrackTutorialsCompleted = true;
  TutorialData::TrackTutorialsInProgress = true;
  TutorialData::TrackLastFrameId = true;
  TutorialData::TutorialsCompleted = 0;
  TutorialData::TutorialsInProgress = 0;
});

const QenLog log{"Tutorial", DebugLevels::Info};

void Debug(std::string_view line) {
  if (state.Overlay) state.Overlay->DebugLog(line);
}

bool AccountHolds(int index) {
  return std::ranges::count(Client::AccountInfo.CompletedTutorials, index) > 0;
}

// Needs a living overlay and the id set by Start; the callers check the overlay first. `at` throws
// if the list no longer has that id.
TutorialRecord& Running() { return state.Overlay->Tutorials.at(state.Id); }

enum class Step : uint8_t { Next, Goto, Prev };

// Does the work shared by Next, Goto and Prev, which have already checked that the new frame
// exists. `targetFrameId` is read for Goto alone.
void MoveFrame(Step step, int targetFrameId) {
  TutorialOverlayBase& overlay = *state.Overlay;
  overlay.SkipsEffects = false;
  // Cleans up while the frame id still names the old frame; the refresh below needs the new one.
  overlay.CleanUpSequence();
  if (step == Step::Next) ++state.FrameId;
  if (step == Step::Prev) --state.FrameId;
  if (step == Step::Goto) state.FrameId = targetFrameId;
  overlay.RefreshSequence();
  if (step == Step::Goto) {
    Debug(fmt::format("Frame of ID {} is now being played", state.FrameId));
  } else {
    overlay.SkipsEffects = false;
  }
  if (TutorialData::SaveProgress) {
    // Stored at each move, so that a later start can continue from here even if this run is never
    // stopped.
    Running().LastFrameId = state.FrameId;
    TutorialData::UpdateStoredProgress();
  }
  overlay.ConfigureTimer();
  // Raised last, so handlers find the new frame id set and the sequence refreshed.
  overlay.FrameEnterEvent.Raise();
}

}  // namespace

void TutorialOverlayBase::DebugLog(std::string_view line) const {
  if (TutorialData::EnableLogs) log.Debug(line, "Guide Mark");
}

bool Tutorial::IsPlaying() { return state.IsPlaying; }
int Tutorial::Id() { return state.Id; }
int Tutorial::Progress() { return state.Progress; }
TutorialOverlayBase* Tutorial::Overlay() { return state.Overlay ? state.Overlay.Get() : nullptr; }

void Tutorial::Init() {
  TutorialOverlayBase* overlay = Object::FindInScene<TutorialOverlayBase>();
  // With no overlay in the scene the handle is emptied, and later commands then return early.
  state.Overlay = overlay ? Handle<TutorialOverlayBase>(*overlay) : Handle<TutorialOverlayBase>{};
}

void Tutorial::Start(int tutorialId, bool continueFromLastFrame) {
  if (!state.Overlay || !state.Overlay->IsValid()) {
    // Like the overlay's own lines, printed only while the logs are enabled.
    if (TutorialData::EnableLogs) {
      log.Debug(
          "UI Canvas is not attached in the 'Guide Mark Script' component. Attach it and try again",
          "Guide Mark");
    }
    return;
  }
  TutorialOverlayBase& overlay = *state.Overlay;
  // A running tutorial is not replaced; it has to be stopped before another can start.
  if (state.IsPlaying) return Debug("Tutorial has already started");
  if (tutorialId < 0 || tutorialId >= static_cast<int>(overlay.Tutorials.size())) {
    return Debug(fmt::format("Tutorial of ID {} does not exist", tutorialId));
  }
  TutorialRecord& record = overlay.Tutorials[tutorialId];
  if (!record.IsReady) {
    Log::Warning("Guide Mark: It seems that something is missing for the tutorial of ID {}",
                 tutorialId);
    return;
  }
  state.IsPlaying = true;
  overlay.SkipsEffects = false;
  state.Id = tutorialId;
  const bool resumes = TutorialData::SaveProgress && continueFromLastFrame;
  // The stored frame may lie beyond a list that has since become shorter: 7 with five frames
  // resumes at 4. The inner max keeps the upper bound at 0 for an empty list, since clamp is
  // undefined when the upper bound is below the lower.
  state.FrameId = resumes ? std::clamp(record.LastFrameId, 0,
                                       std::max(0, static_cast<int>(record.Frames.size()) - 1))
                          : 0;
  overlay.RefreshSequence();
  Debug(fmt::format("Starting the tutorial of ID {}", tutorialId));
  if (TutorialData::SaveProgress) {
    // A replay clears the local mark only. The account keeps its completion, from which AssignData
    // can set the mark again.
    record.IsComplete = false;
    record.IsInProgress = true;
    record.LastFrameId = 0;
    TutorialData::UpdateStoredProgress();
  }
  overlay.ConfigureTimer();
  overlay.TutorialStartEvent.Raise();
  TutorialStarted.Raise(state.Id);
}

void Tutorial::Stop(bool saveProgress) {
  if (!state.IsPlaying) return Debug("Ignoring the command because no tutorial is playing");
  // Cleared first, so that a handler that calls Stop again during this stop returns at the check
  // above.
  state.IsPlaying = false;
  if (!state.Overlay) {
    // With the overlay gone there are no records to mark, so nothing is saved and no event is
    // raised, even with `saveProgress`.
    state = State{};
    return;
  }
  TutorialOverlayBase& overlay = *state.Overlay;
  overlay.CleanUpSequence();
  overlay.ConfigureIdle();
  // Without `saveProgress` the record is left alone and keeps its in-progress mark and stored
  // frame, so the tutorial can be continued later.
  if (saveProgress) {
    Debug(fmt::format("Tutorial id {} marked as completed In Save Progress", state.Id));
    TutorialRecord& record = Running();
    record.IsComplete = true;
    record.IsInProgress = false;
    record.LastFrameId = state.FrameId;
    TutorialData::UpdateStoredProgress();
  }
  overlay.StopTimedRoutines();
  overlay.RefreshData();
  overlay.TutorialEndEvent.Raise();
  TutorialStopped.Raise(state.Id);
  state.FrameId = 0;
  state.Id = 0;
  state.Progress = 0;
  overlay.SkipsEffects = false;
  Debug("Tutorial has been stopped");
}

void Tutorial::SkipAppearanceEffects() {
  if (state.Overlay) state.Overlay->SkipsEffects = true;
}

std::optional<std::string> Tutorial::GetTutorialName(uint8_t tutorialId) {
  if (!state.Overlay || tutorialId >= state.Overlay->Tutorials.size()) return std::nullopt;
  return state.Overlay->Tutorials[tutorialId].Name;
}

int TutorialFrame::Id() { return state.FrameId; }

void TutorialFrame::Next() {
  if (!state.IsPlaying || !state.Overlay) {
    return Debug(
        "Tutorial must be started in order to go to the next frame. Fix by calling "
        "'tutorial.Start(tutorial_id)'");
  }
  // With three frames, frame 1 moves on to 2, while at frame 2 the test is 3 <= 3 and the tutorial
  // ends as complete.
  if (static_cast<int>(Running().Frames.size()) <= state.FrameId + 1) {
    Debug("Reached the last frame. Stopping tutorial...");
    // Stop resets the id to 0, so it is kept here to find the record afterwards.
    const int finished = state.Id;
    Tutorial::Stop(true);
    // Stop has just stored the last frame's index; back at 0, a later continued start begins at
    // the first frame. The overlay is checked again because the handlers that Stop runs may have
    // removed it.
    if (TutorialData::SaveProgress && state.Overlay) {
      state.Overlay->Tutorials.at(finished).LastFrameId = 0;
      TutorialData::UpdateStoredProgress();
    }
    return;
  }
  MoveFrame(Step::Next, 0);
}

void TutorialFrame::Goto(int targetFrameId) {
  if (!state.IsPlaying || !state.Overlay) {
    return Debug(
        "Tutorial must be started in order to jump to a specific frame. Fix by calling "
        "'tutorial.Start(tutorial_id)'");
  }
  // A frame that the tutorial lacks would leave the overlay with nothing to show.
  if (targetFrameId < 0 || targetFrameId >= static_cast<int>(Running().Frames.size())) {
    return Debug(fmt::format("Tutorial {} has no frame {}", state.Id, targetFrameId));
  }
  MoveFrame(Step::Goto, targetFrameId);
}

void TutorialFrame::Prev() {
  if (!state.IsPlaying || !state.Overlay) {
    return Debug(
        "Tutorial must be started in order to go to the previous frame. Fix by calling "
        "'tutorial.Start(tutorial_id)'");
  }
  // Frame 0 has no predecessor, and going back would make the index -1.
  if (state.FrameId == 0) {
    return Debug("Ignoring the command to prevent the 'out of range' error...");
  }
  MoveFrame(Step::Prev, 0);
}

// The keys hold the tutorial's position in the overlay's list, so reordering that list would
// attach stored progress to other tutorials.
std::string TutorialData::InProgressKey(int index) {
  return fmt::format("tutorial_inProgress_{}", index);
}
std::string TutorialData::LastFrameKey(int index) {
  return fmt::format("tutorial_lastFrame_{}", index);
}
std::string TutorialData::IsCompleteKey(int index) {
  return fmt::format("tutorial_isComplete_{}", index);
}

void TutorialData::AssignData() {
  if (!state.Overlay || state.Overlay->Tutorials.empty()) return;
  std::vector<TutorialRecord>& tutorials = state.Overlay->Tutorials;
  for (int i = 0; i < static_cast<int>(tutorials.size()); ++i) {
    if (TrackTutorialsCompleted) {
      tutorials[i].IsComplete = AccountHolds(i);
      Debug(fmt::format("Tutorial id {} marked as completed in Assign Data.", i));
    }
    if (TrackTutorialsInProgress) {
      tutorials[i].IsInProgress = Preferences::GetInt(InProgressKey(i), 0) == 1;
    }
    if (TrackLastFrameId) tutorials[i].LastFrameId = Preferences::GetInt(LastFrameKey(i), 0);
  }
  // The totals are taken as last stored, not counted from the records just loaded;
  // UpdateStoredProgress does the counting.
  TutorialsCompleted = Preferences::GetInt(TutorialsCompletedKey, 0);
  TutorialsInProgress = Preferences::GetInt(TutorialsInProgressKey, 0);
}

void TutorialData::UpdateStoredProgress() {
  if (!SaveProgress || !state.Overlay) return;
  const std::vector<TutorialRecord>& tutorials = state.Overlay->Tutorials;
  for (int i = 0; i < static_cast<int>(tutorials.size()); ++i) {
    const TutorialRecord& record = tutorials[i];
    // The account check keeps a completion it already holds from being reported at every save.
    // Without a game client nothing is sent, but the record stays complete, so a later save tries
    // again.
    if (TrackTutorialsCompleted && record.IsComplete && !AccountHolds(i)) {
      if (Handle<GameClient> game = Client::Game()) game->CompleteTutorial(static_cast<uint8_t>(i));
    }
    // The flag is stored as 1 or 0, and AssignData takes only 1 as in progress.
    if (TrackTutorialsInProgress) Preferences::SetInt(InProgressKey(i), record.IsInProgress);
    if (TrackLastFrameId) Preferences::SetInt(LastFrameKey(i), record.LastFrameId);
  }
  if (TrackTutorialsCompleted) {
    // Counted afresh from the records at each save, so repeated saves cannot inflate the total.
    TutorialsCompleted = static_cast<int>(std::ranges::count_if(
        tutorials, [](const TutorialRecord& record) { return record.IsComplete; }));
    Preferences::SetInt(TutorialsCompletedKey, TutorialsCompleted);
  }
  if (TrackTutorialsInProgress) {
    TutorialsInProgress = static_cast<int>(std::ranges::count_if(
        tutorials, [](const TutorialRecord& record) { return record.IsInProgress; }));
    Preferences::SetInt(TutorialsInProgressKey, TutorialsInProgress);
  }
}

void TutorialData::Reset() {
  TutorialsCompleted = 0;
  TutorialsInProgress = 0;
  if (state.Overlay) {
    std::vector<TutorialRecord>& tutorials = state.Overlay->Tutorials;
    for (int i = 0; i < static_cast<int>(tutorials.size()); ++i) {
      tutorials[i].IsComplete = false;
      tutorials[i].IsInProgress = false;
      tutorials[i].LastFrameId = 0;
      Preferences::DeleteKey(IsCompleteKey(i));
      Preferences::DeleteKey(InProgressKey(i));
      Preferences::DeleteKey(LastFrameKey(i));
    }
  }
  // Brings back the account's completions, and also the old totals, whose keys were not deleted.
  // The update therefore has to come second, to count the totals again from the records while
  // saving and tracking are on.
  AssignData();
  UpdateStoredProgress();
}

}  // namespace zubo::Guidemark
