#include "bench/scenario.h"

#include "drive/command_table.h"
#include "drive/journey.h"
#include "drive/runs/autoplay.h"
#include "engine/text/text_file.h"
#include "engine/ui/automation/inspection.h"

namespace zubo::bench {
namespace {

constexpr int MostAttempts = 20;
constexpr double MostSeconds = 300;
constexpr float MostGateSeconds = 30;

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

drive::Driver::Options BenchOptions(std::filesystem::path dataDir) {
  return {.DataDir = std::move(dataDir), .Size = {1280, 720}, .TakesScreenshots = true};
}

std::string CampaignScenario::Name() const { return fmt::format("campaign stage {}", _stage); }

void CampaignScenario::Prepare(drive::Driver& driver) {
  const std::string stages = fmt::format("set-stages {}", _stage);
  Give(driver, {"wait-for CampaignGamePanel", "complete-tutorials", stages, "set-resources 0 0 30",
                "restart", "wait-for MainMenuPanel"});
}

void CampaignScenario::Enter(drive::Driver& driver) {
  Give(driver, {"tap CampaignButton", "wait-for CampaignMapPanel"});
  // The first stage of an episode waits for its gate to open.
  const std::string button = fmt::format("Stage{}Button", _stage);
  const auto isOpen = [&] {
    return !ui::FindVisible("PauseButton").empty() ||
           (!ui::FindVisible(button).empty() && !ui::Robot::Obstacle(button));
  };
  if (!driver.RunUntil(isOpen, MostGateSeconds)) {
    throw drive::JourneyError(fmt::format("bench: {} stays covered", button));
  }
  if (ui::FindVisible("PauseButton").empty()) Give(driver, {"tap " + button});
  Give(driver, {"wait-for PauseButton"});
}

void CampaignScenario::FinishToMenu(drive::Driver& driver) {
  // Bananas for the races' fees, and energy for as many rounds as asked.
  Give(driver, {"set-resources 5000 0 30", "wait-for CampaignVictoryPanel", "wait 15",
                "tap CampaignVictoryPanel/MainMenuButton", "wait-for MainMenuPanel", "wait 2"});
}

void CampaignScenario::Play(drive::Driver& driver) {
  drive::Autoplay(driver, MostAttempts, MostSeconds);
}

void CampaignScenario::Replay(drive::Driver& driver) {
  // Energy for as many rounds as asked.
  Give(driver, {"set-resources 0 0 30", "wait-for NextButton", "tap NextButton",
                "wait-for RestartButton", "tap RestartButton", "wait-for PauseButton"});
}

void OnlineRaceScenario::Prepare(drive::Driver& driver) {
  Give(driver, {"wait-for CampaignGamePanel", "complete-tutorials"});
  Admit(driver);
}

void OnlineRaceScenario::Admit(drive::Driver& driver) {
  Give(driver,
       {"give-cards ShieldCommon 60", "give-cards IceRare 60", "restart", "wait-for MainMenuPanel",
        "wait 1", "tap OnlineButton", "wait-for NameField", "tap NameField"});
  for (int letter = 0; letter < 9; ++letter) Give(driver, {"key backspace"});
  Give(driver, {"type Bencher", "tap AcceptButton", "wait-gone RenameCharacterPopup",
                "wait-for LeaguePanel", "key escape", "wait-for MainMenuPanel"});
}

void OnlineRaceScenario::Enter(drive::Driver& driver) {
  Give(driver, {"tap OnlineButton", "wait-for LeaguePanel", "wait 2", "tap EnterButton",
                "wait-for PvpLobbyPanel", "wait 1", "tap FindMatchButton",
                "wait-for ChooseSpellsPopup 60", "wait 3", "drag text:Shield Deck/Slot0", "wait 1",
                "drag text:Ice Deck/Slot1", "wait-gone ChooseSpellsPopup 30",
                "wait-for MultiplayerGamePanel", "wait 3", "tap SpellButton"});
}

void OnlineRaceScenario::Play(drive::Driver& driver) {
  drive::Autoplay(driver, MostAttempts, MostSeconds);
}

void OnlineRaceScenario::Replay(drive::Driver& driver) {
  // The podium's next race may open another league: the way through the menu is always the same.
  LeaveToMenu(driver);
  Enter(driver);
}

void OnlineRaceScenario::LeaveToMenu(drive::Driver& driver) {
  Give(driver, {"set-resources 5000 0 30", "wait-for MultiplayerVictoryPanel 200", "wait 3",
                "tap HomeButton", "wait-for LeaguePanel", "key escape", "wait-for MainMenuPanel",
                "wait 2"});
}

}  // namespace zubo::bench
