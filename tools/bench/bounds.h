// The most that each of the bench's figures may read: the goals that the game keeps beside the
// games that its players would pick instead, measured as the harness that sets them side by side
// measures them, and what keeps a frame on time and the memory within them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zubo::bench {

// A figure's name and value, in the order measured.
using FigureLines = std::vector<std::pair<std::string, double>>;

struct Bound {
  // What the machine's speed and its other work move besides the game's own, and how.
  enum class Kind {
    // Counted, the same in every run.
    Count,
    // Held in memory; none reads as not measured.
    Memory,
    // The CPU that the work took.
    Cpu,
    // A time on the clock, which the machine's other work may lengthen by its waits as well.
    Wait,
  };

  std::string_view Figure;
  double AtMost = 0;
  Kind Of = Kind::Count;
};

// A bounded figure that reads more than its bound, or that was not measured.
struct Excess {
  const Bound* Of = nullptr;
  std::optional<double> Value;

  std::string Text() const;
  // Whether it is a time on the clock over its bound by no more than this share of it.
  bool IsWithin(double waitSlack) const;
};

// A figure of the campaign's stage and of the online race is bounded under its bare name, which
// holds the worse of the two, or under each scenario's name where they differ.
const std::vector<Bound>& Bounds();

std::vector<Excess> Excesses(const FigureLines& figures);

// Of two runs of the bench, `first` with each bounded time the lesser of the two and each other
// bounded figure the greater, those that it lacks taken from `second`, and the worse of the
// scenarios' figures then made again: the machine's other work only ever adds to a time, and a
// change that costs more costs it in each run.
FigureLines LeastOfBounded(FigureLines first, const FigureLines& second);

}  // namespace zubo::bench
