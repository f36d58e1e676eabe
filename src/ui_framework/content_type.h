// The key of every screen: panels, then popups, notifications and overlays.
#pragma once

#include <cstdint>

namespace zubo {

// Each entry has its number written out, so a new one does not shift those after it. Panels lie
// below 101, popups from 101 to 164, notifications at 202 and 203, overlays at 221 and 222. A new
// number must fit in a byte, so 255 is the last. Zero means no screen: it is the default of a
// request and the answer of a manager with no active view.
enum class ContentType : uint8_t {
  Unknown = 0,

  MainMenuPanel = 1,
  CampaignMapPanel = 2,
  CampaignGamePanel = 3,
  MultiplayerGamePanel = 4,
  PvpLobbyPanel = 11,
  LeagueSelectPanel = 12,
  MultiplayerVictoryPanel = 13,
  LeaguePanel = 14,
  ItemsPanel = 60,
  CampaignVictoryPanel = 99,
  StoryPanel = 100,

  GeneralInfoPopup = 101,
  PausePopup = 110,
  PowerUpPopup = 120,
  NotEnoughBananaPopup = 140,
  FriendsPopup = 141,
  InvitationReceivedPopup = 142,
  NotEnoughCrystalsPopup = 143,
  QuestPopup = 144,
  LeaderboardPopup = 145,
  ChooseSpellsPopup = 146,
  SettingsPopup = 147,
  DailyRewardPopup = 148,
  StorePopup = 149,
  NotEnoughEnergyPopup = 150,
  UnclaimedRewardsPopup = 151,
  MatchIsFinishedPopup = 152,
  HtmlScreen = 153,
  UpdateRequiredPopup = 154,
  RenameCharacterPopup = 155,
  ProfilePopup = 157,
  MaintenancePopup = 158,
  NotEnoughStarsPopup = 159,
  EpisodesFinishedPopup = 160,
  ExclusiveOfferPopup = 161,
  SubscriptionOfferPopup = 162,
  MatchResultPopup = 163,
  NotEnoughPvpPopup = 164,

  GeneralInformationNotification = 202,
  RewardGainedNotification = 203,

  PurchaseSuccessOverlay = 221,
  PurchaseFailedOverlay = 222,
};

// True while a stage or match is being played; the lobby and the victory panels do not count.
constexpr bool IsRacePanel(ContentType panel) {
  return panel == ContentType::CampaignGamePanel || panel == ContentType::MultiplayerGamePanel;
}

}  // namespace zubo
