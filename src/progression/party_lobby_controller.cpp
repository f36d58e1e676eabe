#include "progression/party_lobby_controller.h"

#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

EnterPartyResult Decide(LeagueId leagueId) {
  const Resource& resource = Client::AccountInfo.Resource;
  if (resource.Energy == 0) return EnterPartyResult::NotEnoughEnergy;
  const League* league = Client::GameConfig.Leagues.Find(leagueId);
  if (Client::Game()->CouldUseTicket(leagueId) ||
      (league && resource.IsEnoughFor(league->EntranceFee))) {
    return EnterPartyResult::Success;
  }
  if (!league) return EnterPartyResult::Unknown;
  if (league->EntranceFee.Soft != 0) return EnterPartyResult::NotEnoughBanana;
  if (league->EntranceFee.Hard != 0) return EnterPartyResult::NotEnoughCrystal;
  return EnterPartyResult::Unknown;
}

}  // namespace

void PartyLobbyController::EnterLeague(LeagueId league) {
  const EnterPartyResult result = Decide(league);
  if (result == EnterPartyResult::Success) CurrentLeague = league;
  _log.Info(fmt::format("Enter Party Result: {}", result));
  EnteredLeague.Raise(result, league);
}

}  // namespace zubo
