/*
 * Holds the starting table of the bar's place and visible parts for each panel or popup, of which
 * the manager builds a fresh one on every enable and then adjusts some flags as leagues and item
 * tabs require.
 */
#include "ui/overlays/currency_settings.h"

namespace zubo {

OrderedMap<ContentType, CurrencySettings> BuildCurrencySettings() {
  using enum ContentType;
  // The flags follow the field order of CurrencySettings, and two swapped ones would still
  // compile. MainMenuPanel, for instance, allows adding currency but not energy, and shows the
  // timer without badges or refills.
  constexpr bool Y = true;
  constexpr bool n = false;
  // Bananas, crystals, energy; adding currency, adding energy; timer, badges, refills.
  // clang-format off
  return {
      {MainMenuPanel,           {{ 155, 471}, Y, Y, Y,  Y, n,  Y, n, n}},
      {ItemsPanel,              {{   0, 471}, Y, Y, n,  Y, Y,  Y, Y, n}},
      {LeagueSelectPanel,       {{  38, 471}, Y, Y, Y,  Y, Y,  Y, n, n}},
      {PvpLobbyPanel,           {{ 245, 471}, Y, n, Y,  n, n,  Y, n, n}},
      {CampaignMapPanel,        {{   0, 471}, Y, Y, Y,  Y, Y,  Y, n, n}},
      {CampaignVictoryPanel,    {{  20, 471}, Y, n, Y,  n, Y,  Y, n, n}},
      {MultiplayerVictoryPanel, {{ -40, 471}, Y, Y, Y,  Y, Y,  Y, Y, n}},
      {MatchResultPopup,        {{ -40, 471}, n, n, n,  n, Y,  Y, Y, n}},
      {LeaguePanel,             {{   0, 471}, Y, Y, Y,  Y, n,  Y, Y, n}},
      {QuestPopup,              {{-340, 460}, Y, Y, n,  n, Y,  Y, n, n}},
      {StorePopup,              {{-365, 460}, Y, Y, n,  n, Y,  Y, n, n}},
      {NotEnoughBananaPopup,    {{  38, 471}, Y, Y, Y,  Y, n,  Y, n, n}},
      {NotEnoughCrystalsPopup,  {{  38, 471}, Y, Y, Y,  Y, n,  Y, n, n}},
      {NotEnoughEnergyPopup,    {{   0, 471}, Y, Y, Y,  Y, n,  n, n, Y}},
      {UnclaimedRewardsPopup,   {{   0, 460}, Y, Y, Y,  n, n,  Y, n, n}},
      {PowerUpPopup,            {{   0, 460}, Y, Y, n,  Y, Y,  Y, n, n}},
  };
  // clang-format on
}

}  // namespace zubo
