/*
 * Builds an online race without a server and steps it frame by frame on the caller's clock. The
 * constructor sets up the game root, the level and the racers, puts them all at the start and only
 * then takes the start time. From there RunFrame moves the race on, while the handlers subscribed
 * to each racer count deaths, restart the racer and note its first finish.
 */
#include "levels/bot_race.h"

#include "bots/bot_graphs.h"
#include "engine/scene/frame_loop.h"
#include "race/character/racer_builder.h"
#include "race/level_file/level_builder.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"

namespace zubo::levels {
namespace {

// Fills the high half of a bot's user id and leaves the low 32 bits free for the seed.
constexpr int64_t BotIdBase = int64_t{7} << 32;

}  // namespace

// Presses for the rhythm's hold and lets go for its release, over and over from the start, and
// starts again from the start after a death, as every racer of a race does.
class RhythmRacer final : public CharacterController {
 public:
  Rhythm Beat;
  // Set once the race begins. A death does not change it, so the beat runs on through restarts.
  TimeSpan Start{};

 private:
  void OnFrame() override {
    const auto steps = static_cast<int>((Time::Game() - Start).Ticks() / Time::Step.Ticks());
    const int beat = Beat.HoldSteps + Beat.ReleaseSteps;
    // With a wait of 10, a hold of 20 and a release of 15 steps, the beat is 35: pressed in steps
    // 10 to 29, released in 30 to 44, and pressed again at 45. Hold and release must not both be
    // zero, as their sum divides.
    const bool isPressed =
        steps >= Beat.WaitSteps && (steps - Beat.WaitSteps) % beat < Beat.HoldSteps;
    // A press is given once, on the frame where it begins, but the release is repeated in every
    // frame without a press.
    if (isPressed && !_wasPressed) Pressed();
    if (!isPressed) Release();
    _wasPressed = isPressed;
    // Runs last, so that the base class works with this frame's input.
    CharacterController::OnFrame();
  }

  bool _wasPressed = false;
};

// The match controller would restart a racer that dies; here the race does it, the same way.
BotRace::BotRace(VirtualClock& clock, const LevelDefinition& level,
                 std::span<const Entrant> entrants, std::optional<Rhythm> rhythm)
    : _clock(clock) {
  // Without a session of the caller's, one that connects to nothing: the bots then race without
  // a lobby, and so cast no spells.
  if (!Client::Game()) Client::Create();
  auto& root = Object::Create("ZuBo").Add<ZuBo>();
  root.ChangeGameType(GameType::Online);
  auto& levels = Object::Create("MultiplayerLevelController").Add<MultiplayerLevelController>();
  root.MultiplayerController->MultiplayerLevelController = levels;
  RunFrame();

  Object& levelRoot = BuildLevel(level, nullptr);
  _level = levelRoot.Get<MultiplayerLevelData>();
  levels.CurrentLevelData = _level;
  levelRoot.SetActive(true);

  for (size_t i = 0; i < entrants.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    auto& player = BuildRacerSlot<BotController>(fmt::format("Bot{}", slot), slot);
    PlayerProfile profile;
    // The cast to unsigned keeps a negative seed from spreading its sign over the high half. Seed
    // 1 gives 7 * 2^32 + 1.
    profile.UserId = BotIdBase | static_cast<uint32_t>(entrants[i].Seed);
    profile.UserName = fmt::format("Bot{}", slot);
    player.Initialize(profile);
    auto& bot = AttachCharacter<MpBotCharacterController>(player);
    player.MultiplayerCharacterController = bot;
    // The holds are kept as long as the race, beside the racers whose speed they scale.
    _levelEffects.push_back(
        bot.Statuses().Scale(RacerEffect::HorizontalSpeed, level.HorizontalSpeedMultiplier));
    bot.SetStateMachineController(root.MultiplayerController->DefaultBotControllerPath);
    // The narrowing cast drops the high half of the id and leaves the entrant's seed.
    bot.SetRandomSeed(static_cast<int32_t>(bot.UserId()));
    bot.SetPvPStrength(entrants[i].Strength);
    // The handlers keep `this` and an index, not references into the vectors, which may still move
    // as more bots are added. The race itself must stay where it is.
    bot.Died.Subscribe(Forever, [this, i] {
      ++_deaths[i];
      _bots[i]->RestartPlayer(true);
    });
    bot.PlayerReachedEnd.Subscribe(Forever, [this, i] {
      // Only the first arrival counts; a later one leaves the time as it was.
      if (!_finishes[i]) _finishes[i] = Seconds();
    });
    // These three vectors grow together, so one index means the same bot in each.
    _bots.emplace_back(bot);
    _finishes.emplace_back();
    _deaths.push_back(0);
    player.EnablePlayer();
  }
  if (rhythm) {
    auto& player = BuildRacerSlot<PlayerController>("Player", LocalRacerSlot);
    auto& racer = AttachCharacter<RhythmRacer>(player);
    racer.Beat = *rhythm;
    _levelEffects.push_back(
        racer.Statuses().Scale(RacerEffect::HorizontalSpeed, level.HorizontalSpeedMultiplier));
    racer.Died.Subscribe(Forever, [this] {
      ++_rhythmDeaths;
      _rhythmRacer->RestartPlayer(true);
    });
    racer.PlayerReachedEnd.Subscribe(Forever, [this] {
      if (!_rhythmFinish) _rhythmFinish = Seconds();
    });
    _rhythmRacer = racer;
    player.EnablePlayer();
  }
  RunFrame();
  for (const Handle<MpBotCharacterController>& bot : _bots) {
    bot->RestartPlayer(true);
    bot->PrepareForLevel();
  }
  if (_rhythmRacer) {
    _rhythmRacer->RestartPlayer(true);
    _rhythmRacer->PrepareForLevel();
  }
  // Read after the set-up frames, so they do not count in the finish times. No frame runs between
  // this and the end of the constructor, so all racers share one start.
  _start = Time::Game();
  if (_rhythmRacer) _rhythmRacer->Start = _start;
  for (const Handle<MpBotCharacterController>& bot : _bots) bot->BypassIdleState();
}

void BotRace::RunFrame() {
  // The clock moves by one fixed frame before the engine runs it, so game time does not depend on
  // how long the work takes.
  _clock.Advance(Time::Frame);
  FrameLoop::RunFrame();
}

float BotRace::Seconds() const {
  return static_cast<float>((Time::Game() - _start).TotalSeconds());
}

void BotRace::RunUntilFinished(float seconds) {
  const auto isRacing = [](const std::optional<float>& finish) { return !finish; };
  // The time is tested before each frame, so the last one can carry the race slightly past the
  // limit. Racers that have finished stay in the race while others are still under way.
  while (Seconds() < seconds &&
         (std::ranges::any_of(_finishes, isRacing) || (_rhythmRacer && isRacing(_rhythmFinish)))) {
    RunFrame();
  }
}

}  // namespace zubo::levels
