#include "bench/bounds.h"

#include <fmt/format.h>

#include <algorithm>

namespace zubo::bench {
namespace {

constexpr std::string_view ScenarioPrefixes[] = {"campaign_", "online_"};

const double* Find(const FigureLines& figures, std::string_view name) {
  const auto found = std::ranges::find(figures, name, &FigureLines::value_type::first);
  return found != figures.end() ? &found->second : nullptr;
}

const Bound* ExactBoundOf(std::string_view name) {
  const auto found = std::ranges::find(Bounds(), name, &Bound::Figure);
  return found != Bounds().end() ? &*found : nullptr;
}

// A scenario's figure is bounded as the worse of the two is, unless it has a bound of its own.
bool IsBounded(std::string_view name) {
  if (ExactBoundOf(name)) return true;
  for (const std::string_view prefix : ScenarioPrefixes) {
    if (name.starts_with(prefix) && ExactBoundOf(name.substr(prefix.size()))) return true;
  }
  return false;
}

}  // namespace

const std::vector<Bound>& Bounds() {
  static const std::vector<Bound> bounds = {
      // A step of the simulation, which a frame runs once or more.
      {"logic_ms", 0.5, true},
      {"logic_p99_ms", 2, true},
      {"step_allocations", 0},
      // A third of the CPU that the other games took for a frame when the goals were set, which
      // the stage as the harness measures it keeps, and the campaign's heaviest stage besides.
      {"stage_frame_cpu_ms", 27, true},
      {"campaign_frame_cpu_ms", 27, true},
      // A bot's drunk spell sways the player's view for 44% of the race's frames here, each of
      // which costs about twice another. This keeps the race from costing more than it does: it
      // reads 22 to 34 on a machine that reads 20 to 25 in the stage above.
      {"online_frame_cpu_ms", 36, true},
      // Every frame on time at the cap of 60.
      {"frame_p99_ms", 17.2, true},
      {"stage_frame_p99_ms", 17.2, true},
      {"draw_calls", 90},
      // Four fifths and three quarters of what the lighter of the other games held.
      {"peak_rss_mib", 170},
      {"first_stage_peak_rss_mib", 170},
      {"menu_peak_rss_mib", 156},
      // As fast as when the goals were set, and the loading bar's and the fades' own three seconds
      // with a tenth of a second more.
      {"first_frame_s", 0.27, true},
      {"menu_s", 3.1, true},
  };
  return bounds;
}

std::string Excess::Text() const {
  if (!Value) return fmt::format("{} was not measured", Of->Figure);
  return fmt::format("{} reads {:.3f}, over its bound of {}", Of->Figure, *Value, Of->AtMost);
}

bool Excess::IsWithin(double timeSlack) const {
  return Value && Of->IsTime && *Value <= Of->AtMost * (1 + timeSlack);
}

std::vector<Excess> Excesses(const FigureLines& figures) {
  std::vector<Excess> excesses;
  for (const Bound& bound : Bounds()) {
    const double* value = Find(figures, bound.Figure);
    if (!value) {
      excesses.push_back({.Of = &bound});
    } else if (*value > bound.AtMost) {
      excesses.push_back({.Of = &bound, .Value = *value});
    }
  }
  return excesses;
}

FigureLines LeastOfBounded(FigureLines first, const FigureLines& second) {
  for (auto& [name, value] : first) {
    if (const double* other = Find(second, name); other && IsBounded(name)) {
      value = std::min(value, *other);
    }
  }
  for (const Bound& bound : Bounds()) {
    const double* other = Find(second, bound.Figure);
    if (other && !Find(first, bound.Figure)) first.emplace_back(bound.Figure, *other);
  }
  // The worse of the scenarios' figures, of those now kept.
  for (auto& [name, value] : first) {
    const double* campaign = Find(first, fmt::format("{}{}", ScenarioPrefixes[0], name));
    const double* online = Find(first, fmt::format("{}{}", ScenarioPrefixes[1], name));
    if (campaign && online) value = std::max(*campaign, *online);
  }
  return first;
}

}  // namespace zubo::bench
