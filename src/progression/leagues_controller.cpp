/*
 * Works out from the player's level which leagues are open, which locked one comes next and how
 * many levels are missing, and raises an event when the highest open league rises. Level changes
 * and gained experience both end in OnLevelChanged, which compares the state before and after
 * Compute. The controller listens to its own event to show a notification and light the badge
 * flag, and opening the league select panel puts that flag out.
 */
#include "progression/leagues_controller.h"

#include "engine/text/localization.h"
#include "progression/account_conversion_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

// A requirement has to be lower than this to count: a locked league at 9999 or above is never
// taken as the closest.
constexpr int32_t NoLockedRequirement = 9999;

const StaticReset reset(LeaguesController::IsNewLeagueNotificationsInShow);

// -1 for none, below every requirement.
int32_t RequirementOf(LeagueId id) {
  const League* league = Client::GameConfig.Leagues.Find(id);
  return league ? league->MinLevelRequirement : -1;
}

}  // namespace

void LeaguesController::OnStart() {
  GameClient::PlayerLevelChanged.Subscribe(this, &LeaguesController::OnLevelChanged);
  if (const Handle<PanelManager> panels = Nav::Panel()) {
    panels->ActiveViewChanged.Subscribe(this, &LeaguesController::OnActiveViewChanged);
  }
  NewLeagueUnlocked.Subscribe(this, &LeaguesController::OnNewLeagueUnlocked);
  GameClient::ExperienceGained.Subscribe(this, &LeaguesController::OnExperienceGained);
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(this, [this] {
    // Calls Compute directly, not OnLevelChanged, so that taking over the profile's level after a
    // restart announces no league.
    _level = Client::PlayerProfile.Level;
    Compute(_level);
  });
  _level = Client::PlayerProfile.Level;
  Compute(_level);
}

void LeaguesController::Compute(int32_t level) {
  int32_t bestLockedRequirement = NoLockedRequirement;
  int32_t bestUnlockedRequirement = -1;
  LeagueId closestLocked{};
  LeagueId highestUnlocked{};
  // Strict comparisons: of two leagues with one requirement, the first in the map wins.
  for (const auto& [id, league] : Client::GameConfig.Leagues) {
    const int32_t requirement = league.MinLevelRequirement;
    if (requirement > level) {
      if (requirement < bestLockedRequirement) {
        closestLocked = id;
        bestLockedRequirement = requirement;
      }
    } else if (requirement > bestUnlockedRequirement) {
      highestUnlocked = id;
      bestUnlockedRequirement = requirement;
    }
  }
  HighestUnlockedLeagueId = highestUnlocked;
  // With requirements 1, 5 and 10, level 6 gives 10 as the closest and 4 levels to go; level 12
  // leaves none locked, so the league at 10 stands in and the difference is -2.
  ClosestLockedLeagueId = closestLocked == LeagueId{} ? highestUnlocked : closestLocked;
  const League* closest = Client::GameConfig.Leagues.Find(ClosestLockedLeagueId);
  RequiredLevelToClosestLeague = (closest ? closest->MinLevelRequirement : 0) - level;
}

void LeaguesController::OnExperienceGained(uint8_t levels) {
  if (levels == 0) return;
  OnLevelChanged(_level + levels);
}

void LeaguesController::OnLevelChanged(int32_t level) {
  // Both values must be read before Compute overwrites them. Going from level 4 to 11 with
  // requirements 1, 5 and 10, the highest rises from 1 to 10 and the league at 5 is announced.
  const LeagueId closestBefore = ClosestLockedLeagueId;
  const int32_t highestBefore = RequirementOf(HighestUnlockedLeagueId);
  _level = level;
  Compute(level);
  // Several leagues passed at once announce only the one that was closest. The highest open league
  // is compared, not the closest locked one, which stays the same when the last league opens; and
  // only a rise counts, so that a level set lower announces nothing.
  if (RequirementOf(HighestUnlockedLeagueId) > highestBefore)
    NewLeagueUnlocked.Raise(closestBefore);
}

void LeaguesController::OnNewLeagueUnlocked(LeagueId leagueId) {
  const League* league = Client::GameConfig.Leagues.Find(leagueId);
  // An unknown or unavailable league lights no badge and shows no notification, though other
  // subscribers still get the event.
  if (!league || !league->IsAvailable) return;
  IsNewLeagueNotificationsInShow = true;
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  parameters.Set("NewLeague", Localization::Translate(fmt::format("Leagues/{}", leagueId)));
  Nav::Notification()->Register(GeneralInformationNotificationParams(
      {}, Localization::Translate("Update 1.1/Notifications/NewLeagueUnlocked_Title", parameters),
      Localization::Translate("Update 1.1/Notifications/NewLeagueUnlocked_Desc", parameters),
      ColorTemplates::Background::DarkBlue, ColorTemplates::UI::LightBlue));
}

void LeaguesController::OnActiveViewChanged(ContentType contentType, const ContentParams&) {
  if (contentType == ContentType::LeagueSelectPanel) IsNewLeagueNotificationsInShow = false;
}

}  // namespace zubo
