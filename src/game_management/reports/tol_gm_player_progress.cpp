#include "game_management/reports/tol_gm_player_progress.h"

#include "game_management/client/tol_gm.h"
#include "game_management/client/tol_gm_helper.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/tol_gm_controller.h"

namespace TollikGM {
namespace {

constexpr StoredText StoredFinished{"gmPlayerProgress"};
constexpr StoredText StoredUnfinished{"gmNonFinalizedPlayerProgress"};
constexpr StoredFlag HasLaunchStepEnded{"gmProgressGameStart"};
constexpr StoredInt ProgressLevel{"gmProgressLevel", 1};

// From the first launch to the first real step.
constexpr auto LaunchStep = "GameStart";
constexpr auto SendKey = "gmSendProgress";
constexpr auto RetryKey = "gmRetrySendProgress";
constexpr TimeSpan TimeOut = 30s;

std::string NameOfLevel(int level) { return fmt::format("L{:03}", level); }

}  // namespace

TolGmPlayerProgress::TolGmPlayerProgress(bool isPersistent) : _isPersistent(isPersistent) {
  TolGmControllerBase::PauseStateChanged.Subscribe(this,
                                                   [this](bool paused) { SetAppActive(!paused); });
  TolGmControllerBase::FocusStateChanged.Subscribe(this, &TolGmPlayerProgress::SetAppActive);
  if (!HasLaunchStepEnded.Get()) StartProgress(LaunchStep);
  LoadStoredSteps();
}

void TolGmPlayerProgress::LoadStoredSteps() {
  if (StoredFinished.Exists()) {
    _finished.Deserialize(StoredFinished.Get());
    SendProgress();
  }
  if (_isPersistent) _unfinished.Deserialize(StoredUnfinished.Get());
}

int TolGmPlayerProgress::ReachedLevel() { return ProgressLevel.Get(); }

void TolGmPlayerProgress::StartProgress(const std::string& stepName) {
  if (stepName.empty()) {
    _log.Error("Progress can not be started, name is empty or null");
    return;
  }
  if (stepName != LaunchStep) EndLaunchStep();
  StartProgressWithDuration(stepName, 0);
}

void TolGmPlayerProgress::StartProgressWithDuration(const std::string& stepName, float duration) {
  _log.Debug("Progress Started: " + stepName);
  if (_unfinished.try_emplace(stepName, PlayerProgress::Begin(stepName, duration)).second) return;
  if (_isPersistent) {
    _unfinished.at(stepName).Resume();
  } else {
    _log.Warning("Same progress with key: " + stepName + "is ALREADY being tracked!");
  }
}

void TolGmPlayerProgress::PauseProgress(const std::string& stepName) {
  if (PlayerProgress* step = FindUnfinished(stepName, "PauseProgress")) step->Pause();
}

void TolGmPlayerProgress::ResumeProgress(const std::string& stepName) {
  if (PlayerProgress* step = FindUnfinished(stepName, "ResumeProgress")) step->Resume();
}

void TolGmPlayerProgress::StopProgress(const std::string& stepName, int status) {
  if (status < Failed || status > FailedButCounts) {
    _log.Error(
        "Stop progress could not be initiated. Please send one of the following options as status "
        "parameter:\n- 0: Player failed the level.\n- 1: Player succeeded the level.\n- 2: Player "
        "failed the level, but still increase the player's level in GM.");
    return;
  }
  const PlayerProgress* found = FindUnfinished(stepName, "StopProgress");
  if (!found) return;
  _log.Debug(fmt::format("Progress Stopped.Name:{} Status:{}", stepName, status));
  PlayerProgress step = *found;
  step.Status = status == Succeeded ? Succeeded : Failed;
  step.StepCount = 1;
  step.SaveDuration();
  _unfinished.erase(stepName);
  Report(step);
  if (status != Failed && stepName.find('L') != std::string::npos) {
    ProgressLevel.Set(ProgressLevel.Get() + 1);
  }
}

void TolGmPlayerProgress::StartProgressWithDuration(int level, float duration) {
  if (!IsValidLevel(level, DebugLevels::Error)) return;
  EndLaunchStep();
  StartProgressWithDuration(NameOfLevel(level), duration);
}

void TolGmPlayerProgress::PauseProgress(int level) {
  if (IsValidLevel(level, DebugLevels::Warning)) PauseProgress(NameOfLevel(level));
}

void TolGmPlayerProgress::ResumeProgress(int level) {
  if (IsValidLevel(level, DebugLevels::Error)) ResumeProgress(NameOfLevel(level));
}

void TolGmPlayerProgress::StopProgress(int level, int status) {
  if (IsValidLevel(level, DebugLevels::Error)) StopProgress(NameOfLevel(level), status);
}

void TolGmPlayerProgress::DiscardProgress(int level) {
  const std::string stepName = NameOfLevel(level);
  if (!FindUnfinished(stepName, "DiscardProgress")) return;
  _log.Debug("Progress: " + stepName + " Discarded!");
  _unfinished.erase(stepName);
}

bool TolGmPlayerProgress::IsValidLevel(int level, DebugLevels complaint) const {
  if (level < 1) _log.ShowLog("Level can NOT be lower than 1!", complaint);
  return level >= 1;
}

void TolGmPlayerProgress::EndLaunchStep() {
  if (HasLaunchStepEnded.Get()) return;
  HasLaunchStepEnded.Set(true);
  StopProgress(LaunchStep, Succeeded);
}

PlayerProgress* TolGmPlayerProgress::FindUnfinished(const std::string& stepName,
                                                    std::string_view operation) {
  if (_unfinished.contains(stepName)) return &_unfinished.at(stepName);
  const std::string complaint = "Player progress with key " + stepName + " does NOT exist!";
  _log.Warning(complaint, "GetNonFinalizedProgress");
  _log.Warning(complaint, operation);
  return nullptr;
}

void TolGmPlayerProgress::SetAppActive(bool isActive) {
  if (!isActive && _isPersistent) {
    _unfinished.ChangeEach(&PlayerProgress::SaveDuration);
    StoredUnfinished.Set(_unfinished.Serialize());
  }
  _unfinished.ChangeEach(isActive ? &PlayerProgress::Resume : &PlayerProgress::Pause);
}

void TolGmPlayerProgress::Merge(const PlayerProgress& step, Steps& steps) {
  auto [entry, isNew] = steps.try_emplace(step.Key(), step);
  if (isNew) return;
  entry.value().StepCount += step.StepCount;
  entry.value().StepDuration += step.StepDuration;
}

void TolGmPlayerProgress::Report(const PlayerProgress& step) {
  if (CoroutineController::IsCoroutineRunning(SendKey)) {
    _waiting.push_back(step);
  } else {
    Merge(step, _finished);
    SendProgress();
  }
  // At once, or closing the game before the answer would lose the step.
  SaveProgress();
}

void TolGmPlayerProgress::SendProgress() {
  if (_finished.empty()) {
    _log.Warning("PlayerProgressCollection is EMPTY", "SendProgress");
    return;
  }
  CoroutineController::StartCoroutine(
      SendRoutine(JsonValue::ListOf(_finished.Values()).Serialize()), SendKey);
}

Routine TolGmPlayerProgress::SendRoutine(std::string progress) {
  if (!TolGm::IsInitialized()) {
    _log.Warning("TolGm is NOT Initialized yet!");
    TolGm::DoAfterInitialized(Bind(this, &TolGmPlayerProgress::SendProgress));
    SaveProgress();
    co_return;
  }
  if (!TolGm::GameSettings().TrackProgress) {
    _log.Warning("Player Progress is disabled in GM. Please enable it.");
    _waiting.clear();
    _finished.clear();
    _unfinished.clear();
    DeleteProgress();
    co_return;
  }
  _log.Debug("Sending UpdatePlayerProgress request");
  const HttpRequest request =
      TolGmHelper::Post("/updatePlayerProgress",
                        TolGmHelper::CreatePlayerRequest().Add("progress", progress), TimeOut);
  co_await request;
  OnAnswered(request);
}

void TolGmPlayerProgress::OnAnswered(const HttpRequest& request) {
  const bool isDelivered = TolGmHelper::IsReportTaken(request);
  if (!isDelivered || !TolGmHelper::IsStatusOk(request)) {
    _log.Warning(TolGmHelper::DescribeRejection("UpdatePlayerProgress", request));
  }
  if (isDelivered) {
    _finished.clear();
    DeleteProgress();
  }
  for (const PlayerProgress& step : std::exchange(_waiting, {})) {
    _log.Debug("Adding Waiting Progress: " + step.Key() + " to Finalized Dictionary");
    Merge(step, _finished);
  }
  if (_finished.empty()) return;

  SaveProgress();
  if (isDelivered) {
    CoroutineController::DoAfterFixedUpdate(this, &TolGmPlayerProgress::SendProgress);
  } else {
    CoroutineController::DoAfterGivenTime(TolGm::RetryIntervalInSeconds, this,
                                          &TolGmPlayerProgress::SendProgress, RetryKey, true);
  }
}

void TolGmPlayerProgress::SaveProgress() const {
  Steps unsent = _finished;
  for (const PlayerProgress& step : _waiting) Merge(step, unsent);
  StoredFinished.Set(unsent.Serialize());
}

void TolGmPlayerProgress::DeleteProgress() const {
  StoredFinished.Delete();
  if (_isPersistent) StoredUnfinished.Delete();
}

}  // namespace TollikGM
