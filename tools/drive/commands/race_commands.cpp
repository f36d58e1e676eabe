// Playing a level.
#include "drive/command_table.h"
#include "drive/runs/autoplay.h"

namespace zubo::drive {
namespace {

constexpr float UsualAttempts = 20;
constexpr double MostSeconds = 300;

void PlayToFinish(Driver& driver, const Step& step) {
  Autoplay(driver, RoundToInt(step.NumberOr(0, UsualAttempts)), MostSeconds);
}

}  // namespace

void AddRaceCommands(CommandTable& table) {
  table.Add("autoplay [ATTEMPTS]", "races to the finish, and starts again after a death",
            PlayToFinish);
}

}  // namespace zubo::drive
