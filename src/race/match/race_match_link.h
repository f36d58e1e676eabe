// Installs the match that the race reaches through `RaceMatch`: the one under the root object.
#pragma once

namespace zubo {

void InstallRaceMatch();

}  // namespace zubo
