// For a fuzzer that reads its bytes as one of several kinds of input, the first byte picking which.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace fuzz {

using Reader = void (*)(const std::string& bytes);
// The reader's number, and a valid input for it.
using Seed = std::pair<char, std::string>;

// A few valid inputs of each kind, for the fuzzer to start from, into the folder that the first
// argument names, if it is one.
inline void WriteSeeds(int argc, char** argv, std::span<const Seed> seeds) {
  if (argc < 2 || std::filesystem::is_regular_file(argv[1])) return;
  const std::filesystem::path corpus = argv[1];
  std::filesystem::create_directories(corpus);
  for (const auto& [kind, bytes] : seeds) {
    std::ofstream(corpus / fmt::format("seed{}", static_cast<int>(kind)), std::ios::binary)
        << kind << bytes;
  }
}

inline int ReadPicked(std::span<const Reader> readers, const std::uint8_t* data, std::size_t size) {
  if (size == 0 || data[0] >= readers.size()) return -1;
  readers[data[0]](std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}

}  // namespace fuzz

// The fuzzer's two entry points, for its readers and its seeds. The log keeps to faults, since
// the readers warn of much of what they are given.
#define FUZZ_PICKED_READERS(readers, seeds)                                           \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                      \
    engine::Log::SetLeastPrinted(engine::LogChannel::Fault);                          \
    fuzz::WriteSeeds(*argc, *argv, seeds());                                          \
    return 0;                                                                         \
  }                                                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return fuzz::ReadPicked(readers, data, size);                                     \
  }
