/*
 * Turns a run into text and back, with one line for the start and one for each move. In memory the
 * times are whole physics steps; in the text they are seconds with two decimals. Load passes the
 * stored text to Parse, which takes the format that ToText writes and throws at the first line
 * that breaks it.
 */
#include "drive/runs/run.h"

#include "drive/runs/content_folder.h"
#include "engine/core/parse_number.h"
#include "engine/storage/files.h"
#include "engine/text/text_file.h"

namespace zubo::drive {
namespace {

constexpr std::string_view StartWord = "start";

std::string_view WordOfMove(size_t index) { return index % 2 == 0 ? "press" : "release"; }

// The numbers that follow `word`, of which there must be `count`.
std::vector<float> NumbersOf(std::string_view line, std::string_view word, size_t count) {
  const std::vector<std::string_view> fields = text_file::Fields(line, ' ');
  std::vector<float> numbers;
  for (const std::string_view field : fields) {
    if (const std::optional<float> number = ParseNumber<float>(field)) numbers.push_back(*number);
  }
  // Both counts are needed: "press 0.40 x 2.00" has the right four fields but only two numbers,
  // while a spare word at the end leaves three numbers in five fields.
  if (fields.front() != word || numbers.size() != count || fields.size() != count + 1) {
    throw std::runtime_error(fmt::format("expected {} and {} numbers: {}", word, count, line));
  }
  return numbers;
}

// Rounding matters because a parsed decimal is seldom an exact multiple of a step, and cutting off
// could lose one.
int StepsIn(float seconds) { return RoundToInt(seconds / Time::StepSeconds); }
float SecondsIn(int steps) { return static_cast<float>(steps) * Time::StepSeconds; }

}  // namespace

std::filesystem::path Run::FileOf(LevelId level) {
  return (ContentFolder() / level.AssetPath()).replace_extension(".run");
}

Run Run::Load(LevelId level) {
  const std::optional<std::string> text = ReadFile(FileOf(level));
  if (!text) throw std::runtime_error("no run is stored: find one with zubo-levels --find");
  return Parse(*text);
}

Run Run::Parse(std::string_view text) {
  const std::vector<std::string_view> lines = text_file::Lines(text);
  if (lines.size() < 2) throw std::runtime_error("a run needs a start and a press");
  Run run;
  run.StartStep = StepsIn(NumbersOf(lines.front(), StartWord, 1)[0]);
  for (const std::string_view line : std::span(lines).subspan(1)) {
    // The count of moves read so far picks the word, so the first must be a press and the two then
    // alternate.
    const std::vector<float> numbers = NumbersOf(line, WordOfMove(run.Moves.size()), 3);
    const Move move{StepsIn(numbers[0]), {numbers[1], numbers[2]}};
    // A move at step 24 after one at step 20 is refused, one at 25 is taken. Times that run
    // backwards give a negative gap and are refused too.
    if (!run.Moves.empty() && move.Step - run.Moves.back().Step < LeastStepsBetweenMoves) {
      throw std::runtime_error(fmt::format("no finger is that quick: {}", line));
    }
    run.Moves.push_back(move);
  }
  return run;
}

std::string Run::ToText() const {
  std::string text = fmt::format("{} {:.2f}\n", StartWord, SecondsIn(StartStep));
  for (size_t i = 0; i < Moves.size(); ++i) {
    text += fmt::format("{} {:.2f} {:.2f} {:.2f}\n", WordOfMove(i), SecondsIn(Moves[i].Step),
                        Moves[i].Position.x, Moves[i].Position.y);
  }
  return text;
}

}  // namespace zubo::drive
