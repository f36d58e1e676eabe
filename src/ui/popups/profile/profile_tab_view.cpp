/*
 * Writes one player's detailed profile into the labels and pictures of the tab. Initialize does
 * this in a single pass, and the static helpers turn raw spans and levels into the numbers shown.
 * Both time texts go through the same shared localization parameters, so each has to be translated
 * before the next span is set.
 */
#include "ui/popups/profile/profile_tab_view.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "models/campaign/campaign_helpers.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

constexpr int DaysInYear = 365;
constexpr Color Transparent{0, 0, 0, 0};
constexpr Color White{1, 1, 1, 1};

}  // namespace

// Tests the units from the largest down and drops the rest: 800 days give 800 / 365 = 2 years, and
// 1 day 5 hours gives 1 day. A span of zero ends as 0 seconds.
ProfileTabView::Amount ProfileTabView::LastOnline(TimeSpan away) {
  if (away.Days() >= DaysInYear) return {away.Days() / DaysInYear, "Time/Year"};
  if (away.Days() >= 1) return {away.Days(), "Time/Day"};
  if (away.Hours() >= 1) return {away.Hours(), "Time/Hour"};
  if (away.Minutes() >= 1) return {away.Minutes(), "Time/Minute"};
  return {away.Seconds(), "Time/Second"};
}

// The casts cut off the fraction: 2.9 hours give 2 hours, and 0.5 hours give 30 minutes.
ProfileTabView::Amount ProfileTabView::TotalPlayed(double hoursPlayed) {
  if (hoursPlayed >= 1) return {static_cast<int>(hoursPlayed), "Time/Hour"};
  return {static_cast<int>(hoursPlayed * 60), "Time/Minute"};
}

// With 12 stages an episode, level 12 gives 11 + 1 = 12, level 13 starts again at 1, and level 0
// gives -1 + 1 = 0.
int ProfileTabView::EpisodeStage(int maxAchievedCampaignLevel) {
  // Truncating division, so that no level yet shows 0.
  return (maxAchievedCampaignLevel - 1) % CampaignHelpers::EpisodeLevelCount + 1;
}

void ProfileTabView::SetTimeParameters(Amount amount) {
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  parameters.Set("Time", std::to_string(amount.Value));
  parameters.Set("TimeScale", Localization::Translate(amount.UnitTerm));
}

void ProfileTabView::Initialize(const DetailedPlayerProfile& profile) {
  const PlayerProfile& player = profile.PlayerProfile;
  // Refers to the same object that SetTimeParameters writes to, so the Translate calls below see
  // each new span.
  const LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  if (const auto mascot = ZuBo::Instance()->UiController->ZuboMascotView) {
    mascot->CustomizeCharacter(player.CharacterCustomization);
  }
  UserName->SetText(player.UserName);
  Level->SetText(
      fmt::format("{} {}", Localization::Translate("Profile/Profile/Level"), player.Level));
  // Measured against the server's time, not the device's clock.
  SetTimeParameters(LastOnline(Client::ServerTimeNow() - player.LastSeenAt));
  LastSeen->SetText(Localization::Translate("Profile/Profile/LastOnline", parameters));
  SetTimeParameters(TotalPlayed(profile.HoursPlayed));
  TotalPlayTime->SetText(Localization::Translate("Profile/Profile/TotalPlayed", parameters));
  // A rank of 0 is shown as a dash, not as a number.
  LeaderboardOrder->SetText(player.PvPRank == 0 ? "-" : std::to_string(player.PvPRank));
  PvpScore->SetText(std::to_string(player.PvPScore));

  if (player.CurrentLeaderboard != LeaderboardId::None) {
    const LeagueId league = LeagueIdLeaderboardIdConverter::Convert(player.CurrentLeaderboard);
    // Without a logo for the league, the picture already there is kept.
    if (const Sprite logo = AssetsContainer::GetLeagueLogo(league)) LeagueImage->SetSprite(logo);
    const Color color = AssetsContainer::GetLeagueColor(league);
    for (const Handle<ui::Graphic>& item : ColorAffectedLeagueItems) {
      // Takes only the colour from the league; each graphic keeps its own alpha.
      item->SetTint({color.R, color.G, color.B, item->Tint().A});
    }
  }
  LayoutHelper::ForceRebuildLayoutImmediate(StatisticsContainer);

  const LeagueId favoriteLeague = profile.PvpStats.FavoriteLeague();
  if (favoriteLeague != LeagueId{}) {
    FavoriteLeagueLogo->SetSprite(AssetsContainer::GetLeagueLogo(favoriteLeague));
    FavoriteLeagueLogo->SetTint(AssetsContainer::GetLeagueColor(favoriteLeague));
  } else {
    // Hides the logo by its tint and leaves the object active, so the tile is unchanged.
    FavoriteLeagueLogo->SetTint(Transparent);
  }
  const SpellEffectType favoriteSpell = profile.PvpStats.FavoriteSpellType();
  if (favoriteSpell != SpellEffectType{}) {
    FavoriteSpell->SetSprite(AssetsContainer::GetSpellEffectIcon(favoriteSpell));
    // Undoes the transparent tint that an earlier profile without a favourite may have left.
    FavoriteSpell->SetTint(White);
  } else {
    FavoriteSpell->SetTint(Transparent);
  }
  UsedSpellCount->SetText(std::to_string(profile.PvpStats.TotalSpellsUsed()));
  PvpPlayedCount->SetText(std::to_string(profile.PvpStats.TotalMatchesPlayed()));

  int deaths = 0;
  int stars = 0;
  // Deaths and stars are summed over the levels in the profile; with none, both stay 0.
  for (const auto& [level, progress] : profile.CampaignProgresses) {
    deaths += progress.DeathCount;
    stars += progress.Stars;
  }
  DeathCount->SetText(std::to_string(deaths));
  // Three stars for each configured stage: 40 stages give 120.
  const size_t possibleStars = 3 * Client::GameConfig.Stages.size();
  // Only the stars reached are coloured; the possible ones follow on a second line.
  CollectedStars->SetMarkup(fmt::format("<color=#FFD400FF>{}</color>/\n{}", stars, possibleStars));

  const int maxLevel = player.MaxAchievedCampaignLevel;
  CampaignEpisodeNumber->SetText(std::to_string(EpisodeStage(maxLevel)));
  const auto episode = static_cast<EpisodeType>(
      CampaignHelpers::GetEpisodeFromLevelId(static_cast<uint8_t>(maxLevel)));
  // The episode's name becomes part of the term, so each EpisodeType name needs a matching entry
  // in the translations.
  CampaignEpisodeName->SetText(
      Localization::Translate(fmt::format("Profile/Profile/{}Episode", NameOf(episode))));
}

}  // namespace zubo
