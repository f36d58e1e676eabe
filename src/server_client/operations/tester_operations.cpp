// The game client's commands for testers.
#include "foundation/coroutine_controller.h"
#include "models/account/account_ledger.h"
#include "models/messages/message_types.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

// The counters on screen run down to zero before they run up to the new amounts.
constexpr float RefillDelay = 1;

}  // namespace

// Asks the server to change the progress. The stages held here change in
// OnDebugCampaignProgressesUpdated, by the count the server returns and not by the level passed
// in.
void GameClient::UpdateCampaignProgresses(int32_t level) {
  _log.Debug("Update Stages");
  Send(ClientGameOps::DebugUpdateCampaignProgresses, IntRequest{level});
}

void GameClient::OnDebugCampaignProgressesUpdated(NetworkMessage& message) {
  const auto [result, stageCount] = ReadReply<IntResponse>(message);
  if (result != OpResult::Success) {
    _log.Error("Setting Stages Error");
    return;
  }
  Client::Ledger().SetStageCount(stageCount->Value);
}

void GameClient::DeleteAccount() {
  _log.Debug("Delete Account");
  Send(ClientGameOps::DebugDeleteAccount, BasicRequest{});
}

// Clears nothing locally, so the account data in memory stays until the game is restarted, as the
// log message asks.
void GameClient::OnDebugAccountDeleted(NetworkMessage& message) {
  if (ReadResult(message) != OpResult::Success) {
    _log.Error("Deleting Account Error");
    return;
  }
  _log.Info("Account Deleting Successful.. !!! RESTART GAME !!!");
}

// The amounts are the new totals and not additions; OnDebugResourceUpdated empties what is held
// before it earns them.
void GameClient::DebugUpdateResource(uint32_t softCurrency, uint32_t hardCurrency, int32_t pvp,
                                     uint8_t energy, uint8_t energyRefillCount) {
  _log.Debug("Update Resource");
  Send(ClientGameOps::DebugUpdateResource,
       Resource{Currency{softCurrency, hardCurrency, pvp}, energy, energyRefillCount});
}

void GameClient::OnDebugResourceUpdated(NetworkMessage& message) {
  const auto reply = ReadReply<Resource>(message);
  if (reply.Result != OpResult::Success) {
    _log.Error(fmt::format("OnDebugResourceUpdated: {}", reply.Result));
    return;
  }
  Resource& held = AccountInfo().Resource;
  // Lists just the three currencies that the request can set, so the WatchAd count keeps its
  // default value in this amount.
  const Currency money{held.Currency.Soft, held.Currency.Hard, held.Currency.Pvp};
  // Spending exactly what is held brings these counters to zero. With 500 soft currency held and
  // 200 in the reply, the balance goes from 500 to 0 and, after the delay, to 200.
  held.Spend(Resource{money, held.Energy, held.EnergyRefillCount});
  // The reply is a local that is gone by the time the delay ends, so the lambda holds its own
  // copy. It fetches the account when it runs and does not capture this client.
  CoroutineController::DoAfterGivenTime(RefillDelay, Forever, [resource = *reply.Response] {
    Client::CachedAccount().Resource.Earn(resource, Client::GameConfig.MaximumEnergy);
  });
  _log.Info("Resource is successfully updated");
}

void GameClient::UpdatePlayerLevel(uint8_t level) {
  Send(ClientGameOps::DebugUpdatePlayerLevel, ByteRequest{level});
}

void GameClient::OnDebugPlayerLevelUpdated(NetworkMessage& message) {
  const auto [result, level] = ReadReply<ByteResponse>(message);
  if (result != OpResult::Success) {
    _log.Error("Update Player Stage Error !!!");
    return;
  }
  // Stored before the event, so subscribers that read the profile see the new level.
  PlayerProfile().Level = level->Value;
  PlayerLevelChanged.Raise(level->Value);
  _log.Info("Player level successfully updated");
}

// Sends a reward holding nothing but these cards. GiveEquipments uses the same operation with a
// reward that holds just equipment.
void GameClient::GiveSpellCards(SpellId spell, uint16_t count) {
  Reward cards;
  cards.SpellCards.Add(spell, count);
  Send(ClientGameOps::DebugGiveItems, cards);
}

void GameClient::GiveEquipments(const std::vector<EquipmentId>& ids) {
  Reward items;
  items.Equipments = ids;
  Send(ClientGameOps::DebugGiveItems, items);
}

void GameClient::ResetDailyReward() {
  _log.Debug("Reset Daily Reward");
  Send(ClientGameOps::DebugResetDailyReward, BasicRequest{});
}

void GameClient::OnDebugResetDailyReward(NetworkMessage& message) {
  if (ReadResult(message) != OpResult::Success) {
    _log.Error("Reset Daily Reward Error !!!");
    return;
  }
  // The earliest possible date stands for a reward that was not claimed before. It is set before
  // the event, so subscribers that check the date see the reset.
  AccountInfo().DailyRewardLastClaimedOn = DateTime::MinValue();
  DailyRewardResetted.Raise();
  _log.Info("Reset Daily Reward success");
}

void GameClient::TestPaymentValidationServer() {
  Send(ClientGameOps::DebugTestPaymentValidationServer, BasicRequest{});
}

// The answer is just logged; no state changes and no event is raised.
void GameClient::OnDebugTestPaymentValidationServer(NetworkMessage& message) {
  if (const auto answer = ReadMessage<ByteResponse>(message)) {
    _log.Info(fmt::format("OnDebugTestPaymentValidationServer: {}", answer->Value));
  }
}

void GameClient::CompleteTutorial() {
  _log.Debug("Complete Tutorial");
  Send(ClientGameOps::DebugCompleteTutorial, BasicRequest{});
}

void GameClient::OnDebugTutorialCompleted(NetworkMessage& message) {
  // A readable reply is enough to go on, as its value is not examined. The ledger is updated
  // before subscribers are told.
  if (!ReadMessage<ByteResponse>(message)) return;
  Client::Ledger().CompleteAllTutorials();
  DebugTutorialCompleted.Raise();
}

}  // namespace zubo
