// The files under content/ that follow from the levels and their stored runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "race/level_file/level_definition.h"

namespace zubo::levels {

struct DerivedFile {
  std::filesystem::path Path;
  std::string Bytes;
};

// The stages' figures, the race maps' counts and the recorded run that the tutorial shows. Throws
// for a stage whose run does not finish.
std::vector<DerivedFile> DeriveFiles();

// The seconds that a stage allows, which follow from its stored run.
int StageTimeLimit(const LevelDefinition& level);

}  // namespace zubo::levels
