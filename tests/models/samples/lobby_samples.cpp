/*
 * Pairs lobby, party and matchmaking messages with the bytes they should take on the wire, written
 * as hex text. Small builders return a value together with its text, and LobbySamples joins these
 * pieces, so a nested record is spelled out in one place. Fixed-width numbers have their lowest
 * byte first, and # stands in front of the count of a list. Value and text must change together: a
 * new field, another order or a renumbered enum needs the same change in both.
 */
#include "models/lobby/lobby_events.h"
#include "models/lobby/lobby_requests.h"
#include "models/lobby/matchmaking_messages.h"
#include "models/lobby/party_messages.h"
#include "models/samples/nested_records.h"
#include "models/samples/wire_sample.h"

namespace zubo {

namespace {

// Most samples write the lobby in eight bytes. The invitation requests use a shorter form, in
// which it is the single byte 09.
constexpr std::int64_t Lobby = 9;
// 1000 is 0x3e8, so its eight bytes start with e8 03, and its short form is f3f8. The joined
// events are given only a profile and still expect this id, so the profile from SomeProfile has to
// carry it.
constexpr std::int64_t User = 1000;

Spelled<PartyLobbySummary> SomeSummary() {
  const auto [profile, text] = SomeProfile();
  // After the first profile, 01 belongs to the player entry and is left at its default here. After
  // the second, 50 is the 80 of the bot. The state and the league take a byte each, and the two
  // dates are Unix seconds in four bytes.
  return {{{Lobby, {{profile}}, {{profile, 80}}},
           PartyLobbyState::Playing,
           LeagueId::Novice,
           2,
           UnixDate(3),
           UnixDate(4),
           {5, 6},
           {7}},
          "0900000000000000 #01" + text + "01 #01" + text +
              "50 28 14 02 03000000 04000000 #02 05 06 #01 0700000000000000"};
}

// The text covers only the lists. The action and the two ids in front of them are added where the
// sample is used.
Spelled<MatchResultLobbyEvent> SomeResult() {
  MatchResultLobbyEvent result(Lobby);
  result.Rankings = {User};
  result.Durations = {60000};
  result.DeathCounts = {1};
  result.SpellUseCounts = {2};
  result.SpellTargetCounts = {3};
  // The widths differ: rankings and durations take eight bytes, so 60000 is written as 60ea and
  // six zero bytes, while the three kinds of count take two bytes each.
  return {result, "#01 e803000000000000 #01 60ea000000000000 #01 0100 #01 0200 #01 0300"};
}

}  // namespace

WireSamples LobbySamples() {
  const auto [profile, profileText] = SomeProfile();
  const auto [endpoint, endpointText] = SomeEndpoint();
  // The spaces around the ids keep them apart from the pieces they are joined to.
  const std::string lobby = " 0900000000000000 ";
  const std::string user = " e803000000000000 ";
  const std::string ofUser = lobby + user;
  // Events that concern the whole lobby still have the place of the user, filled with zero.
  const std::string ofLobby = lobby + " 0000000000000000 ";
  // The numbers are exact in half precision, so the truncation of the format changes none of them.
  // 258 is 0x0102, whose two different bytes show the byte order of the timestamp.
  const PlayerSnapshot snapshot{{-28, -2}, {1, 2}, {0.5F, -1000.5F}, CharacterState::Tumble, 258};
  // Six halves, one byte for the state and eight for the time: -1000.5 is 0xe3d1 and stands here
  // as d1e3.
  const std::string snapshotText = " 00cf 00c0 003c 0040 0038 d1e3 02 0201000000000000 ";
  // One entry, used by a request and by an event. On the wire the user id precedes its snapshot.
  const PlayerSnapshotMap snapshots{{User, snapshot}};
  // Messages sent within a lobby start with the byte of their action, then the lobby and mostly
  // the user. A request and its event can share an action, as 6e does for emotions and 83 for
  // spells, where the event adds its list of targets. The league takes four bytes in the
  // short-form requests and one byte elsewhere. A default snapshot is not all zero: its position
  // is the one used in the sample above. The recording counts its snapshots in four bytes, while
  // the other lists use one.
  return {
      {"InviteToPartyRequest", InviteToPartyRequest{User, Lobby, LeagueId::Novice},
       "f3f8 09 14000000"},
      {"InviteToPartyResponse", InviteToPartyResponse{profile, Lobby, 1, {2, 3}},
       profileText + lobby + "01 #02 02 03"},
      {"InvitedToPartyEvent", InvitedToPartyEvent{profile, 1, Lobby, endpoint, LeagueId::Novice},
       profileText + "01000000" + lobby + endpointText + "14"},
      {"RespondPartyInvitationRequest", RespondPartyInvitationRequest{User, Lobby, true},
       "f3f8 09 01"},
      {"PartyInviteRespondedByInvitedUserEvent",
       PartyInviteRespondedByInvitedUserEvent{profile, false}, profileText + "00"},
      {"RegisterToMatchMakingRequest", RegisterToMatchMakingRequest{LeagueId::Novice, profile},
       "14" + profileText},
      {"RegisterToMatchMakingAsPartyRequest",
       RegisterToMatchMakingAsPartyRequest{{LeagueId::Novice, profile}, Lobby, {profile}},
       "14" + profileText + lobby + "#01" + profileText},
      {"RemoveFromMatchMakingRequest", RemoveFromMatchMakingRequest{LeagueId::Novice, User, 0},
       "14000000 f3f8 00"},
      {"PartyLobbyFoundEvent",
       PartyLobbyFoundEvent{1, endpoint, Lobby, User, LeagueId::Novice, true},
       "01000000" + endpointText + ofUser + "14 01"},
      {"PartyLobbyFoundResponse",
       PartyLobbyFoundResponse{Lobby, User, LeagueId::Novice, OpResult::NoLobbyFound, true},
       ofUser + "14 46 01"},
      {"MatchmakingTimeoutEvent", MatchmakingTimeoutEvent{1, endpoint, Lobby},
       "01000000" + endpointText + lobby},
      {"PartyLobbySummary", SomeSummary().Value, SomeSummary().Text},

      {"DefaultSnapshot", PlayerSnapshot{}, "00cf 00c0 0000 0000 0000 0000 00 0000000000000000"},
      {"SnapshotRecording", SnapshotRecording{{snapshot}}, "#01000000" + snapshotText},

      {"LeaveRequest", LobbyRequest{LobbyAction::RemovePlayerFromLobby, Lobby}, "0a" + lobby},
      {"ReadyRequest", PartyLobbyRequest{{LobbyAction::ReadyForSpellChoosing, Lobby}, User},
       "78" + ofUser},
      {"EmotionRequest", SendEmotionPartyLobbyRequest(Lobby, User, EmotionType::Hello),
       "6e" + ofUser + "07"},
      {"SnapshotRequest", SendPlayerSnapshotPartyLobbyRequest(Lobby, User, snapshots),
       "6f" + ofUser + "#01" + user + snapshotText},
      {"ChooseSpellsRequest", ChooseSpellsPartyLobbyRequest(Lobby, User, {SpellId::BatsRare}),
       "82" + ofUser + "#01 12"},
      {"UseSpellRequest", UseSpellPartyLobbyRequest(Lobby, User, SpellId::BatsRare),
       "83" + ofUser + "12"},
      {"DiedRequest", SendPlayerDiedPartyLobbyRequest(Lobby, User, DeathReason::Water),
       "84" + ofUser + "05"},
      {"FinishRequest", FinishMatchPartyLobbyRequest(Lobby, User), "8c" + ofUser},
      {"CollectBoxRequest", CollectSpellBoxPartyLobbyRequest(Lobby, User, 250),
       "a1" + ofUser + "fa"},

      {"PlayerJoinedEvent", PlayerJoinedLobbyEvent(Lobby, {profile}),
       "01" + ofUser + profileText + "01"},
      {"BotJoinedEvent", BotJoinedLobbyEvent(Lobby, {profile, 80}),
       "02" + ofUser + profileText + "50"},
      {"StateChangedEvent", PartyLobbyStateChangedEvent(Lobby, PartyLobbyState::ChoosingSpells),
       "14" + ofLobby + "1f"},
      {"EmotionEvent", EmotionSentPartyLobbyEvent(Lobby, User, EmotionType::Hello),
       "6e" + ofUser + "07"},
      {"SpellUsedEvent", SpellUsedPartyLobbyEvent(Lobby, User, SpellId::BatsRare, {User}),
       "83" + ofUser + "12 #01" + user},
      {"FinishedEvent", LobbyEvent{LobbyAction::PlayerFinishedMatch, Lobby, User}, "8d" + ofUser},
      {"ResultEvent", SomeResult().Value, "97" + ofLobby + SomeResult().Text},
      {"TimerEvent", MatchTimerStartedPartyLobbyEvent(Lobby, UnixDate(1)),
       "98" + ofLobby + "01000000"},
      {"SpellCollectedEvent", SpellCollectedFromBoxEvent(Lobby, User, SpellId::BatsRare, 3),
       "a2" + ofUser + "12 03"},
      {"BoxIndexEvent", SendSpellBoxIndexEvent(Lobby, 4), "a3" + ofLobby + "04"},
      {"UpdatePlayersEvent", UpdatePlayersPartyLobbyEvent(Lobby, snapshots),
       "ab" + ofLobby + "#01" + user + snapshotText},
      {"DiedEvent", APlayerDiedPartyLobbyEvent(Lobby, User, DeathReason::Spell),
       "ac" + ofUser + "07"},
      {"EstimateEvent", MatchmakingEstimatedTimeEvent(Lobby, 5), "ad" + ofLobby + "05"},
  };
}

}  // namespace zubo
