// The real backend program, in a process of its own, on a given data folder.
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "engine/storage/file_descriptor.h"

namespace zubo {

// It serves once the constructor returns, and is killed, with no chance to tidy up, by the
// destructor.
class BackendProcess {
 public:
  explicit BackendProcess(const std::filesystem::path& folder);
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;
  ~BackendProcess();

 private:
  pid_t _id = 0;
  engine::FileDescriptor _output;
};

}  // namespace zubo
