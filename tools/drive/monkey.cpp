/*
 * Plays random deeds until enough game time has passed, then checks what they left behind. `Play`
 * goes to the main menu before and after the deeds and counts live objects and subscriptions at
 * both visits, so that the two counts are taken in like places. Deeds that switch something off
 * and on go through the command table as journeys of one step, while taps, drags and keys go
 * straight to the driver's robot. The deeds draw their choices from the one seeded generator, so
 * an added or moved draw changes all that follows for a given seed.
 */
#include "drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/event.h"
#include "engine/device/device.h"
#include "engine/net/message_writer.h"
#include "engine/scene/object.h"
#include "engine/ui/automation/inspection.h"
#include "engine/ui/canvas.h"
#include "models/wire/codec.h"
#include "models/wire/wire.h"
#include "server_client/client.h"

namespace zubo::drive {
namespace {

// How the player spends the time, in shares of the actions.
enum class Deed : uint8_t { Tap, Drag, Type, Back, Wait, Focus, Link, Network, Backend, Home };

// The name is the key under which the deed is counted, and for link, network and backend also the
// command that `Act` runs, so it can't be reworded freely.
struct Share {
  Deed What;
  std::string_view Name;
  int Weight;
};

// The weights add up to 100, the span that `Act` draws from. A change to one must be made good in
// another.
constexpr std::array Shares{
    Share{Deed::Tap, "tap", 60},        Share{Deed::Drag, "drag", 10},
    Share{Deed::Type, "type", 4},       Share{Deed::Back, "back", 8},
    Share{Deed::Wait, "wait", 12},      Share{Deed::Focus, "focus", 2},
    Share{Deed::Link, "link", 1},       Share{Deed::Network, "network", 1},
    Share{Deed::Backend, "backend", 1}, Share{Deed::Home, "home", 1},
};

// Long enough for an online race to end by its time limit, with the results after it.
constexpr double HomePatienceSeconds = 300;
// A second back press within a second of the first quits from the main menu.
constexpr double BackPauseSeconds = 1.2;

// Besides plain words there are an empty text, markup, blanks at both ends, characters of several
// bytes and a long row of digits.
constexpr std::array Texts{"Swinger",
                           "",
                           "a",
                           "<b>bold</b>",
                           "  spaced  ",
                           "Zoë 🐒 ☃",
                           "0123456789012345678901234567890123456789012345678901234567890123456"};

// Encodes the fields as they would go over the wire, so that parts of any type can be compared as
// plain bytes.
template <class... T>
std::vector<std::uint8_t> BytesOf(T... fields) {
  MessageWriter writer;
  Wire{writer}(fields...);
  return writer.TakeBytes();
}

// What a player reads off the account, in named parts, so that a difference says where it is.
// What moves with the server's clock (leaderboard places, stamps) is left out.
std::map<std::string, std::vector<std::uint8_t>> AccountParts() {
  const AccountInfo& a = Client::AccountInfo;
  // A copy, so that blanking the fields below leaves the client's own profile alone.
  PlayerProfile profile = Client::PlayerProfile;
  profile.LastSeenAt = {};
  profile.PvPRank = 0;
  profile.PvPScore = 0;
  return {
      {"profile", Encode(profile)},
      {"resource", Encode(a.Resource)},
      {"stages", BytesOf(a.CampaignProgresses)},
      {"equipment", BytesOf(a.Equipments)},
      {"cards", BytesOf(a.SpellCards)},
      {"deck", BytesOf(a.SpellDeck)},
      {"packs", BytesOf(a.CardPacks)},
      {"unclaimed", BytesOf(a.UnclaimedRewards)},
      {"tutorials", BytesOf(a.CompletedTutorials)},
  };
}

// A control that closes what is open or leads on from it, by the words its name holds, the first
// word first.
Object* FindCloser() {
  constexpr std::array Words{"Close", "Cancel",  "Okay", "Ok",    "Continue", "Back", "Home",
                             "Claim", "Collect", "Skip", "Later", "Again",    "No"};
  const std::vector<Object*> controls = ui::Robot::OperableControls();
  // The words are the outer loop, so their order decides and not the order of the controls:
  // "CloseButton" wins over "ContinueButton" wherever the two stand. The match is case-sensitive
  // and may lie anywhere in the name.
  for (const std::string_view word : Words) {
    const auto found = std::ranges::find_if(
        controls, [&](const Object* it) { return it->Name().find(word) != std::string::npos; });
    if (found != controls.end()) return *found;
  }
  return nullptr;
}

}  // namespace

Monkey::Monkey(const CommandTable& commands, Driver& driver, uint64_t seed)
    : _commands(commands), _driver(driver), _random(seed) {}

Monkey::Figures Monkey::Play(double gameMinutes) {
  // Taken before the first way home, so that trip uses up some of the minutes too.
  const DateTime start = Clock::UtcNow();
  const auto elapsed = [&] { return (Clock::UtcNow() - start).TotalMinutes(); };
  GoHome();
  _figures.ObjectsAtFirstMenu = Object::TotalCount();
  _figures.SubscriptionsAtFirstMenu = EventBase::TotalSubscriptions();
  while (elapsed() < gameMinutes) Act();
  GoHome();
  // Read before the login check, which restarts the game. The totals are only reported; no limit
  // is applied to them here.
  _figures.ObjectsAtLastMenu = Object::TotalCount();
  _figures.SubscriptionsAtLastMenu = EventBase::TotalSubscriptions();
  ExpectFreshLoginToAgree();
  _figures.GameMinutes = elapsed();
  return _figures;
}

void Monkey::Act() {
  // The weights are taken off the draw in turn until it falls below zero. A draw of 73 becomes 13
  // after tap, 3 after drag and -1 after type, so the player types.
  int draw = _random.Range(0, 100);
  const Share* share = &Shares.front();
  for (const Share& it : Shares) {
    share = &it;
    if ((draw -= it.Weight) < 0) break;
  }
  ++_figures.Actions[std::string(share->Name)];
  switch (share->What) {
    case Deed::Tap: TapSomething(); break;
    case Deed::Drag: Drag(); break;
    case Deed::Type: TypeSomething(); break;
    case Deed::Back:
      _driver.Robot().PressKey(Key::Escape);
      Wait(_random.Range(0.1f, 1.5f));
      break;
    case Deed::Wait: Wait(_random.Range(0.2f, 6.0f)); break;
    case Deed::Focus:
      Run("focus", "off");
      Wait(_random.Range(0.5f, 20.0f));
      Run("focus", "on");
      break;
    case Deed::Link:
    case Deed::Network:
    case Deed::Backend: {
      // Off and on belong to one deed, with nothing but waiting between them, so no other deed is
      // carried out while the link, the network or the backend is off.
      const std::string command(share->Name);
      Run(command, "off");
      Wait(_random.Range(0.5f, 25.0f));
      Run(command, "on");
      break;
    }
    case Deed::Home: GoHome(); break;
  }
  // A player who has quit the game opens it again.
  if (Device::IsQuitRequested()) {
    ++_figures.Actions["relaunch"];
    _driver.Restart();
  }
}

void Monkey::TapSomething() {
  // Looked up afresh for each tap, because the deed before may have changed the screen. With
  // nothing to tap, the wait still moves the clock, without which the loop in `Play` could not
  // end.
  const std::vector<Object*> controls = ui::Robot::OperableControls();
  if (controls.empty()) {
    Wait(0.5);
    return;
  }
  const Object& target = *_random.Pick(controls);
  _driver.Robot().TapAt(ui::Robot::VisibleCenterOf(target));
  Wait(_random.Range(0.05f, 1.5f));
}

void Monkey::Drag() {
  // The canvas has its origin in the middle, so places run from minus half its size to plus half.
  const Vec2 half = ui::Canvas::Size() / 2.0f;
  const auto anywhere = [&] {
    return Vec2(_random.Range(-half.x, half.x), _random.Range(-half.y, half.y));
  };
  ui::Robot& robot = _driver.Robot();
  robot.Press(anywhere());
  robot.Glide(anywhere(), _random.Range(0.05f, 1.0f));
  if (_random.Range(0, 2) == 0) Wait(_random.Range(0.1f, 3.0f));
  robot.Release();
}

// Into the field that is being edited, if there is one, and sometimes sent.
void Monkey::TypeSomething() {
  ui::Robot& robot = _driver.Robot();
  robot.Type(_random.Pick(Texts));
  if (_random.Range(0, 3) == 0) robot.PressKey(Key::Backspace);
  if (_random.Range(0, 2) == 0) robot.PressKey(Key::Enter);
}

void Monkey::Run(const std::string& command, const std::string& argument) {
  // The origin takes the place of a file and line, so that a message about this step names the
  // random player as its source.
  _commands.Play({Step{.Origin = fmt::format("monkey: {} {}", command, argument),
                       .Command = command,
                       .Arguments = {argument}}},
                 _driver);
}

void Monkey::Wait(double seconds) { _driver.RunSeconds(seconds); }

bool Monkey::IsHome() const {
  // The panel alone is not enough, as it may be visible while something lies over it. The button
  // must also be free of obstacles.
  return !ui::FindVisible("MainMenuPanel").empty() && !ui::Robot::Obstacle("HamburgerButton");
}

void Monkey::GoHome() {
  // Everything that a deed can switch off is switched on and the finger is lifted, so that the way
  // home starts from a known state.
  Run("link", "on");
  Run("network", "on");
  Run("focus", "on");
  Run("backend", "on");
  _driver.Robot().Release();
  const DateTime giveUpAt = Clock::UtcNow() + TimeSpan::FromSeconds(HomePatienceSeconds);
  // Each round makes one move, a tap on a closer or else a back press, and then looks again. The
  // pause keeps two back presses of this loop from quitting the game. One made by `Act` just
  // before can still pair with the first one here, and the quit check brings the game back.
  while (!IsHome()) {
    if (Clock::UtcNow() > giveUpAt) {
      throw JourneyError(
          fmt::format("no way back to the main menu from:\n{}", ui::DescribeVisibleTree()));
    }
    if (Device::IsQuitRequested()) _driver.Restart();
    if (Object* closer = FindCloser()) {
      _driver.Robot().TapAt(ui::Robot::VisibleCenterOf(*closer));
    } else {
      _driver.Robot().PressKey(Key::Escape);
    }
    Wait(BackPauseSeconds);
  }
  ++_figures.WaysHome;
}

// The account that the game shows must be the one that the server keeps.
void Monkey::ExpectFreshLoginToAgree() {
  Wait(3);
  // Must be read before the restart, since `AccountParts` reads the client's shared account, which
  // the new login fills again.
  const auto cached = AccountParts();
  _driver.Restart();
  if (!_driver.RunUntil([this] { return IsHome(); }, PatienceSeconds)) {
    throw JourneyError("the main menu did not come back after a restart");
  }
  Wait(3);
  std::string differences;
  for (const auto& [name, fresh] : AccountParts()) {
    // `AccountParts` builds the same fixed names each time, so every name is found. All differing
    // parts are gathered before the throw, and the message lists them together.
    if (cached.at(name) != fresh) differences += " " + name;
  }
  if (!differences.empty()) {
    throw JourneyError("the cached account differs from a fresh login's in:" + differences);
  }
}

// Each action brings its own leading blank, and the map sorts them by name: "5.0 game minutes;
// back 8 tap 60; 3 ways home" and so on.
std::string Monkey::Figures::Describe() const {
  std::string actions;
  for (const auto& [name, count] : Actions) actions += fmt::format(" {} {}", name, count);
  return fmt::format(
      "{:.1f} game minutes;{}; {} ways home; objects {} -> {}, subscriptions {} -> {}", GameMinutes,
      actions, WaysHome, ObjectsAtFirstMenu, ObjectsAtLastMenu, SubscriptionsAtFirstMenu,
      SubscriptionsAtLastMenu);
}

}  // namespace zubo::drive
