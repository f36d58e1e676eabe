// Plays the level that is on the screen to its finish, through the pointer alone.
#pragma once

#include "drive/driver.h"

namespace zubo::drive {

// Whether the local racer is in a running race, and a finger in the middle would reach it.
bool MayStart();

// Waits until the player may start, and then follows the level's stored run. After a death it
// begins again. It returns as the racer comes down on the finish, and throws if that takes more
// attempts or more game time than allowed.
void Autoplay(Driver& driver, int mostAttempts, double mostSeconds);

}  // namespace zubo::drive
