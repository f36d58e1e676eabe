/*
 * Races bots while a logged-in client holds a party lobby, and checks both the requests that reach
 * the scripted server and the boxes that the bots know of. The constructor prepares the spells,
 * the login, the level and the lobby summary; Start then creates the race and stands its boxes.
 * Tests play the server's part by changing the summary before Start or by raising the lobby's
 * events after it, and read the bots' requests back through Sent.
 */
#include "bots/states/moving_state.h"
#include "levels/bot_race.h"
#include "levels/level_source.h"
#include "models/catalogue/spell.h"
#include "models/lobby/lobby_requests.h"
#include "race/online/multiplayer_controller.h"
#include "race/spell_boxes/multiplayer_spell_box.h"
#include "race/zubo.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/scripted_client_test.h"

namespace zubo {
namespace {

using levels::BotRace;

constexpr int StrongSeed = 31;

// Bots that this client drives in an online race on a River level, with the lobby's spell boxes
// standing and the lobby's server listening.
class OnlineBotTest : public ScriptedClientTest {
 protected:
  OnlineBotTest() {
    // The bots draw only shields, or nothing.
    _config.Spells = {{SpellId::ShieldCommon, {.Id = SpellId::ShieldCommon, .DropRate = 100}}};
    LogIn();
    _level = levels::ReadLevel(LevelId::Named("river/race_2").value());
    auto summary = std::make_shared<PartyLobbySummary>();
    summary->PartyLobbyState = PartyLobbyState::Playing;
    summary->LobbyPeers = {{ProfileOf(PlayerId)}};
    // Lists each box position of the level as occupied. An index is one byte, so it can tell at
    // most 256 positions apart.
    for (size_t index = 0; index < _level.BoxPositions.size(); ++index) {
      summary->BoxIndexes.push_back(static_cast<uint8_t>(index));
    }
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);
  }

  // Changes to the lobby summary belong before this call. The returned reference points into
  // _race, so a second call would destroy the race that the first one returned.
  BotRace& Start(std::span<const BotRace::Entrant> entrants) {
    _race.emplace(_clock, _level, entrants);
    MultiplayerLevelData& level = _race->Level();
    // The boxes hang under the race's own level object, so they can be built only once the race
    // exists.
    for (int place = 0; place < level.PossibleBoxPositionsCount(); ++place) {
      const auto index = static_cast<uint8_t>(place);
      const Vec2 position = level.GetBoxPositionByIndex(index);
      MultiplayerSpellBox::Build(&level.Host()).AppearAt(position.x, position.y, index);
    }
    return *_race;
  }

  // The action and Request must belong together: the first byte of a body selects it, but the type
  // alone decides how it is decoded.
  template <class Request>
  std::vector<Request> Sent(LobbyAction action) {
    std::vector<Request> found;
    for (const auto& body : _server->TakeBodies(ClientGameOps::LobbyRequest)) {
      if (static_cast<LobbyAction>(body.at(0)) == action)
        found.push_back(Decode<Request>(body).value());
    }
    return found;
  }

  LevelDefinition _level;
  std::optional<BotRace> _race;
};

TEST_F(OnlineBotTest, GoesForTheSpellBoxesAndCollectsThem) {
  const std::array entrants{BotRace::Entrant{100, StrongSeed}};
  BotRace& race = Start(entrants);
  bool hasSeenBox = false;
  while (!race.FinishSeconds(0) && race.Seconds() < 60) {
    race.RunFrame();
    for (engine::StateBehaviour* state : race.Bot(0).StateMachine().Behaviours()) {
      const auto* moving = dynamic_cast<ZuBoAI::MovingState*>(state);
      // Index 0 is a real box, hence the comparison with zero included. Only the active state
      // counts, and one sighting in the whole race is enough.
      if (moving && moving->IsActive() && moving->SpellboxInSight >= 0) hasSeenBox = true;
    }
  }
  ASSERT_TRUE(race.FinishSeconds(0));
  EXPECT_TRUE(hasSeenBox);
  const auto collected = Sent<CollectSpellBoxPartyLobbyRequest>(LobbyAction::CollectSpellBox);
  ASSERT_FALSE(collected.empty());
  EXPECT_EQ(collected.front().PeerId, race.Bot(0).UserId());
}

// Leading late in the race, a bot shields itself.
TEST_F(OnlineBotTest, CastsASpellByTheStandings) {
  // The gap in strength, 100 against 0, is what should put the first bot in the lead.
  const std::array entrants{BotRace::Entrant{100, StrongSeed}, BotRace::Entrant{0, 2},
                            BotRace::Entrant{0, 3}};
  BotRace& race = Start(entrants);
  MpBotCharacterController& leader = race.Bot(0);
  ASSERT_TRUE(leader.AddSpell(SpellId::ShieldCommon, 1));
  std::vector<Handle<PlayerControllerBase>> players;
  for (size_t i = 0; i < race.BotCount(); ++i) players.emplace_back(race.Bot(i).PlayerController);
  // Done before the first frame, so the standings cover all three racers from the beginning.
  ZuBo::Instance()->MultiplayerController->Progress.Assign(players, race.Level());

  race.RunUntilFinished(30);
  const auto casts = Sent<UseSpellPartyLobbyRequest>(LobbyAction::UseSpell);
  // More than one cast is fine, since the boxes on the way may hand out further shields. The
  // checks below look at the first.
  ASSERT_THAT(casts, testing::SizeIs(testing::Ge(1)));
  EXPECT_EQ(casts.front().PeerId, leader.UserId());
  EXPECT_EQ(casts.front().Id, SpellId::ShieldCommon);
  EXPECT_EQ(leader.SpellCharges(SpellId::ShieldCommon), 0);
}

// A lobby that disagrees with this client about the level names a box that it lacks, in its
// summary and later on its own.
TEST_F(OnlineBotTest, IgnoresABoxIndexThatTheLevelLacks) {
  Client::PartyLobby->LobbySummary->BoxIndexes.push_back(200);
  const std::array entrants{BotRace::Entrant{100, StrongSeed}};
  BotRace& race = Start(entrants);
  for (int frame = 0; frame < 60 && race.Bot(0).StateMachine().StateName() != "Moving"; ++frame) {
    race.RunFrame();
  }
  ASSERT_EQ(race.Bot(0).StateMachine().StateName(), "Moving");
  // Relies on the moving state being the second behaviour of the machine. If that order changes,
  // the cast gives null and the assertion below stops the test.
  const auto* moving =
      dynamic_cast<ZuBoAI::MovingState*>(race.Bot(0).StateMachine().Behaviours().at(1));
  ASSERT_TRUE(moving && moving->SpellBoxPositions);
  // A reference, not a copy, so the checks after each raised event see the state's current set.
  const auto& boxes = *moving->SpellBoxPositions;
  // The summary named one index more than the level has positions, so equal sizes mean that 200
  // was dropped.
  EXPECT_EQ(boxes.size(), _level.BoxPositions.size());
  // The same bad index by the second way in, the event, which must be filtered as the summary was.
  PartyLobbyClient::BoxIndexReceived.Raise(200);
  EXPECT_FALSE(boxes.Contains(200));
  // A box that the level has is taken in again once it stands anew.
  PartyLobbyClient::SpellCollected.Raise(1, 0, Spell{});
  EXPECT_FALSE(boxes.Contains(0));
  PartyLobbyClient::BoxIndexReceived.Raise(0);
  EXPECT_TRUE(boxes.Contains(0));
  race.RunUntilFinished(60);
  EXPECT_TRUE(race.FinishSeconds(0));
}

}  // namespace
}  // namespace zubo
