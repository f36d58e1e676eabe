#include "ui/tutorials/tutorial_list.h"

namespace zubo {
namespace {

using Guidemark::TutorialFrameData;
using Guidemark::TutorialRecord;

// A frame that lifts a button: tapping it is the way on.
TutorialFrameData Tap(std::string target, std::string sound = "Tutorial_Frame") {
  return {.TargetPath = std::move(target), .Sound = std::move(sound)};
}

// A frame that lifts its target, while the game moves the tutorial on by what the player does.
TutorialFrameData Show(std::string target) {
  return {.TargetPath = std::move(target), .DetectsClicks = false, .Sound = "Tutorial_Frame"};
}

// Zuvu speaks over the play, which goes on beneath; the game moves the tutorial on.
TutorialFrameData Say(float timer = 0) {
  return {.HighlightsTarget = false,
          .DarkensScreen = false,
          .DetectsClicks = false,
          .ShowsArrow = false,
          .Timer = timer,
          .Sound = "Tutorial_Frame"};
}

// Zuvu speaks over the play beside hints that the game brings in with the frame.
TutorialFrameData SayBeside(std::string hints) {
  TutorialFrameData frame = Say();
  frame.TargetPath = std::move(hints);
  return frame;
}

// Outlines the target and points at it over the play, which goes on beneath undarkened; the
// game moves the tutorial on by what the player does with it, or the timer does.
TutorialFrameData PointDuringPlay(float timer) {
  return {
      .DarkensScreen = false, .DetectsClicks = false, .Timer = timer, .Sound = "Tutorial_Frame"};
}

}  // namespace

std::vector<TutorialRecord> TutorialList() {
  const std::string items = "MainMenuPanel/ItemsButton";
  const std::string home = "ItemsPanel/HomeButton";
  std::vector<TutorialRecord> list;
  list.push_back({"Outfits open", {Tap("CampaignVictoryPanel/MainMenuButton")}});
  list.push_back({"Go to the items", {Tap(items)}});
  list.push_back({"Buy the karate jacket",
                  {Show("ItemsPanel/JacketSlot"), Show(""), Tap("ItemsPanel/ActionButton")}});
  list.push_back({"Online races open", {Tap("CampaignVictoryPanel/MainMenuButton")}});
  list.push_back({"Go to the spells", {Tap("MainMenuPanel/SpellsButton")}});
  // The purchase ends it, so that the pack's closing can show the next one.
  list.push_back({"Buy a card pack", {Tap("ItemsPanel/ActionButton")}});
  list.push_back({"Cards ready", {Tap(home)}});
  list.push_back({"Go online", {Tap("MainMenuPanel/OnlineButton")}});
  list.push_back({"Enter the league", {Show("LeaguePanel/EnterButton"), Say(3.5f)}});
  list.push_back({"The lobby", {Say(4)}});
  list.push_back({"Unused", {Say(1)}, false});
  list.push_back({"First stage on the map", {Tap("CampaignMapPanel/Stage1Button")}});
  list.push_back({"Swing and let go", {Say(), Say(), Say(), Say(), Say()}});
  list.push_back({"Keep the rope short", {SayBeside("CampaignGamePanel/SwingLesson")}});
  list.push_back({"Back to the campaign", {Tap("MainMenuPanel/CampaignButton")}});
  list.push_back({"Out of energy", {Tap("CampaignVictoryPanel/LevelSelectButton")}});
  list.push_back({"Refill the energy", {Tap("NotEnoughEnergyPopup/RefillButton")}});
  list.push_back({"Dressed up", {Tap(home)}});
  list.push_back({"The next stage", {Tap("")}});
  list.push_back({"Mind the hazards", {Say()}});
  list.push_back({"Use a power-up", {Say(5)}});
  // The race's spell buttons, which the game sets as the target once they come.
  list.push_back({"Cast a spell", {PointDuringPlay(6)}});
  list.push_back({"A new league", {Tap("LeaguePanel/ChangeLeagueButton")}});
  list.push_back({"Pick the new league", {Show("")}});
  list.push_back({"Watch a run", {Say(4)}});
  list.push_back({"Your turn", {Say(4), Say(3)}});
  return list;
}

}  // namespace zubo
