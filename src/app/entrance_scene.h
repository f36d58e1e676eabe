// Assembles the scene with which the game starts: it finds the servers, logs in and loads "Main".
#pragma once

#include <string>

namespace zubo {

// `serverUrl` is the base address of the helper server and of the game-management service.
// Testers, `isDeveloper`, also get the developer console.
void LoadEntranceScene(const std::string& serverUrl, bool isDeveloper = false);

}  // namespace zubo
