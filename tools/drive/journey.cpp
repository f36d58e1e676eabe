/*
 * Turns a journey file into a flat list of steps, each with its command, its arguments and the
 * place it was written. ReadInto splits every line into words and replaces an include by the steps
 * of that file, in place. Step then converts the arguments on demand, throwing a JourneyError for
 * a malformed one.
 */
#include "drive/journey.h"

#include <fmt/format.h>

#include <cmath>
#include <iomanip>
#include <span>
#include <sstream>

#include "engine/core/parse_number.h"
#include "engine/storage/files.h"

namespace zubo::drive {
namespace {

constexpr int MaxIncludeDepth = 8;

std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  std::string word;
  // A # starts a comment only where a word would begin: "a #b" gives "a", but "a#b" is one word.
  while (stream >> std::ws && stream.peek() != '#' && !stream.eof()) {
    if (!(stream >> std::quoted(word))) throw JourneyError("a quotation is not closed");
    words.push_back(word);
  }
  return words;
}

void ReadInto(Journey& journey, const std::filesystem::path& file, int depth) {
  // The first file has depth 0, so 8 nested includes are allowed; a circle ends here.
  if (depth > MaxIncludeDepth) throw JourneyError("the includes go round in a circle");
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw JourneyError(fmt::format("cannot read {}", file.string()));

  std::istringstream lines(*text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string origin = fmt::format("{}:{}: {}", file.string(), ++number, line);
    try {
      const std::vector<std::string> words = WordsOf(line);
      if (words.size() == 2 && words[0] == "include") {
        ReadInto(journey, file.parent_path() / words[1], depth + 1);
      } else if (!words.empty()) {
        journey.push_back({origin, words[0], {words.begin() + 1, words.end()}});
      }
    } catch (const JourneyError& error) {
      // Each level of include puts its own line in front, so the message shows the whole path to
      // the error.
      throw JourneyError(fmt::format("{}\n  {}", origin, error.what()));
    }
  }
}

}  // namespace

float Step::Number(size_t index) const {
  const std::optional<float> number = engine::ParseNumber<float>(Arguments.at(index));
  // Infinity and NaN are refused even if they parse.
  if (number && std::isfinite(*number)) return *number;
  throw JourneyError(fmt::format("\"{}\" is not a number", Arguments[index]));
}

float Step::NumberOr(size_t index, float fallback) const {
  return index < Arguments.size() ? Number(index) : fallback;
}

bool Step::IsOn(size_t index) const {
  const std::string& word = Arguments.at(index);
  if (word != "on" && word != "off") throw JourneyError("expected on or off");
  return word == "on";
}

std::string Step::Rest(size_t first) const {
  return fmt::format("{}", fmt::join(std::span(Arguments).subspan(first), " "));
}

Journey ReadJourney(const std::filesystem::path& file) {
  Journey journey;
  ReadInto(journey, file, 0);
  return journey;
}

}  // namespace zubo::drive
