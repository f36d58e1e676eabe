/*
 * Applies what lobby members report: emotions, positions, spells, deaths, boxes and finishes.
 * OnRequest picks the message type by action, and the matching On overload checks the claim,
 * updates the racer and any account behind it, and tells the lobby. Claims that fail a check are
 * dropped without an answer. The counts and finish times gathered here are what Result later ranks
 * and reports.
 */
#include <cmath>

#include "backend/lobbies/lobby.h"
#include "backend/lobbies/spell_targets.h"
#include "backend/operations/tasks.h"
#include "backend/servers/server_clock.h"
#include "engine/core/clock.h"

namespace zubo::backend {
namespace {

// Snapshots are passed on to the other clients as they come, so a NaN or an infinity must be
// stopped here.
bool IsFinite(const PlayerSnapshot& snapshot) {
  const auto isFinite = [](engine::Vec2 it) { return std::isfinite(it.x) && std::isfinite(it.y); };
  return isFinite(snapshot.CharacterPosition) && isFinite(snapshot.RopePosition) &&
         isFinite(snapshot.Velocity);
}

}  // namespace

// Expects the reader at the start of the message, as LobbyService::OnLobbyRequest leaves it, and a
// sender who is present in the lobby.
void Lobby::OnRequest(Turn& turn, UserId sender, LobbyAction action,
                      engine::MessageReader& reader) {
  // A body that does not decode gives an empty result and is ignored.
  const auto handle = [&](const auto& request) {
    if (request) On(turn, sender, *request);
  };
  switch (action) {
    case LobbyAction::ReadyForSpellChoosing:
      if (IsUnderWay()) _ready.insert(sender);
      break;
    case LobbyAction::SendEmotion: return handle(Decode<SendEmotionPartyLobbyRequest>(reader));
    case LobbyAction::SendPlayerSnapshot:
      return handle(Decode<SendPlayerSnapshotPartyLobbyRequest>(reader));
    case LobbyAction::UseSpell: return handle(Decode<UseSpellPartyLobbyRequest>(reader));
    case LobbyAction::Died: return handle(Decode<SendPlayerDiedPartyLobbyRequest>(reader));
    case LobbyAction::CollectSpellBox:
      return handle(Decode<CollectSpellBoxPartyLobbyRequest>(reader));
    case LobbyAction::FinishMatch: return handle(Decode<FinishMatchPartyLobbyRequest>(reader));
    // Covers actions that the server itself sends, such as PlayerFinishedMatch.
    default: break;
  }
}

// Null outside the Playing state, for an id that is no racer, and for a racer no longer racing.
// The handlers take null as a reason to ignore the report.
Racer* Lobby::ActiveRacer(UserId id) {
  Racer* racer = FindRacer(id);
  return _state == PartyLobbyState::Playing && racer && racer->IsRacing() ? racer : nullptr;
}

void Lobby::On(Turn& turn, UserId sender, const SendEmotionPartyLobbyRequest& request) {
  if (!SpeaksFor(sender, request.PeerId) || !engine::IsDefined(request.EmotionType)) return;
  // A peer without an account still has its emotion shown, but no task is counted.
  if (Account* account = turn.Find(request.PeerId)) {
    LobbyEventsTaskEvent sent;
    sent.EventType = LobbyEventType::EmotionSent;
    sent.SentEmotion = request.EmotionType;
    CountTask(turn, *account, TaskType::LobbyEvents, sent);
  }
  Broadcast(turn, EmotionSentPartyLobbyEvent(_id, request.PeerId, request.EmotionType));
}

void Lobby::On(Turn& turn, UserId sender, const SendPlayerSnapshotPartyLobbyRequest& request) {
  if (_state != PartyLobbyState::Playing) return;
  for (const auto& [id, snapshot] : request.PlayerSnapshots) {
    // Entries are judged one by one: a bad one is skipped and the rest still count.
    if (SpeaksFor(sender, id) && IsFinite(snapshot)) FindRacer(id)->Snapshot = snapshot;
  }
  // SendSnapshots also notes the time, so these players get no extra update from UpdateRace until
  // LongestSilence has passed. The sender is left out and hears through UpdateRace if nobody else
  // reports.
  for (const LobbyPeerSummary& peer : _peers) {
    const UserId player = peer.PlayerProfile.UserId;
    if (player != sender) SendSnapshots(turn, player, engine::Channel::StateUpdate);
  }
}

void Lobby::On(Turn& turn, UserId sender, const UseSpellPartyLobbyRequest& request) {
  Racer* caster = ActiveRacer(request.PeerId);
  const Spell* spell = turn.Config().Spells.Find(request.Id);
  if (!caster || !spell || !SpeaksFor(sender, caster->Id)) return;
  if (!caster->IsBot()) {
    Account& account = turn.Get(caster->Id);
    // The card is spent before anything is counted or announced, so a player without one changes
    // nothing. Bots need no card.
    if (!turn.LedgerOf(account).UseSpellCard(spell->Id)) return;
    ++account.Info.PvpStats.Spells[spell->EffectType];
    UseSpellTaskEvent cast;
    cast.Spell = *spell;
    CountTask(turn, account, TaskType::UseSpell, std::move(cast));
  }
  const std::vector<UserId> targets = ChooseTargets(*spell, *caster, _racers, turn.Random());
  ++caster->SpellsUsed;
  for (const UserId target : targets) {
    // A spell on oneself is no hit by others: with the caster and one rival as targets, SpellsUsed
    // grows by one and only the rival's TimesTargeted does.
    if (target != caster->Id) ++FindRacer(target)->TimesTargeted;
  }
  Broadcast(turn, SpellUsedPartyLobbyEvent(_id, caster->Id, spell->Id, targets));
}

void Lobby::On(Turn& turn, UserId sender, const SendPlayerDiedPartyLobbyRequest& request) {
  Racer* racer = ActiveRacer(request.PeerId);
  if (!racer || !SpeaksFor(sender, racer->Id)) return;
  ++racer->Deaths;
  if (Account* account = racer->IsBot() ? nullptr : turn.Find(racer->Id)) {
    CountTask(turn, *account, TaskType::Die, TaskEvents::OfRaceDeath());
  }
  Broadcast(turn, APlayerDiedPartyLobbyEvent(_id, racer->Id, request.DeathReason), sender);
}

// Every client reports whichever racer it sees touch a box or the goal. The first report counts.
void Lobby::On(Turn& turn, UserId /*sender*/, const CollectSpellBoxPartyLobbyRequest& request) {
  const Racer* racer = ActiveRacer(request.PeerId);
  // The racer is checked first, so that a report for somebody not racing does not use up the box.
  if (!racer || !_boxes.Collect(request.BoxIndex, ServerClock::Uptime())) return;
  const SpellId spell = turn.Realm().SpellDrops.Draw(Rarity::Common, Rarity::Common, turn.Random());
  if (!racer->IsBot()) {
    Account& account = turn.Get(racer->Id);
    turn.LedgerOf(account).AddSpellCard(spell, false, 1);
    // A spell missing from the config skips only the task; the card and the broadcast stay.
    if (const Spell* drawn = turn.Config().Spells.Find(spell)) {
      LevelEventsTaskEvent collected;
      collected.EventType = LevelEvents::CollectSpells;
      collected.SpellRarity = drawn->Rarity;
      CountTask(turn, account, TaskType::LevelEvents, collected);
    }
  }
  Broadcast(turn, SpellCollectedFromBoxEvent(_id, racer->Id, spell, request.BoxIndex));
}

// Each client reports its own racer, and the host the bots, as they reach the goal; a finish
// faster than any race level allows was never raced.
void Lobby::On(Turn& turn, UserId sender, const FinishMatchPartyLobbyRequest& request) {
  Racer* racer = ActiveRacer(request.PeerId);
  // Measured on the server's clock from StartRace, so no time from the client is used.
  const TimeSpan time = ServerClock::Uptime() - _raceStartedAt;
  if (!racer || !SpeaksFor(sender, racer->Id) || time < ShortestRace) return;
  racer->FinishTime = time;
  // The order here decides the ranking. Result looks racers up in _finishers, and one who is not
  // in it sorts behind those who are, so this must go together with FinishTime.
  _finishers.push_back(racer->Id);
  Broadcast(turn, LobbyEvent{LobbyAction::PlayerFinishedMatch, _id, racer->Id});
}

}  // namespace zubo::backend
