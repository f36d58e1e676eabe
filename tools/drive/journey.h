// A journey file, read into steps.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zubo::drive {

// A journey cannot be read, or one of its steps has failed.
class JourneyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line: a command and its arguments.
struct Step {
  // "FILE:LINE: the line", for messages.
  std::string Origin;
  std::string Command;
  std::vector<std::string> Arguments;

  float Number(size_t index) const;
  float NumberOr(size_t index, float fallback) const;
  // For an argument that is "on" or "off".
  bool IsOn(size_t index) const;
  // The arguments from one on, joined by blanks.
  std::string Rest(size_t first) const;
};

using Journey = std::vector<Step>;

// Blanks separate words, double quotes join them, and a word that starts with # begins a comment.
// "include FILE" stands for the lines of a file, named from the folder of the including one.
Journey ReadJourney(const std::filesystem::path& file);

}  // namespace zubo::drive
