// The profile tab of the profile popup: who the player is, when last seen, how long played, and
// what the player has done in the leagues and the campaign. The mascot wears the player's outfit.
#pragma once

#include "ui/popups/profile/profile_popup_view.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class ProfileTabView : public ProfilePopupTabView {
 public:
  // A span told as one number and the term of its unit.
  struct Amount {
    int Value = 0;
    std::string_view UnitTerm;
    bool operator==(const Amount&) const = default;
  };
  // Years from 365 days on, else days, hours, minutes or seconds: the largest that is not zero.
  static Amount LastOnline(TimeSpan away);
  // Hours from one on, else minutes.
  static Amount TotalPlayed(double hoursPlayed);
  // The stage within its episode, 1 to 12, and 0 before the first stage.
  static int EpisodeStage(int maxAchievedCampaignLevel);

  void Initialize(const DetailedPlayerProfile& profile) override;

  Handle<ui::Label> UserName;
  Handle<ui::Label> Level;
  Handle<ui::Label> LastSeen;
  Handle<ui::Label> TotalPlayTime;
  Handle<ui::Label> LeaderboardOrder;
  Handle<ui::Label> PvpScore;
  Handle<ui::Label> UsedSpellCount;
  Handle<ui::Label> PvpPlayedCount;
  Handle<ui::Label> DeathCount;
  Handle<ui::Label> CollectedStars;
  Handle<ui::Label> CampaignEpisodeName;
  Handle<ui::Label> CampaignEpisodeNumber;
  Handle<Object> StatisticsContainer;
  Handle<ui::Image> LeagueImage;
  Handle<ui::Image> FavoriteLeagueLogo;
  Handle<ui::Image> FavoriteSpell;
  std::vector<Handle<ui::Graphic>> ColorAffectedLeagueItems;

 private:
  static void SetTimeParameters(Amount amount);
};

}  // namespace zubo
