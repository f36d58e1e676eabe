// The real lobby client in a race on the real backend, over a bad link.
#include "engine/net/network.h"
#include "models/economy/prizes.h"
#include "models/wire/codec.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/client_test.h"

namespace zubo {
namespace {

// Plays one race from login until the lobby is gone, then logs in again and compares the account
// the client tracked with the one loaded afresh. Progress is read from the lobby's summary, and
// the steps that need the backend wait for a state or a result before the next is sent. The
// energy, the entrance fee and both parts of the reward are booked by the test itself through
// Game(), so the final comparison covers them as well.
class RaceOnBackendTest : public ClientTest {
 protected:
  static PartyLobbyClient& Lobby() { return *Client::PartyLobby; }
  static const PartyLobbySummary& Summary() { return *Lobby().LobbySummary; }

  // The pointer is tested first because Summary() dereferences it, and it can be null, as the end
  // of the race shows.
  bool Reaches(PartyLobbyState state) {
    return RunUntil([=] { return Client::PartyLobby && Summary().PartyLobbyState == state; });
  }
};

TEST_F(RaceOnBackendTest, EndsWithAnAccountThatAFreshLoginConfirms) {
  LogIn();
  engine::Network::Conditions() = {.Loss = 0.1F, .Delay = std::chrono::milliseconds(100)};
  const int64_t self = Client::PlayerProfile.UserId;
  const League league = Client::GameConfig.Leagues.At(LeagueId::Amateur);
  std::vector<int64_t> ranking;
  PartyLobbyClient::MatchResultReceived.Subscribe(Forever,
                                                  [&](auto& result) { ranking = result.Rankings; });

  Game().RegisterToMatchMaking(league.LeagueId);
  ASSERT_TRUE(Reaches(PartyLobbyState::ReadyForChoosingSpells));
  Game().DecreaseEnergy(1);
  Game().SpendResource(league.EntranceFee);
  Lobby().ReadyForSpellChoosing();
  ASSERT_TRUE(Reaches(PartyLobbyState::Playing));

  Lobby().CollectSpellBox(Summary().BoxIndexes.at(0), self);
  // No finish counts sooner than the fastest race can be run.
  RunSeconds(7);
  Lobby().FinishMatch(self);
  // The player has finished before the bots do, which is the order that the check of the ranking's
  // front relies on.
  for (const LobbyPeerSummary& bot : Summary().LobbyBots) {
    Lobby().FinishMatch(bot.PlayerProfile.UserId);
  }
  ASSERT_TRUE(RunUntil([&] { return !ranking.empty(); }));
  EXPECT_EQ(ranking.front(), self);
  Game().ClaimReward(ScorePartOfRaceReward(league.Rewards[0]));
  Game().ClaimReward(PodiumPartOfRaceReward(league.Rewards[0]));
  Lobby().LeaveLobby();
  ASSERT_TRUE(RunUntil([] { return !Client::PartyLobby; }));

  // The tuple holds copies, so the values taken before the second login stay as they were when
  // that login replaces the account.
  const auto holdings = [] {
    const AccountInfo& info = Client::AccountInfo;
    return std::tuple(Encode(info.Resource), info.Experience, info.SpellCards,
                      Client::PlayerProfile.Level, Client::PlayerProfile.PvPScore);
  };
  const auto mirrored = holdings();
  LogInAfresh();
  EXPECT_EQ(holdings(), mirrored);
}

}  // namespace
}  // namespace zubo
