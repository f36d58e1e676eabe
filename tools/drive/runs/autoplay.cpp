/*
 * Presses and lifts one finger at a fixed place, one physics step at a time, until the racer
 * reaches the finish. `Autoplay` keeps a single `Player` for all attempts, so they share one
 * deadline and one finger state. Each attempt waits for `MayStart`, loads the level's run and
 * gives it to a new `Pilot`, whose answer goes into `Step`. All time passes through `Step`, which
 * is why the deadline is checked there.
 */
#include "drive/runs/autoplay.h"

#include "drive/journey.h"
#include "drive/runs/pilot.h"
#include "drive/runs/step_clock.h"
#include "engine/ui/pointer.h"
#include "race/character/character_controller.h"
#include "race/match/game_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"

namespace zubo::drive {
namespace {

// In shares of the screen: clear of the HUD for either hand.
constexpr Vec2 FingerPlace{0.5f, 0.55f};
// A racer that has just been put at the start needs a moment to come to rest.
constexpr int SettlingSteps = 20;

Vec2 FingerPosition() { return Screen::Size() * FingerPlace; }

// Null if there is no game instance, no player or no controller yet, so callers can ask at any
// time.
CharacterController* LocalRacer() {
  const PlayerController* const player = ZuBo::Instance() ? ZuBo::Instance()->Player1() : nullptr;
  return player ? player->CharacterController.Get() : nullptr;
}

class Player {
 public:
  Player(Driver& driver, double mostSeconds)
      : _driver(driver), _deadline(Time::Real() + TimeSpan::FromSeconds(mostSeconds)) {}

  // Gives the reason if the racer dies.
  std::optional<DeathReason> Attempt() {
    while (!MayStart()) Step(false);
    // `MayStart` has just found both the level and the racer, with no frame run since, so neither
    // needs a check.
    const BaseLevelData& level = *Object::FindInScene<BaseLevelData>();
    const Handle<CharacterController> racer = LocalRacer();
    Run run = Run::Load(level.Id);
    Wait(SettlingSteps);
    Wait(StepsUntilStart(run, level));

    std::optional<DeathReason> death;
    // Declared after `death`, so it is destroyed first, while the variable that the handler writes
    // to still exists.
    Trackable attempt;
    racer->Died.Subscribe(&attempt,
                          [&](DeathReason reason, int, PlayerControllerBase&) { death = reason; });
    Pilot pilot(std::move(run));
    while (!death && !racer->InDropArea && !racer->IsWalking()) Step(pilot.ShouldPress(*racer));
    // After a finish the finger stays as it was for the least gap between moves before it is
    // lifted. After a death it is lifted at once.
    Wait(Run::LeastStepsBetweenMoves, _isDown && !death);
    Step(false);
    return death;
  }

 private:
  void Wait(int steps, bool isDown = false) {
    for (; steps > 0; --steps) Step(isDown);
  }

  void Step(bool isDown) {
    if (Time::Real() > _deadline) {
      throw JourneyError(MayStart() ? "the finish was not reached in time" : "no race is running");
    }
    // Only changes are passed on, so a finger held for many steps is pressed once.
    if (isDown && !_isDown) Input::Press(FingerPosition());
    if (!isDown && _isDown) Input::Release();
    _isDown = isDown;
    _driver.RunFrame(FrameToNextStep());
  }

  Driver& _driver;
  TimeSpan _deadline;
  bool _isDown = false;
};

}  // namespace

bool MayStart() {
  const CharacterController* const racer = LocalRacer();
  if (!racer || !racer->IsActiveAndEnabled() || racer->IsInputBlocked()) return false;
  // A racer was found through the instance, so the instance exists here.
  const GameController* const game = ZuBo::Instance()->GameController();
  return game && game->Status() == GameController::GameStatus::Running &&
         Object::FindInScene<BaseLevelData>() && !ui::Pointer::IsOverUi(FingerPosition());
}

void Autoplay(Driver& driver, int mostAttempts, double mostSeconds) {
  Player player(driver, mostSeconds);
  for (int attempt = 1;; ++attempt) {
    const std::optional<DeathReason> death = player.Attempt();
    if (!death) return;
    // With three attempts allowed, the third death throws. At least one attempt is made, even for
    // zero.
    if (attempt >= mostAttempts) throw JourneyError(fmt::format("the racer died: {}", *death));
  }
}

}  // namespace zubo::drive
