// Tells the game-management service, where the game has one, how long each attempt at a stage took.
#pragma once

namespace zubo::StageReports {

// `level` counts through all episodes, from 1 to 60.
void Start(int level);
void Pause(int level);
void Resume(int level);
void Stop(int level, bool hasSucceeded);
// The player has left the stage.
void Discard(int level);

}  // namespace zubo::StageReports
