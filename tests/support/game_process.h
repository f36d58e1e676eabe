// The real game program, in a process of its own, drawing off screen on a given data folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/file_descriptor.h"

namespace zubo {

// The destructor kills it, with no chance to tidy up.
class GameProcess {
 public:
  explicit GameProcess(const std::filesystem::path& folder);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess();

  // Reads what the game prints until a line holds the text. False once it has ended or the time
  // has passed.
  bool WaitForLine(std::string_view text, double seconds);
  const std::string& Output() const { return _printed; }

 private:
  pid_t _id = 0;
  engine::FileDescriptor _output;
  std::string _printed;
};

}  // namespace zubo
