#include "bench/scenario.h"

#include "drive/command_table.h"
#include "drive/runs/autoplay.h"
#include "engine/text/text_file.h"

namespace zubo::bench {
namespace {

constexpr int MostAttempts = 20;
constexpr double MostSeconds = 300;

// Lines as a journey has them, for the commands that the drive tool already knows.
void Give(drive::Driver& driver, std::initializer_list<std::string_view> lines) {
  static const drive::CommandTable Commands = drive::CommandTable::Standard();
  drive::Journey journey;
  for (const std::string_view line : lines) {
    std::vector<std::string_view> words = text_file::Fields(line, ' ');
    drive::Step& step = journey.emplace_back();
    step.Origin = fmt::format("bench: {}", line);
    step.Command = words.front();
    step.Arguments.assign(words.begin() + 1, words.end());
  }
  Commands.Check(journey);
  Commands.Play(journey, driver);
}

}  // namespace

std::string CampaignScenario::Name() const { return fmt::format("campaign stage {}", _stage); }

void CampaignScenario::Prepare(drive::Driver& driver) {
  const std::string stages = fmt::format("set-stages {}", _stage);
  Give(driver, {"wait-for CampaignGamePanel", "complete-tutorials", stages, "set-resources 0 0 30",
                "restart", "wait-for MainMenuPanel"});
}

void CampaignScenario::Enter(drive::Driver& driver) {
  const std::string button = fmt::format("tap Stage{}Button", _stage);
  Give(driver, {"tap CampaignButton", "wait-for CampaignMapPanel", button, "wait-for PauseButton"});
}

void CampaignScenario::LeaveToMenu(drive::Driver& driver) {
  Give(driver,
       {"tap PauseButton", "tap PausePopup/MainMenuButton", "wait-for MainMenuPanel", "wait 2"});
}

void CampaignScenario::Play(drive::Driver& driver) {
  drive::Autoplay(driver, MostAttempts, MostSeconds);
}

void CampaignScenario::Replay(drive::Driver& driver) {
  // Energy for as many rounds as asked.
  Give(driver, {"set-resources 0 0 30", "wait-for NextButton", "tap NextButton",
                "wait-for RestartButton", "tap RestartButton", "wait-for PauseButton"});
}

void CampaignScenario::GoOn(drive::Driver& driver) {
  // The map opens the next stage by itself, also across an episode's gate.
  Give(driver, {"set-resources 0 0 30", "wait-for CampaignVictoryPanel", "wait 15",
                "tap NextButton", "wait-for CampaignMapPanel", "wait-for PauseButton"});
}

}  // namespace zubo::bench
