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

constexpr int64_t BotIdBase = int64_t{7} << 32;

}  // namespace

// The match controller would restart a racer that dies; here the race does it, the same way.
BotRace::BotRace(VirtualClock& clock, const LevelDefinition& level,
                 std::span<const Entrant> entrants)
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
    profile.UserId = BotIdBase | static_cast<uint32_t>(entrants[i].Seed);
    profile.UserName = fmt::format("Bot{}", slot);
    player.Initialize(profile);
    auto& bot = AttachCharacter<MpBotCharacterController>(player);
    player.MultiplayerCharacterController = bot;
    _levelEffects.push_back(
        bot.Statuses().Scale(RacerEffect::HorizontalSpeed, level.HorizontalSpeedMultiplier));
    bot.SetStateMachineController(root.MultiplayerController->DefaultBotControllerPath);
    bot.SetRandomSeed(static_cast<int32_t>(bot.UserId()));
    bot.SetPvPStrength(entrants[i].Strength);
    bot.Died.Subscribe(Forever, [this, i] {
      ++_deaths[i];
      _bots[i]->RestartPlayer(true);
    });
    bot.PlayerReachedEnd.Subscribe(Forever, [this, i] {
      if (!_finishes[i]) _finishes[i] = Seconds();
    });
    _bots.emplace_back(bot);
    _finishes.emplace_back();
    _deaths.push_back(0);
    player.EnablePlayer();
  }
  RunFrame();
  for (const Handle<MpBotCharacterController>& bot : _bots) {
    bot->RestartPlayer(true);
    bot->PrepareForLevel();
  }
  _start = Time::Game();
  for (const Handle<MpBotCharacterController>& bot : _bots) bot->BypassIdleState();
}

void BotRace::RunFrame() {
  _clock.Advance(Time::Frame);
  FrameLoop::RunFrame();
}

float BotRace::Seconds() const {
  return static_cast<float>((Time::Game() - _start).TotalSeconds());
}

void BotRace::RunUntilFinished(float seconds) {
  while (Seconds() < seconds && std::ranges::any_of(_finishes, [](auto f) { return !f; })) {
    RunFrame();
  }
}

}  // namespace zubo::levels
