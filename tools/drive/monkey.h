// A random player: taps whatever can be tapped, drags, types, presses back, leaves the window, cuts
// the link and restarts the backend, for as long as it is told, and checks that nothing breaks.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "drive/command_table.h"

namespace zubo::drive {

class Monkey {
 public:
  struct Figures {
    double GameMinutes = 0;
    std::map<std::string, int> Actions;
    // The main menu was reached from wherever the player had got to, this many times.
    int WaysHome = 0;
    size_t ObjectsAtFirstMenu = 0;
    size_t ObjectsAtLastMenu = 0;
    size_t SubscriptionsAtFirstMenu = 0;
    size_t SubscriptionsAtLastMenu = 0;

    std::string Describe() const;
  };

  Monkey(const CommandTable& commands, Driver& driver, uint64_t seed);

  // Throws a `JourneyError` for a fault, a dead end, or a cached account that a fresh login
  // contradicts.
  Figures Play(double gameMinutes);

 private:
  void Act();
  void TapSomething();
  void Drag();
  void TypeSomething();
  void Run(const std::string& command, const std::string& argument);
  void Wait(double seconds);
  // Presses back and closes what is open, as a player who wants to go home does.
  void GoHome();
  bool IsHome() const;
  void ExpectFreshLoginToAgree();

  const CommandTable& _commands;
  Driver& _driver;
  Random _random;
  Figures _figures;
  double _elapsed = 0;
};

}  // namespace zubo::drive
