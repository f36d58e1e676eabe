// Installs the session that the race reaches through `RaceSession`: the cached account, the
// configuration, the server's clock and the party's lobby.
#pragma once

namespace zubo {

void InstallRaceSession();

}  // namespace zubo
