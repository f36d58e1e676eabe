// Something that the bench plays and measures, from the game's launch on.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace zubo::bench {

// At full quality, so that render-to-texture effects are drawn too, at 1280x720.
drive::Driver::Options BenchOptions(std::filesystem::path dataDir = {});

class Scenario {
 public:
  virtual ~Scenario() = default;

  virtual std::string Name() const = 0;
  // From a launch on new data to the main menu.
  virtual void Prepare(drive::Driver& driver) = 0;
  // From the main menu to just before the measured part.
  virtual void Enter(drive::Driver& driver) = 0;
  // The measured part.
  virtual void Play(drive::Driver& driver) = 0;
};

// The campaign stage with this number, from 1 to 60, played by the pilot against its rival.
class CampaignScenario : public Scenario {
 public:
  explicit CampaignScenario(int stage) : _stage(stage) {}

  std::string Name() const override;
  void Prepare(drive::Driver& driver) override;
  void Enter(drive::Driver& driver) override;
  void Play(drive::Driver& driver) override;
  // From the end of a stage to the main menu.
  static void FinishToMenu(drive::Driver& driver);

 private:
  int _stage;
};

// An online race against three bots, which the game hosts against its own backend: the player
// takes two spells into it and casts the first at the start, and the bots cast theirs and open
// the boxes on the way.
class OnlineRaceScenario : public Scenario {
 public:
  std::string Name() const override { return "online race"; }
  void Prepare(drive::Driver& driver) override;
  void Enter(drive::Driver& driver) override;
  void Play(drive::Driver& driver) override;
  // From the main menu of a player who has reached online play: gives the spells, and the name
  // that the first way there asks for.
  static void Admit(drive::Driver& driver);
  // From the finish of a race to the main menu.
  static void LeaveToMenu(drive::Driver& driver);
};

}  // namespace zubo::bench
