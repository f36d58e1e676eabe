/*
 * Turns what the client and the lobby announce into task records. A handler subscribes in
 * RegisterToEvents; when an event comes, its method drops what does not count, such as another
 * racer's deed or a refused request, fills a local record and passes it to the base class's
 * IncrementTaskProgresses. The handlers keep no state of their own here: the player's id, the
 * friend list and the lobby are read from Client at the moment of the event. Stars, stages and
 * stage deaths come from one event and share StageRecord.
 */
#include "progression/quests/task_handlers.h"

#include "models/campaign/campaign_progress.h"
#include "models/lobby/lobby_events.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/friend_messages.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"

namespace zubo {
namespace {

using G = GameClient;
using Party = PartyLobbyClient;

// The three records of a stage finish, of which each handler takes its own kind. A refused run
// may still carry the stage's progress as it was, but the server counted nothing of it.
const TaskEvent* StageRecord(TaskType type, OpResult result,
                             const FinishCampaignLevelResponse* finish,
                             const CampaignProgress& oldProgress, std::vector<TaskDeed>& deeds) {
  // Null means that there is nothing to count: no response, an unrecorded result, or no deed of
  // this kind. The pointer given back points to an event owned by the caller's deeds, so it is
  // good only while that vector lives and is left unchanged.
  if (!finish || !FinishCampaignLevelResponse::IsRecorded(result)) return nullptr;
  deeds = TaskEvents::OfStageFinish(finish->CampaignProgress, oldProgress);
  for (const TaskDeed& deed : deeds) {
    if (deed.Type == type) return deed.Event.get();
  }
  return nullptr;
}

}  // namespace

// Read from the client at each call and not kept, so the handlers, which live for the whole run,
// compare with whoever is the current player. The body stands in this source file, so another
// source file that calls it needs an explicit instantiation.
template <TaskType Kind>
std::int64_t TaskHandlerOf<Kind>::Player() {
  return Client::PlayerProfile.UserId;
}

// Every Subscribe in a handler has an Unsubscribe with the same object and method in
// UnregisterFromEvents. A new event has to be added to both, or the handler would go on hearing it
// after it was unregistered.
void CollectStarsTaskHandler::RegisterToEvents() {
  Log.SetComponentName("CollectStarsTaskHandler");
  G::CampaignLevelUpdated.Subscribe(this, &CollectStarsTaskHandler::OnCampaignLevelUpdated);
}

void CollectStarsTaskHandler::UnregisterFromEvents() {
  G::CampaignLevelUpdated.Unsubscribe(this, &CollectStarsTaskHandler::OnCampaignLevelUpdated);
}

void CollectStarsTaskHandler::OnCampaignLevelUpdated(OpResult result,
                                                     const FinishCampaignLevelResponse* finish,
                                                     const CampaignProgress& oldProgress) {
  // Declared outside the if because it owns the event that record points to until the count is
  // done.
  std::vector<TaskDeed> deeds;
  if (const TaskEvent* record =
          StageRecord(AllowedTaskType(), result, finish, oldProgress, deeds)) {
    IncrementTaskProgresses(*record);
  }
}

void CompletePvPMatchesTaskHandler::RegisterToEvents() {
  Log.SetComponentName("CompletePvPMatchesTaskHandler");
  Party::MatchResultReceived.Subscribe(this, &CompletePvPMatchesTaskHandler::OnMatchResultReceived);
}

void CompletePvPMatchesTaskHandler::UnregisterFromEvents() {
  Party::MatchResultReceived.Unsubscribe(this,
                                         &CompletePvPMatchesTaskHandler::OnMatchResultReceived);
}

void CompletePvPMatchesTaskHandler::OnMatchResultReceived(const MatchResultLobbyEvent& result) {
  if (const auto record = TaskEvents::OfMatchResult(result, Player())) {
    IncrementTaskProgresses(*record);
  }
}

// Two events feed this kind: a refusal by an invited user, recorded with Response false, and the
// start of play in a lobby with a friend, recorded with Response true.
void JoinPvPWithFriendsTaskHandler::RegisterToEvents() {
  Log.SetComponentName("JoinPvPWithFriendsTaskHandler");
  G::PartyInvitationRespondedByInvitedUser.Subscribe(
      this, &JoinPvPWithFriendsTaskHandler::OnPartyInvitationResponded);
  LobbyClient::LobbyStatusChanged.Subscribe(this,
                                            &JoinPvPWithFriendsTaskHandler::OnLobbyStatusChanged);
}

void JoinPvPWithFriendsTaskHandler::UnregisterFromEvents() {
  G::PartyInvitationRespondedByInvitedUser.Unsubscribe(
      this, &JoinPvPWithFriendsTaskHandler::OnPartyInvitationResponded);
  LobbyClient::LobbyStatusChanged.Unsubscribe(this,
                                              &JoinPvPWithFriendsTaskHandler::OnLobbyStatusChanged);
}

void JoinPvPWithFriendsTaskHandler::OnPartyInvitationResponded(const PlayerProfile& profile,
                                                               bool accepted) {
  // An acceptance is not recorded here, since accepting is not yet playing; OnLobbyStatusChanged
  // records a friend once play starts.
  if (accepted) return;
  JoinPvPWithFriendsTaskEvent record;
  record.IsInviter = true;
  record.OtherUser = profile.UserId;
  record.Response = false;
  IncrementTaskProgresses(record);
}

void JoinPvPWithFriendsTaskHandler::OnLobbyStatusChanged(PartyLobbyState state) {
  // The status alone does not prove that there is a lobby object, so the pointer is tested before
  // its summary is read.
  if (state != PartyLobbyState::Playing || !Client::PartyLobby) return;
  for (const LobbyPeerSummary& peer : Client::PartyLobby->LobbySummary->LobbyPeers) {
    if (!Client::SocialInfo.IsFriendWith(peer.PlayerProfile.UserId)) continue;
    JoinPvPWithFriendsTaskEvent record;
    record.OtherUser = peer.PlayerProfile.UserId;
    record.Response = true;
    IncrementTaskProgresses(record);
    // One record at most for each change to Playing, however many friends are there: with a
    // stranger followed by two friends among the peers, the stranger is skipped, the first friend
    // is recorded and the second is not reached.
    return;
  }
}

void InviteFriendsTaskHandler::RegisterToEvents() {
  Log.SetComponentName("InviteFriendsTaskHandler");
  G::FriendInvitationRespondedByInvitedUser.Subscribe(
      this, &InviteFriendsTaskHandler::OnRespondedByInvitedUser);
  G::FriendInvitationRespond.Subscribe(this, &InviteFriendsTaskHandler::OnOwnRespond);
}

void InviteFriendsTaskHandler::UnregisterFromEvents() {
  G::FriendInvitationRespondedByInvitedUser.Unsubscribe(
      this, &InviteFriendsTaskHandler::OnRespondedByInvitedUser);
  G::FriendInvitationRespond.Unsubscribe(this, &InviteFriendsTaskHandler::OnOwnRespond);
}

void InviteFriendsTaskHandler::OnRespondedByInvitedUser(
    const FriendInvitationRespondEvent& answer) {
  Dispatch(true, answer.PlayerProfile.UserId, answer.IsAccepted);
}

void InviteFriendsTaskHandler::OnOwnRespond(const PlayerProfile& profile,
                                            const FriendInvitationRespondEvent& answer) {
  Dispatch(false, profile.UserId, answer.IsAccepted);
}

// Both directions meet here, and refusals pass as well as acceptances, told apart by Response.
void InviteFriendsTaskHandler::Dispatch(bool userIsInviter, std::int64_t otherUser, bool accepted) {
  InviteFriendsTaskEvent record;
  record.UserIsInviter = userIsInviter;
  record.OtherUser = otherUser;
  record.Response = accepted;
  // The size of the list as it stands when the answer is heard, so a new friend is in it only if
  // the list was updated before the event was raised.
  record.FriendCount = static_cast<std::uint32_t>(Client::SocialInfo.Friends.size());
  IncrementTaskProgresses(record);
}

void CompleteCampaignLevelTaskHandler::RegisterToEvents() {
  Log.SetComponentName("CompleteCampaignLevelTaskHandler");
  G::CampaignLevelUpdated.Subscribe(this,
                                    &CompleteCampaignLevelTaskHandler::OnCampaignLevelUpdated);
}

void CompleteCampaignLevelTaskHandler::UnregisterFromEvents() {
  G::CampaignLevelUpdated.Unsubscribe(this,
                                      &CompleteCampaignLevelTaskHandler::OnCampaignLevelUpdated);
}

// Hears the same event as the stars and the deaths; AllowedTaskType() makes StageRecord pick the
// stage's own deed out of the same finish.
void CompleteCampaignLevelTaskHandler::OnCampaignLevelUpdated(
    OpResult result, const FinishCampaignLevelResponse* finish,
    const CampaignProgress& oldProgress) {
  std::vector<TaskDeed> deeds;
  if (const TaskEvent* record =
          StageRecord(AllowedTaskType(), result, finish, oldProgress, deeds)) {
    IncrementTaskProgresses(*record);
  }
}

void LevelUpTaskHandler::RegisterToEvents() {
  Log.SetComponentName("LevelUpTaskHandler");
  G::ExperienceGained.Subscribe(this, &LevelUpTaskHandler::OnExperienceGained);
}

void LevelUpTaskHandler::UnregisterFromEvents() {
  G::ExperienceGained.Unsubscribe(this, &LevelUpTaskHandler::OnExperienceGained);
}

void LevelUpTaskHandler::OnExperienceGained(std::uint8_t levels) {
  // Experience that raises no level comes with 0 and makes no record. A gain of 2 levels makes one
  // record carrying 2, not two records.
  if (levels != 0) IncrementTaskProgresses(BasicTaskEvent(levels));
}

// Three events feed this kind: a single spell used, the result of a match, and a power-up used.
// Each can make a record of its own, so one match can bring several.
void UseSpellTaskHandler::RegisterToEvents() {
  Log.SetComponentName("UseSpellTaskHandler");
  Party::SpellUsed.Subscribe(this, &UseSpellTaskHandler::OnSpellUsed);
  Party::MatchResultReceived.Subscribe(this, &UseSpellTaskHandler::OnMatchResultReceived);
  G::PowerUpUsed.Subscribe(this, &UseSpellTaskHandler::OnPowerUpUsed);
}

void UseSpellTaskHandler::UnregisterFromEvents() {
  Party::SpellUsed.Unsubscribe(this, &UseSpellTaskHandler::OnSpellUsed);
  Party::MatchResultReceived.Unsubscribe(this, &UseSpellTaskHandler::OnMatchResultReceived);
  G::PowerUpUsed.Unsubscribe(this, &UseSpellTaskHandler::OnPowerUpUsed);
}

void UseSpellTaskHandler::OnSpellUsed(std::int64_t userId, const Spell& spell,
                                      const std::vector<std::int64_t>& /*affected*/) {
  if (userId != Player()) return;
  UseSpellTaskEvent record;
  record.Spell = spell;
  IncrementTaskProgresses(record);
}

void UseSpellTaskHandler::OnMatchResultReceived(const MatchResultLobbyEvent& result) {
  if (const auto record = TaskEvents::OfSpellsInMatch(result, Player())) {
    IncrementTaskProgresses(*record);
  }
}

void UseSpellTaskHandler::OnPowerUpUsed(OpResult result, PowerUpType /*type*/) {
  if (result != OpResult::Success) return;
  UseSpellTaskEvent record;
  // Spell stays at its default here; PowerUp is what marks the record, and the type of power-up is
  // not passed on.
  record.PowerUp = true;
  IncrementTaskProgresses(record);
}

// The lobby tells the other racers of a death, never the client that reported it, so the
// player's own deaths are heard as this client reports them.
void DieTaskHandler::RegisterToEvents() {
  Log.SetComponentName("DieTaskHandler");
  // Deaths come by two paths: in a race one record for each report, in a stage one record for the
  // whole finish.
  Party::DeathReported.Subscribe(this, &DieTaskHandler::OnPlayerDied);
  G::CampaignLevelUpdated.Subscribe(this, &DieTaskHandler::OnCampaignLevelUpdated);
}

void DieTaskHandler::UnregisterFromEvents() {
  Party::DeathReported.Unsubscribe(this, &DieTaskHandler::OnPlayerDied);
  G::CampaignLevelUpdated.Unsubscribe(this, &DieTaskHandler::OnCampaignLevelUpdated);
}

void DieTaskHandler::OnPlayerDied(std::int64_t userId, DeathReason /*reason*/) {
  if (userId == Player()) IncrementTaskProgresses(TaskEvents::OfRaceDeath());
}

void DieTaskHandler::OnCampaignLevelUpdated(OpResult result,
                                            const FinishCampaignLevelResponse* finish,
                                            const CampaignProgress& oldProgress) {
  std::vector<TaskDeed> deeds;
  if (const TaskEvent* record =
          StageRecord(AllowedTaskType(), result, finish, oldProgress, deeds)) {
    IncrementTaskProgresses(*record);
  }
}

void CollectBananasTaskHandler::RegisterToEvents() {
  Log.SetComponentName("CollectBananasTaskHandler");
  G::BananaCollected.Subscribe(this, &CollectBananasTaskHandler::OnBananaCollected);
}

void CollectBananasTaskHandler::UnregisterFromEvents() {
  G::BananaCollected.Unsubscribe(this, &CollectBananasTaskHandler::OnBananaCollected);
}

void CollectBananasTaskHandler::OnBananaCollected(OpResult result, std::uint8_t /*earned*/,
                                                  std::uint8_t collected) {
  if (FinishCampaignLevelResponse::IsRecorded(result)) {
    // There is no test for zero as in LevelUpTaskHandler: a recorded stage with no bananas picked
    // up still sends a record carrying 0. With 5 collected and 3 earned, the record carries 5.
    IncrementTaskProgresses(BasicTaskEvent(collected));
  }
}

void BuyEquipmentTaskHandler::RegisterToEvents() {
  Log.SetComponentName("BuyEquipmentTaskHandler");
  G::EquipmentBought.Subscribe(this, &BuyEquipmentTaskHandler::OnEquipmentBought);
}

void BuyEquipmentTaskHandler::UnregisterFromEvents() {
  G::EquipmentBought.Unsubscribe(this, &BuyEquipmentTaskHandler::OnEquipmentBought);
}

void BuyEquipmentTaskHandler::OnEquipmentBought(OpResult result, EquipmentId /*equipment*/) {
  if (result == OpResult::Success) IncrementTaskProgresses(BasicTaskEvent(1));
}

void WatchAdsTaskHandler::RegisterToEvents() {
  Log.SetComponentName("WatchAdsTaskHandler");
  G::DoubledLastEarnings.Subscribe(this, &WatchAdsTaskHandler::OnDoubledLastEarnings);
}

void WatchAdsTaskHandler::UnregisterFromEvents() {
  G::DoubledLastEarnings.Unsubscribe(this, &WatchAdsTaskHandler::OnDoubledLastEarnings);
}

// UserEventsTaskHandler hears the same event, so one doubling makes a record for each of the two
// kinds.
void WatchAdsTaskHandler::OnDoubledLastEarnings() { IncrementTaskProgresses(BasicTaskEvent(1)); }

void LevelEventsTaskHandler::RegisterToEvents() {
  Log.SetComponentName("LevelEventsTaskHandler");
  Party::SpellCollected.Subscribe(this, &LevelEventsTaskHandler::OnSpellCollected);
}

void LevelEventsTaskHandler::UnregisterFromEvents() {
  Party::SpellCollected.Unsubscribe(this, &LevelEventsTaskHandler::OnSpellCollected);
}

void LevelEventsTaskHandler::OnSpellCollected(std::int64_t userId, std::uint8_t /*boxIndex*/,
                                              const Spell& spell) {
  if (userId != Player()) return;
  LevelEventsTaskEvent record;
  record.EventType = LevelEvents::CollectSpells;
  // Of the spell only the rarity goes into the record, so a task cannot tell one spell from
  // another of the same rarity.
  record.SpellRarity = spell.Rarity;
  IncrementTaskProgresses(record);
}

void LobbyEventsTaskHandler::RegisterToEvents() {
  Log.SetComponentName("LobbyEventsTaskHandler");
  Party::EmotionReceived.Subscribe(this, &LobbyEventsTaskHandler::OnEmotionReceived);
}

void LobbyEventsTaskHandler::UnregisterFromEvents() {
  Party::EmotionReceived.Unsubscribe(this, &LobbyEventsTaskHandler::OnEmotionReceived);
}

void LobbyEventsTaskHandler::OnEmotionReceived(std::int64_t userId, EmotionType emotion) {
  // The emotion counts as sent when the lobby's event comes with the player's own id, not when the
  // player asks to send it.
  if (userId != Player()) return;
  LobbyEventsTaskEvent record;
  record.EventType = LobbyEventType::EmotionSent;
  record.SentEmotion = emotion;
  IncrementTaskProgresses(record);
}

// Three unlike events share one kind. EventType says which one a record is about, and so which of
// its other fields were filled.
void UserEventsTaskHandler::RegisterToEvents() {
  Log.SetComponentName("UserEventsTaskHandler");
  G::DoubledLastEarnings.Subscribe(this, &UserEventsTaskHandler::OnDoubledLastEarnings);
  G::LeaderboardRewardGiven.Subscribe(this, &UserEventsTaskHandler::OnLeaderboardRewardGiven);
  G::CardPackOpened.Subscribe(this, &UserEventsTaskHandler::OnCardPackOpened);
}

void UserEventsTaskHandler::UnregisterFromEvents() {
  G::DoubledLastEarnings.Unsubscribe(this, &UserEventsTaskHandler::OnDoubledLastEarnings);
  G::LeaderboardRewardGiven.Unsubscribe(this, &UserEventsTaskHandler::OnLeaderboardRewardGiven);
  G::CardPackOpened.Unsubscribe(this, &UserEventsTaskHandler::OnCardPackOpened);
}

void UserEventsTaskHandler::OnDoubledLastEarnings() {
  UserEventsTaskEvent record;
  record.EventType = UserEventTypes::DoubleEarnings;
  IncrementTaskProgresses(record);
}

void UserEventsTaskHandler::OnLeaderboardRewardGiven(const Reward& /*reward*/,
                                                     std::uint8_t leaderboardId,
                                                     std::uint8_t rank) {
  UserEventsTaskEvent record;
  record.EventType = UserEventTypes::LeaderboardRanking;
  record.Leaderboard = static_cast<LeaderboardId>(leaderboardId);
  record.Rank = rank;
  IncrementTaskProgresses(record);
}

void UserEventsTaskHandler::OnCardPackOpened(OpResult result, CardPackId cardPackId,
                                             const std::vector<SpellId>& /*spells*/) {
  if (result != OpResult::Success) return;
  UserEventsTaskEvent record;
  record.EventType = UserEventTypes::OpenCardPack;
  // The pack's id is kept and the spells that came with it are left out, so the record tells which
  // pack was opened but not what was in it.
  record.CardPack = cardPackId;
  IncrementTaskProgresses(record);
}

void SpendResourceTaskHandler::RegisterToEvents() {
  Log.SetComponentName("SpendResourceTaskHandler");
  G::ResourceSpent.Subscribe(this, &SpendResourceTaskHandler::OnResourceSpent);
}

void SpendResourceTaskHandler::UnregisterFromEvents() {
  G::ResourceSpent.Unsubscribe(this, &SpendResourceTaskHandler::OnResourceSpent);
}

// The resource is passed on as it came, with no test of its kind or amount here, so any choice
// between kinds is left to the shared rules.
void SpendResourceTaskHandler::OnResourceSpent(const Resource& resource) {
  SpendResourceTaskEvent record;
  record.Delta = resource;
  IncrementTaskProgresses(record);
}

}  // namespace zubo
