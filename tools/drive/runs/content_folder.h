// Where the tools find the sources of the game's content.
#pragma once

#include <filesystem>

namespace zubo::drive {

std::filesystem::path ContentFolder();

}  // namespace zubo::drive
