/*
 * Passes the stages of an attempt on to the player progress of TolGm, and does nothing while TolGm
 * is not set up.
 */
#include "race/campaign/stage_reports.h"

#include "game_management/client/tol_gm.h"
#include "game_management/reports/tol_gm_player_progress.h"

namespace zubo::StageReports {

using TollikGM::TolGm;
using TollikGM::TolGmPlayerProgress;

void Start(int level) {
  // PlayerProgress is reached only behind this check, which each function here repeats, so callers
  // need none of their own.
  if (TolGm::IsSetUp()) TolGm::PlayerProgress().StartProgress(level);
}

void Pause(int level) {
  if (TolGm::IsSetUp()) TolGm::PlayerProgress().PauseProgress(level);
}

void Resume(int level) {
  if (TolGm::IsSetUp()) TolGm::PlayerProgress().ResumeProgress(level);
}

void Stop(int level, bool hasSucceeded) {
  const int status = hasSucceeded ? TolGmPlayerProgress::Succeeded : TolGmPlayerProgress::Failed;
  if (TolGm::IsSetUp()) TolGm::PlayerProgress().StopProgress(level, status);
}

void Discard(int level) {
  if (TolGm::IsSetUp()) TolGm::PlayerProgress().DiscardProgress(level);
}

}  // namespace zubo::StageReports
