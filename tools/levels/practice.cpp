/*
 * Steps a racer through a level on a virtual clock, for code that tries out presses. The
 * constructor builds the racer and the level and lets both settle; then Step or Play sets the
 * press and runs a frame up to the next physics step. The racer's events raise flags, which
 * callers read between steps. The questions about danger also consult the level's definition, for
 * what practice does not simulate. The destructor resets the engine, so two of these must not be
 * alive at once.
 */
#include "levels/practice.h"

#include "drive/runs/pilot.h"
#include "drive/runs/step_clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame_loop.h"
#include "race/character/racer_builder.h"
#include "race/character/rope_controller.h"
#include "race/level/banana.h"
#include "race/level_file/level_builder.h"

namespace zubo::levels {

// Turns a button that is held or not into the calls that the character expects, and counts bananas
// by itself.
class PracticeRacer final : public CharacterController {
 public:
  bool IsPressed = false;
  int Bananas = 0;

 private:
  void OnFrame() override {
    // Pressed is called only on the frame where the button goes down, so a held button is one
    // press. The base class runs last, to act on the input in the same frame.
    if (IsPressed && !_wasPressed) Pressed();
    if (!IsPressed) Release();
    _wasPressed = IsPressed;
    CharacterController::OnFrame();
  }

  void OnTriggerEnter(Collider& other) override {
    if (other.Host().Find<Banana>()) {
      ++Bananas;
      // Switched off at once, so that a banana is counted only once.
      other.Host().SetActive(false);
    }
    CharacterController::OnTriggerEnter(other);
  }

  bool _wasPressed = false;
};

namespace {

constexpr int SettlingSteps = 25;
constexpr size_t LongestRunSteps = 5000;
constexpr Vec2 SpellBoxSize{1.6f, 1.6f};

// A cloud gathers for a second and then strikes for 0.8 s. These leave room on both sides.
constexpr float LightningPeriod = 3;
constexpr float FirstStrikePhase = 0.8f;
constexpr float LastStrikePhase = 2.2f;
constexpr float BoltSpread = 0.5f;

}  // namespace

// Keeps a reference to `level` and not a copy, so the level has to outlive the Practice.
Practice::Practice(const LevelDefinition& level, const LevelArt* art, PracticeEntry entry)
    : _definition(level) {
  ConfigureRacePhysics();
  auto& player = BuildRacerSlot<PlayerController>("Player", LocalRacerSlot);
  _racer = AttachCharacter<PracticeRacer>(player);
  _racer->Died.Subscribe(Forever, [this] { _hasDied = true; });
  _racer->PlayerReachedEnd.Subscribe(Forever, [this] { _hasReachedEnd = true; });
  _racer->RopeController()->CollideWithDanger.Subscribe(Forever, [this] { _isRopeCut = true; });
  _levelEffects.push_back(
      _racer->Statuses().Scale(RacerEffect::HorizontalSpeed, level.HorizontalSpeedMultiplier));
  RunFrame(Time::Frame);
  // Brings the clock onto a physics step, so that the offset that follows is measured from there.
  RunFrame(drive::FrameToNextStep());
  // Only the part beyond whole steps counts. With steps of 20 ms and frames of 16 ms, two frames
  // are 32 ms and leave 12. A remainder of zero runs no frame.
  const TimeSpan pastStep =
      TimeSpan::FromTicks(entry.FramesPastStep * Time::Frame.Ticks() % Time::Step.Ticks());
  if (pastStep > TimeSpan{}) RunFrame(pastStep);

  Object& root = BuildLevel(level, art);
  _level = root.Get<BaseLevelData>();
  const auto* const stage = root.Find<CampaignLevelData>();
  const float fragility = stage ? stage->FragilityMultiplier() : level.Fragility;
  _levelEffects.push_back(_racer->Statuses().Scale(RacerEffect::Fragility, fragility));
  // The level is switched on only once the racer's speed and fragility are set.
  root.SetActive(true);
  player.EnablePlayer();
  for (int frame = 0; frame < entry.FramesShown; ++frame) RunFrame(Time::Frame);
  // Half a second without a press. The first of these steps also brings the clock back onto a
  // physics step, whatever the entry left over.
  for (int step = 0; step < SettlingSteps; ++step) Step(false);
}

Practice::~Practice() { ResetEngine(); }

void Practice::RunFrame(TimeSpan length) {
  _clock.Advance(length);
  FrameLoop::RunFrame();
}

void Practice::Step(bool isPressed) {
  _racer->IsPressed = isPressed;
  RunFrame(drive::FrameToNextStep());
}

// Meant for one run per Practice: the flags for death and arrival are not cleared, so after either
// a second call would record nothing.
Practice::Outcome Practice::Play(const drive::Run& run) {
  // Lets go first, so that the run's first press counts as a new one even if the caller was
  // holding.
  Step(false);
  for (int wait = drive::StepsUntilStart(run, *_level); wait > 0; --wait) Step(false);
  drive::Pilot pilot(run);
  Outcome outcome;
  // The cap of 5000 steps is 100 s. A run that reaches it, or dies, is returned with IsFinished
  // false.
  while (!_hasDied && !_hasReachedEnd && outcome.Track.size() < LongestRunSteps) {
    // After arrival nothing is pressed any more, but the steps still count until the end is
    // reached.
    Step(!HasArrived() && pilot.ShouldPress(*_racer));
    outcome.Track.push_back(_racer->GetLocalUserSnapshot());
  }
  outcome.IsFinished = _hasReachedEnd;
  // Counted in steps and without the wait before the start: 1000 samples are 20 s.
  outcome.Seconds = static_cast<float>(outcome.Track.size()) * Time::StepSeconds;
  outcome.Bananas = Bananas();
  outcome.IsRopeCut = _isRopeCut;
  return outcome;
}

Vec2 Practice::Position() const { return _racer->ActorRigidbody().Position(); }
Vec2 Practice::Velocity() const { return _racer->ActorRigidbody().Velocity; }
int Practice::Bananas() const { return _racer->Bananas; }
int Practice::StepsShown() const { return drive::StepsShown(*_level); }
bool Practice::HasArrived() const { return _racer->InDropArea || _racer->IsWalking(); }

bool Practice::IsNearTrouble(float margin) const {
  const Rect reach = _racer->ActorCollider()->Bounds().Expanded(Vec2(margin));
  // Room for one hit is enough, since the question is only whether there is any.
  std::array<Collider*, 1> found{};
  return _isRopeCut || reach.Min.y < LevelSpace::WaterY || reach.Max.y > LevelSpace::CeilingY ||
         MightMeetSpell(reach) || (!_definition.Id.IsStage() && MightBeStabbed(reach)) ||
         !Physics::OverlapBox(reach, Layers::Obstacle, found, Triggers::Include).empty();
}

// A race cannot wait for its moment, so a spear is in the way even while it is withdrawn.
bool Practice::MightBeStabbed(const Rect& reach) const {
  return std::ranges::any_of(_definition.Spears, [&](const SpearDefinition& spear) {
    // An upright spear gives a box without width, so half the shaft is added on each side.
    const Rect shaft = Rect{spear.Base, spear.Base}.Including(spear.Tip);
    return shaft.Expanded({SpearDefinition::Width / 2, 0}).Overlaps(reach);
  });
}

// Spells need the game's controllers, so practice only knows where and when they would begin.
bool Practice::MightMeetSpell(const Rect& reach) const {
  const float seconds = static_cast<float>(StepsShown()) * Time::StepSeconds;
  const auto isTouched = [&](const Rect& area) { return area.Overlaps(reach); };
  const auto isCollected = [&](const SpellBoxDefinition& box) {
    return isTouched(Rect::FromCenter(box.Position, SpellBoxSize));
  };
  const auto strikes = [&](const LightningDefinition& bolt) {
    // The place in the bolt's cycle. With a delay of 1 s, 5.5 s is phase 1.5 and in the way, while
    // 6.5 s is phase 2.5 and clear.
    const float phase = Repeat(seconds - bolt.Delay, LightningPeriod);
    return phase > FirstStrikePhase && phase < LastStrikePhase &&
           isTouched(Rect{bolt.Target, bolt.Cloud}.Expanded({BoltSpread, 0}));
  };
  return std::ranges::any_of(_definition.Bats, isTouched) ||
         std::ranges::any_of(_definition.SpellBoxes, isCollected) ||
         std::ranges::any_of(_definition.Lightnings, strikes);
}

}  // namespace zubo::levels
