// Reads arbitrary bytes as every record that a peer can send. The first byte picks the record.
//
// Whatever is accepted must be writable, and what was written must read back as the same bytes.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "models/samples/wire_sample.h"

// The first argument names the corpus folder, which gets a valid message of each kind to start
// from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (*argc < 2 || std::filesystem::is_regular_file((*argv)[1])) {
    return 0;
  }
  const std::filesystem::path corpus = (*argv)[1];
  std::filesystem::create_directories(corpus);
  for (char kind = 0; const zubo::WireSample& sample : zubo::AllWireSamples()) {
    std::ofstream seed(corpus / sample.Name, std::ios::binary);
    seed << kind << std::string(sample.Written.begin(), sample.Written.end());
    kind = static_cast<char>(kind + 1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zubo::WireSamples& samples = zubo::AllWireSamples();
  if (size == 0 || data[0] >= samples.size()) {
    return -1;
  }
  const auto rewrite = samples[data[0]].Rewrite;
  const std::optional<zubo::Bytes> written = rewrite({data + 1, size - 1});
  if (written && rewrite(*written) != written) {
    std::abort();
  }
  return 0;
}
