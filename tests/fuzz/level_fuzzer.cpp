// Reads arbitrary text as a level from a server's bundle: the reader may refuse it with the file's
// name and the reason, but never crashes and never takes long, however many objects or points the
// text holds.
#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"
#include "models/config/config_node.h"
#include "race/level_file/level_parser.h"

// The first argument names the corpus folder, which gets the sample level to start from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (*argc < 2 || std::filesystem::is_regular_file((*argv)[1])) return 0;
  const std::filesystem::path corpus = (*argv)[1];
  std::filesystem::create_directories(corpus);
  if (const auto sample = engine::ReadFile(ZUBO_LEVEL_SAMPLE)) {
    std::ofstream(corpus / "everything.tmj") << *sample;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr zubo::LevelId Stage{zubo::EpisodeType::Swamp, zubo::LevelKind::Stage, 3};
  try {
    (void)zubo::ParseLevel(Stage, std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const zubo::ConfigError&) {
  }
  return 0;
}
