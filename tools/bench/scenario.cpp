/*
 * Drives the game through its own screens by handing lists of text commands to drive::PlayLines.
 * Each phase starts on the screen where the one before it ended, so Prepare, Enter and Play must
 * run in that order. The steps back to the main menu are separate, which lets a caller enter again
 * on the same launch.
 */
#include "bench/scenario.h"

#include "drive/runs/autoplay.h"
#include "drive/runs/stage_entry.h"

namespace zubo::bench {
namespace {

// Both scenarios hand these limits to Autoplay, so a change affects campaign and online play
// alike.
constexpr int MostAttempts = 20;
constexpr double MostSeconds = 300;

void Give(drive::Driver& driver, std::initializer_list<std::string_view> lines) {
  drive::PlayLines(driver, "bench", lines);
}

}  // namespace

drive::Driver::Options BenchOptions(std::filesystem::path dataDir) {
  return {.DataDir = std::move(dataDir), .Size = {1280, 720}, .TakesScreenshots = true};
}

std::string CampaignScenario::Name() const { return fmt::format("campaign stage {}", _stage); }

void CampaignScenario::Prepare(drive::Driver& driver) {
  // The list given to Give holds views, so this string has to live until that call returns.
  const std::string stages = fmt::format("set-stages {}", _stage);
  Give(driver, {"tutorials off", "wait-for CampaignGamePanel", "offers off", "complete-tutorials",
                stages, "set-resources 0 0 30", "restart", "wait-for MainMenuPanel"});
}

void CampaignScenario::Enter(drive::Driver& driver) { drive::EnterStageFromMap(driver, _stage); }

void CampaignScenario::FinishToMenu(drive::Driver& driver) {
  // Bananas for the races' fees, and energy for as many rounds as asked.
  Give(driver, {"set-resources 5000 0 30", "wait-for CampaignVictoryPanel", "wait 15",
                "tap CampaignVictoryPanel/MainMenuButton", "wait-for MainMenuPanel", "wait 2"});
}

void CampaignScenario::Play(drive::Driver& driver) {
  drive::Autoplay(driver, MostAttempts, MostSeconds);
}

void OnlineRaceScenario::Prepare(drive::Driver& driver) {
  Give(driver, {"tutorials off", "wait-for CampaignGamePanel", "offers off", "complete-tutorials"});
  Admit(driver);
}

// The restart brings every caller to the main menu, whether it comes from Prepare, still in the
// campaign, or from a menu already open.
void OnlineRaceScenario::Admit(drive::Driver& driver) {
  Give(driver,
       {"give-cards ShieldCommon 60", "give-cards IceRare 60", "restart", "wait-for MainMenuPanel",
        "wait 1", "tap OnlineButton", "wait-for NameField", "tap NameField"});
  // Nine backspaces remove at most nine characters of a name already in the field.
  for (int letter = 0; letter < 9; ++letter) Give(driver, {"key backspace"});
  Give(driver, {"type Bencher", "tap AcceptButton", "wait-gone RenameCharacterPopup",
                "wait-for LeaguePanel", "key escape", "wait-for MainMenuPanel"});
}

void OnlineRaceScenario::Enter(drive::Driver& driver) {
  // Nothing here answers the name popup, so Admit must have run before. The two decks dragged into
  // the slots are of the cards it gave, and the script then waits for the popup to go without
  // tapping it away.
  Give(driver, {"tap OnlineButton", "wait-for LeaguePanel", "wait 2", "tap EnterButton",
                "wait-for PvpLobbyPanel", "wait 1", "tap FindMatchButton",
                "wait-for ChooseSpellsPopup 60", "wait 3", "drag text:Shield Deck/Slot0", "wait 1",
                "drag text:Ice Deck/Slot1", "wait-gone ChooseSpellsPopup 30",
                "wait-for MultiplayerGamePanel", "wait 3", "tap SpellButton"});
}

void OnlineRaceScenario::Play(drive::Driver& driver) {
  drive::Autoplay(driver, MostAttempts, MostSeconds);
}

void OnlineRaceScenario::LeaveToMenu(drive::Driver& driver) {
  Give(driver, {"set-resources 5000 0 30", "wait-for MultiplayerVictoryPanel 200", "wait 3",
                "tap HomeButton", "wait-for LeaguePanel", "key escape", "wait-for MainMenuPanel",
                "wait 2"});
}

}  // namespace zubo::bench
