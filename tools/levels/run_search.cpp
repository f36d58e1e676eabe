// A beam search whose unit is one flight and the swing after it. The level is cut into slices, and
// each pass goes on from the best few releases in every slice, from left to right. A release that
// one pass leaves aside is still there for the next, so a dead end costs time and nothing else.
#include "levels/run_search.h"

#include "levels/child_process.h"
#include "levels/practice.h"

namespace zubo::levels {
namespace {

using drive::Run;

constexpr float SliceWidth = 6;
constexpr int FirstBreadth = 3;
constexpr int MostPasses = 4;
constexpr size_t MostRunsChecked = 30;

constexpr std::array FlightSteps{7, 11, 15, 20, 26, 33, 42, 55};
// In a level that keeps time, the hazards have all found their rhythm by the first of these.
constexpr std::array StartSteps{300, 343, 386, 429, 472, 515, 558};
constexpr int ShortestHold = 14;
constexpr int LongestHold = 110;
constexpr int StepsBetweenReleases = 3;
constexpr float Clearance = 0.4f;
constexpr float FastestFallAtRelease = -5;

// What a release is worth, in seconds.
constexpr float CruisingSpeed = 12;
constexpr float BananaWorth = 0.6f;
constexpr float SwingCost = 0.3f;
constexpr float HeightWorth = 0.04f;
constexpr float SpeedWorth = 0.05f;
constexpr float HighestUsefulSpeed = 14;

// The moment just after a release, or the arrival.
struct Node {
  // None for the first swing, which begins at `StartStep`.
  std::optional<size_t> Parent;
  int StartStep = 0;
  Run::Move Press;
  Run::Move Release;
  Vec2 Velocity{};
  int Bananas = 0;
  int Swings = 0;
  bool HasArrived = false;

  float Worth() const {
    const float seconds = static_cast<float>(Release.Step) * Time::StepSeconds;
    const float height = std::min(Release.Position.y + Velocity.y / 3, 1.f);
    const float prospects = height * HeightWorth +
                            std::min(Velocity.x, HighestUsefulSpeed) * SpeedWorth +
                            Release.Position.x / CruisingSpeed;
    return static_cast<float>(Bananas) * BananaWorth - static_cast<float>(Swings) * SwingCost -
           seconds + (HasArrived ? 0 : prospects);
  }

  // Releases in one cell have much the same future, and a pass tries only the best of them.
  auto Cell() const {
    constexpr int StepsInCell = 25;
    return std::tuple(FloorToInt(Release.Position.y / 1.5f), FloorToInt(Velocity.x / 5),
                      FloorToInt(Velocity.y / 4), Release.Step / StepsInCell);
  }
};

struct Findings {
  void Add(const Node& node) { Nodes.at(Count++) = node; }

  size_t Count = 0;
  std::array<Node, 512> Nodes;
};

bool KeepsTime(const LevelDefinition& level) {
  return level.Pendulums.size() + level.Fires.size() + level.FireJets.size() + level.Jaws.size() +
             level.Spears.size() + level.Lightnings.size() >
         0;
}

class Search {
 public:
  explicit Search(const LevelDefinition& level) : _level(level) { Prepare(); }

  std::optional<Run> Find() {
    Explore([this] { TryStarts(); });
    for (int pass = 0; pass < MostPasses; ++pass) {
      for (auto& [start, slices] : _open) {
        // Slices are added to the right while this runs, which a map's iterators survive.
        for (auto& [slice, open] : slices) ExpandBest(open, FirstBreadth << pass);
        if (pass == 0 && !HasGatheredMost()) continue;
        if (std::optional<Run> run = BestSoundRun()) return run;
      }
    }
    return std::nullopt;
  }

 private:
  // Races start when the server says so, and cannot wait for their hazards.
  bool WaitsForHazards() const { return _level.Id.IsStage() && KeepsTime(_level); }

  // Every try begins in a copy of this state.
  void Prepare() {
    _practice.emplace(_level);
    if (WaitsForHazards()) WaitUntil(StartSteps.front());
  }

  bool HasGatheredMost() const {
    return std::ranges::any_of(_arrivals, [this](size_t index) {
      return 4 * static_cast<std::ptrdiff_t>(_nodes[index].Bananas) >=
             3 * std::ssize(_level.Bananas);
    });
  }

  void Explore(const Action& work) {
    _findings->Count = 0;
    if (!RunInChild(work)) throw std::runtime_error("the search has failed");
    for (const Node& node : std::span(_findings->Nodes).first(_findings->Count)) {
      const int slice = FloorToInt(node.Release.Position.x / SliceWidth);
      (node.HasArrived ? _arrivals : _open[node.StartStep][slice]).push_back(_nodes.size());
      _nodes.push_back(node);
    }
  }

  void SortByWorth(std::vector<size_t>& indices) const {
    std::ranges::sort(indices, {}, [this](size_t i) { return std::pair(-_nodes[i].Worth(), i); });
  }

  void ExpandBest(std::vector<size_t>& open, size_t breadth) {
    SortByWorth(open);
    std::set<decltype(Node().Cell())> cells;
    for (const size_t index : std::exchange(open, {})) {
      if (cells.size() < breadth && cells.insert(_nodes[index].Cell()).second) {
        Explore([&] { TryFlights(index); });
      } else {
        open.push_back(index);
      }
    }
  }

  void TryStarts() {
    if (!WaitsForHazards()) return TrySwing({}, 0);
    for (const int start : StartSteps) {
      WaitUntil(start);
      Node first;
      first.StartStep = start;
      RunInChild([&] { TrySwing(first, 0); });
    }
  }

  void TryFlights(size_t index) {
    Replay(RunTo(index));
    Node next = _nodes[index];
    next.Parent = index;
    for (int flown = 1; flown <= FlightSteps.back(); ++flown) {
      if (!Advance(false)) return;
      const int step = next.Release.Step + flown;
      if (_practice->HasArrived()) {
        next.Press = {};
        return Report(next, step);
      }
      if (std::ranges::count(FlightSteps, flown) > 0) RunInChild([&] { TrySwing(next, step); });
    }
  }

  void TrySwing(Node next, int pressStep) {
    next.Press = {pressStep, _practice->Position()};
    ++next.Swings;
    for (int held = 1; held <= LongestHold && Advance(true); ++held) {
      if (_practice->HasArrived()) return Report(next, pressStep + std::max(held, ShortestHold));
      const Vec2 velocity = _practice->Velocity();
      if (held >= ShortestHold && velocity.x < 0) return;
      if (held >= ShortestHold && held % StepsBetweenReleases == 0 &&
          velocity.y > FastestFallAtRelease) {
        Report(next, pressStep + held);
      }
    }
  }

  void Report(Node node, int step) {
    node.Release = {step, _practice->Position()};
    node.Velocity = _practice->Velocity();
    node.Bananas = _practice->Bananas();
    node.HasArrived = _practice->HasArrived();
    _findings->Add(node);
  }

  bool Advance(bool isPressed) {
    _practice->Step(isPressed);
    return !_practice->HasDied() && !_practice->IsNearTrouble(Clearance);
  }

  void WaitUntil(int stepsShown) {
    while (_practice->StepsShown() < stepsShown) _practice->Step(false);
  }

  void Replay(const Run& run) {
    WaitUntil(run.StartStep);
    for (size_t i = 1; i < run.Moves.size(); ++i) {
      for (int step = run.Moves[i - 1].Step; step < run.Moves[i].Step; ++step) {
        _practice->Step(i % 2 == 1);
      }
    }
  }

  Run RunTo(size_t index) const {
    const Node& node = _nodes[index];
    Run run = node.Parent ? RunTo(*node.Parent) : Run{node.StartStep, {}};
    const bool hasFlownIn = node.Parent && node.Press.Step == 0;
    if (!hasFlownIn) run.Moves.insert(run.Moves.end(), {node.Press, node.Release});
    return run;
  }

  std::optional<Run> BestSoundRun() {
    _practice.reset();
    SortByWorth(_arrivals);
    const std::vector<size_t> arrivals = std::exchange(_arrivals, {});
    // Neighbours in the list differ only in their last swing, and would fail in the same place.
    const size_t stride = arrivals.size() / MostRunsChecked + 1;
    for (size_t i = 0; i < arrivals.size(); i += stride) {
      Run run = Run::Parse(RunTo(arrivals[i]).ToText());
      const std::optional<int> bananas = BananasAfterAnyEntry(_level, run);
      if (bananas && *bananas >= _nodes[arrivals[i]].Bananas - 1) return run;
    }
    Prepare();
    return std::nullopt;
  }

  const LevelDefinition& _level;
  std::optional<Practice> _practice;
  Shared<Findings> _findings;
  std::vector<Node> _nodes;
  // By start, and then by slice. Starts do not compete, since only one may suit a late hazard.
  std::map<int, std::map<int, std::vector<size_t>>> _open;
  std::vector<size_t> _arrivals;
};

}  // namespace

std::optional<Run> FindRun(const LevelDefinition& level) { return Search(level).Find(); }

// Besides the moment on the step grid and the frames on the way in that the menus give, time spent
// at another frame rate shifts the racer's pose and each hazard by its own amount.
std::optional<int> BananasAfterAnyEntry(const LevelDefinition& level, const Run& run) {
  constexpr int FramesToStart = 38;
  constexpr std::array Entries{PracticeEntry{0, 0},
                               PracticeEntry{0, FramesToStart},
                               PracticeEntry{1, FramesToStart - 1},
                               PracticeEntry{2, FramesToStart},
                               PracticeEntry{3, FramesToStart + 1},
                               PracticeEntry{4, FramesToStart},
                               PracticeEntry{5, FramesToStart + 2},
                               PracticeEntry{1, 17},
                               PracticeEntry{3, 52},
                               PracticeEntry{5, 100},
                               PracticeEntry{2, 205}};
  int fewest = std::numeric_limits<int>::max();
  for (const PracticeEntry entry : Entries) {
    const Shared<int> bananas;
    *bananas = -1;
    RunInChild([&] {
      const Practice::Outcome outcome = Practice(level, nullptr, entry).Play(run);
      if (outcome.IsFinished && !outcome.IsRopeCut) *bananas = outcome.Bananas;
    });
    if (*bananas < 0) return std::nullopt;
    fewest = std::min(fewest, *bananas);
  }
  return fewest;
}

}  // namespace zubo::levels
