// Playing a level, and watching the other racers of an online race.
#include <fmt/format.h>

#include "drive/command_table.h"
#include "drive/runs/autoplay.h"
#include "drive/runs/racer_track.h"
#include "race/character/character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/player_controller.h"
#include "race/sync/network_sync.h"
#include "race/sync/synced_character_controller.h"
#include "race/zubo.h"
#include "spells/spell_base.h"

namespace zubo::drive {
namespace {

// A float because Step's numbers are read as such; PlayToFinish rounds it to a whole count.
constexpr float UsualAttempts = 20;
// The limit in seconds that is handed to Autoplay along with the attempts.
constexpr double MostSeconds = 300;
// Less than any race level is long, and more than a racer slides when it is put at the start.
constexpr float LeastReach = 5;
// Slower than a racer ever swings.
constexpr float LeastSpeedUnderWay = 0.5f;
// Shorter than anybody takes for a race.
constexpr size_t LeastFramesWatched = 100;

void PlayToFinish(Driver& driver, const Step& step) {
  Autoplay(driver, RoundToInt(step.NumberOr(0, UsualAttempts)), MostSeconds);
}

// Ignores upper and lower case, but the lengths must be equal, so "Ann" does not match "Anna". The
// casts are needed because std::tolower is undefined for negative values, which a plain char can
// hold in names beyond ASCII.
bool IsNamed(const PlayerControllerBase& slot, std::string_view name) {
  if (!slot.PlayerProfile) return false;
  const std::string& own = slot.PlayerProfile->UserName;
  return std::ranges::equal(own, name, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// The racer of that name whom another client drives, while it races here.
SyncedCharacterController* RemoteRacer(std::string_view name) {
  // Looked up afresh on every call, as there may be no game yet or one of another kind; the cast
  // then gives null, and so does a race that is not in the Running state.
  const auto* game = ZuBo::Instance()
                         ? dynamic_cast<MultiplayerController*>(ZuBo::Instance()->GameController())
                         : nullptr;
  if (!game || game->Status() != GameController::GameStatus::Running) return nullptr;
  for (const auto& [id, slot] : game->Players) {
    const auto* opponent = slot ? dynamic_cast<const OpponentController*>(slot.Get()) : nullptr;
    // Empty slots, the own player and racers who are no longer playing are passed over.
    if (!opponent || !IsNamed(*opponent, name) || !game->IsStillPlaying(id)) continue;
    SyncedCharacterController* racer = opponent->MultiplayerCharacterController.Get();
    // The first match decides: if its character is missing or inactive, the answer is null and no
    // later slot is tried.
    return racer && racer->IsActiveAndEnabled() ? racer : nullptr;
  }
  return nullptr;
}

// Keeps the name and not a pointer to the racer, so it can start before the racer exists and carry
// on after it has gone. What it sees goes into the track, which the two expect commands judge.
class RacerWatch final : public Driver::Watch {
 public:
  explicit RacerWatch(std::string name) : _name(std::move(name)) {}

  void AfterFrame() override {
    SyncedCharacterController* racer = RemoteRacer(_name);
    // A frame without the racer is recorded as an empty sample and not left out, so the track can
    // tell a gap from a movement.
    if (!racer) return _track.Add(std::nullopt);
    const NetworkSync* sync = racer->NetworkSynchronizer();
    // The count is tested first, so front() is never read from an empty buffer. A speed of exactly
    // 0.5 does not yet count as under way.
    const bool isUnderWay = sync && sync->StateCount() >= 2 &&
                            Length(sync->StateBuffer().front().Velocity) > LeastSpeedUnderWay;
    _track.Add(RacerTrack::Sample{racer->Host().DrawPosition(), racer->GetInitialStartPosition(),
                                  isUnderWay});
  }

  const RacerTrack& Track() const { return _track; }

 private:
  std::string _name;
  RacerTrack _track;
};

// The prefix sets these watches apart from others in the driver's map. The name goes in as typed,
// so although IsNamed ignores case, a journey must spell it the same way in each command to reach
// the same watch.
std::string WatchKey(const Step& step) { return "racer " + step.Arguments[0]; }

RacerWatch& WatchOf(Driver& driver, const Step& step) {
  // The lookup inserts an empty entry for a new key, which the next line fills; a second call
  // finds the same watch and its track so far. The cast relies on nothing but a RacerWatch being
  // stored under such a key.
  std::unique_ptr<Driver::Watch>& watch = driver.Watches[WatchKey(step)];
  if (!watch) watch = std::make_unique<RacerWatch>(step.Arguments[0]);
  return static_cast<RacerWatch&>(*watch);
}

void WatchRacer(Driver& driver, const Step& step) { WatchOf(driver, step); }

void ExpectRacerMoves(Driver& driver, const Step& step) {
  // Starts the watch if there is none yet, in which case only movement from now on counts. With a
  // watch already running, a reach of 5 gained earlier passes at once.
  RacerWatch& watch = WatchOf(driver, step);
  const auto hasMoved = [&] { return watch.Track().Reach() >= LeastReach; };
  if (!driver.RunUntil(hasMoved, step.NumberOr(1, PatienceSeconds))) {
    throw JourneyError(
        fmt::format("{} has not moved: {}", step.Arguments[0], watch.Track().Summary()));
  }
}

void ExpectRacerSmooth(Driver& driver, const Step& step) {
  // Unlike the command above, this one starts no watch, since a new one would have nothing to
  // judge.
  const auto found = driver.Watches.find(WatchKey(step));
  if (found == driver.Watches.end()) throw JourneyError("nobody watches " + step.Arguments[0]);
  // The watch leaves the map before the verdict, so it ends even if the step fails. The local
  // pointer keeps the track alive until the function returns.
  const std::unique_ptr<Driver::Watch> watch = std::move(found->second);
  driver.Watches.erase(found);
  const RacerTrack& track = static_cast<RacerWatch&>(*watch).Track();
  fmt::print("{}: {}\n", step.Arguments[0], track.Summary());
  if (const auto fault = track.Fault())
    throw JourneyError(step.Arguments[0] + " judders: " + *fault);
  // A track without a fault proves little if it is short, so it needs both enough frames and
  // enough way: 400 frames with a reach of 3 still fail.
  if (track.FrameCount() < LeastFramesWatched || track.Reach() < LeastReach) {
    throw JourneyError(
        fmt::format("{} was hardly seen racing: {}", step.Arguments[0], track.Summary()));
  }
}

CharacterController* LocalRacer() {
  const PlayerController* const player = ZuBo::Instance() ? ZuBo::Instance()->Player1() : nullptr;
  return player ? player->CharacterController.Get() : nullptr;
}

void ExpectEffect(Driver& driver, const Step& step) {
  const auto effect = ParseEnum<SpellEffectType>(step.Arguments[0]);
  if (!effect) throw JourneyError("no such effect: " + step.Arguments[0]);
  const auto isUnder = [&] {
    // Fetched at each check and not once before the wait, as there may be no racer at first.
    const CharacterController* racer = LocalRacer();
    if (!racer) return false;
    const auto found = racer->ActiveDurationBasedSpells.find(*effect);
    // An entry can be present but empty, so finding the key is not enough.
    return found != racer->ActiveDurationBasedSpells.end() && static_cast<bool>(found->second);
  };
  if (!driver.RunUntil(isUnder, step.NumberOr(1, PatienceSeconds))) {
    throw JourneyError("the racer is not under " + step.Arguments[0]);
  }
}

}  // namespace

// The names in the usages are matched by position: the optional SECONDS is argument 1 in the
// handlers, after NAME or EFFECT.
void AddRaceCommands(CommandTable& table) {
  table.Add("autoplay [ATTEMPTS]", "races to the finish, and starts again after a death",
            PlayToFinish);
  table.Add("watch-racer NAME", "follows another client's racer from now on, frame by frame",
            WatchRacer);
  table.Add("expect-racer-moves NAME [SECONDS]", "waits until that racer has come some way",
            ExpectRacerMoves);
  table.Add("expect-racer-smooth NAME", "ends the watch; fails on a jump or a stop in its path",
            ExpectRacerSmooth);
  table.Add("expect-effect EFFECT [SECONDS]", "waits until the own racer is under Ice, Drunk...",
            ExpectEffect);
}

}  // namespace zubo::drive
