#include "bench/bounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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

// A scenario's figure is bounded as the worse of the two is, unless it has a bound of its own; the
// worse of the two by the scenarios' bounds.
const Bound* BoundOf(std::string_view name) {
  if (const Bound* bound = ExactBoundOf(name)) return bound;
  for (const std::string_view prefix : ScenarioPrefixes) {
    if (name.starts_with(prefix)) return ExactBoundOf(name.substr(prefix.size()));
    if (const Bound* bound = ExactBoundOf(fmt::format("{}{}", prefix, name))) return bound;
  }
  return nullptr;
}

}  // namespace

const std::vector<Bound>& Bounds() {
  using enum Bound::Kind;
  static const std::vector<Bound> bounds = {
      // A step of the simulation, which a frame runs once or more.
      {"logic_ms", 0.5, Wait},
      {"logic_p99_ms", 2, Wait},
      {"step_allocations", 0, Count},
      // A third of the CPU that the other games took for a frame when the goals were set, which
      // the stage as the harness measures it keeps, and the campaign's heaviest stage besides.
      {"stage_frame_cpu_ms", 27, Cpu},
      {"campaign_frame_cpu_ms", 27, Cpu},
      // A bot's drunk spell sways the player's view for 44% of the race's frames here, each of
      // which costs about twice another. This keeps the race from costing more than it does: it
      // reads 22 to 37 on a machine that reads 20 to 25 in the stage above, as its load comes and
      // goes.
      {"online_frame_cpu_ms", 42, Cpu},
      // Every frame on time at the cap of 60.
      {"frame_p99_ms", 17.2, Wait},
      {"stage_frame_p99_ms", 17.2, Wait},
      {"draw_calls", 90, Count},
      // Four fifths and three quarters of what the lighter of the other games held.
      {"peak_rss_mib", 170, Memory},
      {"first_stage_peak_rss_mib", 170, Memory},
      {"menu_peak_rss_mib", 156, Memory},
      // As fast as when the goals were set, and the loading bar's and the fades' own three seconds
      // with a tenth of a second more.
      {"first_frame_s", 0.27, Wait},
      {"menu_s", 3.1, Wait},
  };
  return bounds;
}

std::string Excess::Text() const {
  if (!Value) return fmt::format("{} was not measured", Of->Figure);
  return fmt::format("{} reads {:.3f}, over its bound of {}", Of->Figure, *Value, Of->AtMost);
}

bool Excess::IsWithin(double waitSlack) const {
  return Value && Of->Of == Bound::Kind::Wait && *Value <= Of->AtMost * (1 + waitSlack);
}

std::vector<Excess> Excesses(const FigureLines& figures) {
  std::vector<Excess> excesses;
  for (const Bound& bound : Bounds()) {
    const double* value = Find(figures, bound.Figure);
    if (!value || !std::isfinite(*value) || (bound.Of == Bound::Kind::Memory && *value <= 0)) {
      excesses.push_back({.Of = &bound});
    } else if (*value > bound.AtMost) {
      excesses.push_back({.Of = &bound, .Value = *value});
    }
  }
  return excesses;
}

FigureLines LeastOfBounded(FigureLines first, const FigureLines& second) {
  for (auto& [name, value] : first) {
    const Bound* bound = BoundOf(name);
    const double* other = Find(second, name);
    if (!bound || !other) continue;
    const bool isTime = bound->Of == Bound::Kind::Cpu || bound->Of == Bound::Kind::Wait;
    value = isTime ? std::min(value, *other) : std::max(value, *other);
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
