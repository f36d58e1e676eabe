// The way into a campaign stage that a player takes: the map, the stage's button, and its start.
#pragma once

#include <initializer_list>
#include <string_view>

#include "drive/driver.h"

namespace zubo::drive {

// Plays lines as a journey has them, with the commands that the drive tool knows. `source` names
// the caller in the messages of a step that fails.
void PlayLines(Driver& driver, std::string_view source,
               std::initializer_list<std::string_view> lines);

// From the main menu, with `stage` open, until the stage is ready to start. A stored run depends on
// the frames that pass before it begins, so whatever plays one through the menus comes in here.
void EnterStageFromMap(Driver& driver, int stage);

}  // namespace zubo::drive
