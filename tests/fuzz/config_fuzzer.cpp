// Reads arbitrary text as a configuration file or level from a server: the reader may refuse it,
// and says why, but never crashes, and what it accepts can be walked to the bottom.
#include <filesystem>
#include <fstream>

#include "models/config/config_node.h"

namespace {

void Walk(const zubo::ConfigNode& node) {
  try {
    for (const zubo::ConfigNode& member : node.Members()) Walk(member);
    return;
  } catch (const zubo::ConfigError&) {
  }
  try {
    for (const zubo::ConfigNode& item : node.Items()) Walk(item);
    return;
  } catch (const zubo::ConfigError&) {
  }
  try {
    (void)node.Number(-1e9, 1e9);
  } catch (const zubo::ConfigError&) {
  }
}

}  // namespace

// The first argument names the corpus folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (*argc < 2 || std::filesystem::is_regular_file((*argv)[1])) return 0;
  const std::filesystem::path corpus = (*argv)[1];
  std::filesystem::create_directories(corpus);
  std::ofstream(corpus / "level") << R"({"layers": [{"objects": [{"type": "Rock", "x": 1,
    "polygon": [{"x": 0, "y": 0}, {"x": 5, "y": 0}, {"x": 0, "y": 5}]}]}], "height": 20})";
  std::ofstream(corpus / "settings") << R"({"MaximumEnergy": 6, "Names": ["a", "b"], "On": true})";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const zubo::ConfigNode root = zubo::ConfigNode::FromJson(
        "fuzzed.json", std::string_view(reinterpret_cast<const char*>(data), size));
    Walk(root);
    root.RefuseUnread();
  } catch (const zubo::ConfigError&) {
  }
  return 0;
}
