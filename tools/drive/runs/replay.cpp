/*
 * Turns a text into timed finger events and plays them into a race in frames of a fixed rate,
 * collecting one hash for each physics step. `Replay` first lets the racer settle, then adds a
 * `StepRecorder` to the scene, whose routine does the hashing while the frames run. Steps are
 * counted from the moment the recorder is added, and both the events and the hashes are placed by
 * that count.
 */
#include "drive/runs/replay.h"

#include "drive/journey.h"
#include "drive/runs/autoplay.h"
#include "drive/runs/state_hash.h"
#include "drive/runs/step_clock.h"
#include "engine/core/parse_number.h"
#include "engine/device/input.h"
#include "engine/render/screen.h"
#include "engine/text/text_file.h"

namespace zubo::drive {
namespace {

// As long as the player waits to begin a campaign stage in `Autoplay`.
constexpr int SettlingSteps = 20;
constexpr double MostSecondsToStart = 60;

// Its routine resumes after every step, once the step's contacts have been told.
class StepRecorder final : public Component {
 public:
  std::vector<uint64_t> Hashes;

 private:
  void OnEnable() override { StartRoutine(Record()); }

  Routine Record() {
    for (;;) {
      co_await PhysicsStep();
      Hashes.push_back(HashSimulation());
    }
  }
};

// Shares of the screen become a position only here, so one track fits any screen size.
void Tell(const InputTrack::Event& event) {
  const Vec2 place = Screen::Size() * event.Place;
  switch (event.Kind) {
    case InputTrack::Move::Press: return Input::Press(place);
    case InputTrack::Move::Drag: return Input::Move(place);
    case InputTrack::Move::Release: return Input::Release();
  }
}

}  // namespace

InputTrack InputTrack::Parse(std::string_view text) {
  InputTrack track;
  for (const std::string_view line : text_file::Lines(text)) {
    const std::vector<std::string_view> fields = text_file::Fields(line, ' ');
    if (fields.empty()) continue;
    std::vector<float> numbers;
    for (const std::string_view field : std::span(fields).subspan(1)) {
      const std::optional<float> number = ParseNumber<float>(field);
      if (!number) throw std::runtime_error(fmt::format("not a number: {}", line));
      numbers.push_back(*number);
    }
    Event event;
    const bool isRelease = fields[0] == "release";
    if (fields[0] == "press") {
      event.Kind = Move::Press;
    } else if (fields[0] == "drag") {
      event.Kind = Move::Drag;
    } else if (!isRelease) {
      throw std::runtime_error(fmt::format("expected press, drag or release: {}", line));
    }
    // A release has its step alone, as in "release 40"; the others add a place, as in "press 12
    // 0.5 0.55". The step must be a whole number.
    if (numbers.size() != (isRelease ? 1U : 3U) || numbers[0] != std::floor(numbers[0])) {
      throw std::runtime_error(
          fmt::format("expected a step and, but for a release, a place: {}", line));
    }
    event.Step = static_cast<int>(numbers[0]);
    if (!isRelease) event.Place = {numbers[1], numbers[2]};
    // Equal steps are allowed and keep the order of their lines. `Replay` goes through the events
    // once and relies on this order.
    if (!track.Events.empty() && event.Step < track.Events.back().Step) {
      throw std::runtime_error(fmt::format("out of order: {}", line));
    }
    track.Events.push_back(event);
  }
  return track;
}

std::vector<uint64_t> Replay(Driver& driver, const InputTrack& track, int framesPerSecond,
                             int steps) {
  if (!driver.RunUntil(MayStart, MostSecondsToStart)) throw JourneyError("no race is running");
  for (int step = 0; step < SettlingSteps; ++step) driver.RunFrame(FrameToNextStep());

  // Added only after the settling steps, so that the first hash belongs to the first step of the
  // replay.
  Object& host = Object::Create("StepRecorder");
  const Handle<StepRecorder> recorder = host.Add<StepRecorder>();
  const int64_t firstStep = Time::StepCount();
  const int64_t start = Time::Game().Ticks();
  const auto stepsDone = [&] { return static_cast<int>(Time::StepCount() - firstStep); };
  auto event = track.Events.begin();
  for (int64_t frame = 1; stepsDone() < steps; ++frame) {
    for (; event != track.Events.end() && event->Step <= stepsDone(); ++event) {
      // A frame can hold several steps. If one takes the count from 3 to 5, an event for step 4
      // had no gap between frames to be told in, so the replay stops instead of telling it late.
      if (event->Step < stepsDone()) {
        throw JourneyError(fmt::format("step {} ends inside a frame at {} frames a second",
                                       event->Step, framesPerSecond));
      }
      Tell(*event);
    }
    // To the nearest tick, so that frames of the same rate keep the same lengths in any run.
    const int64_t end = start + (2 * frame * TimeSpan::TicksPerSecond + framesPerSecond) /
                                    (2 * int64_t{framesPerSecond});
    // Measured from where the clock stands to the frame's rounded end, so that rounding never adds
    // up. With 100 ticks to a second, 60 frames a second would end at ticks 2, 3 and 5, making
    // frames of 2, 1 and 2 ticks.
    driver.RunFrame(TimeSpan::FromTicks(end - Time::Game().Ticks()));
  }
  // Copied out before the host and its recorder are destroyed. The last frame may run past the
  // wanted count, and the extra hashes are cut off.
  std::vector<uint64_t> hashes = recorder->Hashes;
  hashes.resize(steps);
  host.Destroy();
  return hashes;
}

}  // namespace zubo::drive
