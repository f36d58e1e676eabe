// The requests of the panels that need data. All open with a crossfade.
#pragma once

#include "models/campaign/campaign_progress.h"
#include "models/common/ordered_map.h"
#include "models/enums/league_enums.h"
#include "models/lobby/lobby_events.h"
#include "ui_framework/content_params.h"

namespace zubo {

// A declaration is enough for the `shared_ptr` below; code that uses the client needs its full
// type.
class PartyLobbyClient;

// The panel is fixed by the type, so a derived constructor has only its own data to store and
// can't name a wrong key.
template <ContentType Key>
struct CrossfadeParams : PanelParams {
  CrossfadeParams() : PanelParams(Key, PanelTransitionType::Crossfade) {}
};

struct PvPLobbyPanelParams : CrossfadeParams<ContentType::PvpLobbyPanel> {
  PvPLobbyPanelParams(LeagueId currentLeague, bool shouldAutoJoinMatch)
      : CurrentLeague(currentLeague), ShouldAutoJoinMatch(shouldAutoJoinMatch) {}

  LeagueId CurrentLeague;
  bool ShouldAutoJoinMatch;
};

// Too many numbers for a constructor that could be read: the opener sets them by name.
struct VictoryPanelParams : CrossfadeParams<ContentType::CampaignVictoryPanel> {
  // Zero stands for whatever the opener leaves unset.
  int FailCount = 0;
  int CurrentScore = 0;
  int MaxScore = 0;
  int LastBestScoreOfClientOnLevel = 0;
  int CurrentExperienceOverLevel = 0;
  int RequiredExperienceToNextLevel = 0;
  int Stars = 0;
  int LastPlayerLevel = 0;
  // Unsigned, as is `InitialCollectedBananaCount`, so taking the larger of two such counts from
  // the smaller wraps round: 3 - 5 gives 4294967294.
  uint32_t BananaRewardCount = 0;
  // By user id.
  OrderedMap<int64_t, CampaignProgress> FriendProgresses;
  uint32_t InitialCollectedBananaCount = 0;
};

struct CampaignMapPanelParams : CrossfadeParams<ContentType::CampaignMapPanel> {
  explicit CampaignMapPanelParams(bool goToNextStage) : GoToNextStage(goToNextStage) {}

  bool GoToNextStage;
};

// Numbered from zero: Equipments is 0 and Spells is 1.
enum class ItemsPanelTabs : int32_t { Equipments, Spells };

struct ItemsPanelParams : CrossfadeParams<ContentType::ItemsPanel> {
  explicit ItemsPanelParams(ItemsPanelTabs activeTab) : ActiveTab(activeTab) {}

  ItemsPanelTabs ActiveTab;
};

struct LeaguePanelParams : CrossfadeParams<ContentType::LeaguePanel> {
  explicit LeaguePanelParams(zubo::LeagueId leagueId) : LeagueId(leagueId) {}

  // Qualified because the field has the name of its type, which it hides inside the struct.
  zubo::LeagueId LeagueId;
};

struct MultiplayerVictoryPanelParams : CrossfadeParams<ContentType::MultiplayerVictoryPanel> {
  MultiplayerVictoryPanelParams(zubo::MatchResultLobbyEvent result,
                                std::shared_ptr<PartyLobbyClient> partyLobby)
      : MatchResultLobbyEvent(std::move(result)), PartyLobby(std::move(partyLobby)) {}

  zubo::MatchResultLobbyEvent MatchResultLobbyEvent;
  // Shares ownership, so the client lives at least as long as this request holds it.
  std::shared_ptr<PartyLobbyClient> PartyLobby;
};

}  // namespace zubo
