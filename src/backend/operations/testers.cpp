/*
 * Lets a player who tests the game change their own account: stages, money, level, daily reward,
 * tutorials and items, or delete it. ServeTesters registers the operations whatever the realm's
 * settings say, and each one asks IsAllowed first when a request comes in. They work on the
 * account through the call's turn, so their changes are saved, and their replies sent, when that
 * turn ends.
 */
#include <algorithm>

#include "backend/operations/friends.h"
#include "backend/operations/grants.h"
#include "backend/operations/operations.h"
#include "models/campaign/campaign_helpers.h"

namespace zubo::backend {
namespace {

bool IsAllowed(Call call) { return call.Turn.Realm().Settings.AllowsTesterOperations; }

Outcome<IntResponse> SetStageCount(Call call, const IntRequest& request) {
  if (!IsAllowed(call)) return {OpResult::Fail};
  // Brought into the range from 1 to LevelCount, and the reply tells the count that was set: a
  // request for 0 sets 1 and answers 1.
  const int count = std::clamp(request.Value, 1, CampaignHelpers::LevelCount);
  call.Ledger().SetStageCount(count);
  return {OpResult::Success, IntResponse{count}};
}

Outcome<BasicResponse> DeleteAccount(GameServer& server, Call call, const BasicRequest&) {
  if (!IsAllowed(call)) return {OpResult::Fail};
  // The order matters. Release and EndAllRelations still need the account, which Turn::Get could
  // not find once it is deleted. Deleting last also drops the turn's copy with the changes Release
  // made to it, so that they are not saved.
  server.Release(call.Turn, call.Sender);
  EndAllRelations(call.Turn, call.Player());
  call.Turn.Delete(call.Sender);
  return {OpResult::Success, BasicResponse{}};
}

Outcome<Resource> SetResource(Call call, const Resource& request) {
  if (!IsAllowed(call)) return {OpResult::Fail};
  // Keeps just the three currencies, the energy and the refill count, so that whatever else a
  // resource holds is neither spent nor earned here.
  const auto moneyAndEnergyOf = [](const Resource& all) {
    const Currency money{all.Currency.Soft, all.Currency.Hard, all.Currency.Pvp};
    return Resource{money, all.Energy, all.EnergyRefillCount};
  };
  Resource& held = call.Player().Info.Resource;
  // What is held is spent in full before the request is earned, so that the request replaces the
  // amounts and is not added to them. The maximum energy goes into the earning.
  held.Spend(moneyAndEnergyOf(held));
  return {OpResult::Success, held.Earn(moneyAndEnergyOf(request), call.Config().MaximumEnergy)};
}

Outcome<ByteResponse> SetLevel(Call call, const ByteRequest& request) {
  if (!IsAllowed(call) || request.Value == 0) return {OpResult::Fail};
  call.Player().Profile.Level = request.Value;
  OpenWhatTheLevelAllows(call.Turn, call.Player());
  return {OpResult::Success, request};
}

Outcome<BasicResponse> ResetDailyReward(Call call, const BasicRequest&) {
  if (!IsAllowed(call)) return {OpResult::Fail};
  // The earliest date stands for a reward that was never claimed.
  call.Player().Info.DailyRewardLastClaimedOn = DateTime::MinValue();
  return {OpResult::Success, BasicResponse{}};
}

ByteResponse TestPaymentValidation(Call call, const BasicRequest&) {
  // The result is itself the body here, not a wrapper around one, so a refusal is a reply too.
  return {engine::ToUnderlying(IsAllowed(call) ? OpResult::Success : OpResult::Fail)};
}

// The client takes any reply for a success, so a refusal is silence.
void CompleteAllTutorials(Call call, const BasicRequest&) {
  if (!IsAllowed(call)) return;
  call.Ledger().CompleteAllTutorials();
  call.Turn.Send(call.Sender, ClientGameOps::DebugCompleteTutorial, ByteResponse{});
  OpenWhatTheLevelAllows(call.Turn, call.Player());
}

// Spell cards and items that the catalogue has; the rest of the reward is ignored. The reply is
// that of a claimed reward, which the client mirrors; a refusal is silence.
void GiveItems(Call call, const Reward& request) {
  if (!IsAllowed(call)) return;
  Reward gift;
  for (const auto& [spell, count] : request.SpellCards) {
    if (call.Config().Spells.Contains(spell) && count > 0) gift.SpellCards.Add(spell, count);
  }
  const auto& owned = call.Player().Info.Equipments;
  for (const EquipmentId id : request.Equipments) {
    const Equipment* item = call.Config().Equipments.Find(id);
    // Looks through the gift as well as the owned items, since a request may name an item twice:
    // if 7 is not owned, a request of 7 and 7 gives one 7.
    const bool isNew = std::ranges::find(owned, id) == owned.end() &&
                       std::ranges::find(gift.Equipments, id) == gift.Equipments.end();
    if (item && isNew) gift.Equipments.push_back(id);
  }
  GiveCardsAndItems(call.Turn, call.Player(), gift);
}

}  // namespace

void ServeTesters(GameServer& server) {
  server.Serve(ClientGameOps::DebugUpdateCampaignProgresses, SetStageCount);
  // The request and reply types are spelled out because they cannot be deduced from a bound
  // function, as they are from the plain function pointers around it.
  server.Serve<BasicRequest, Outcome<BasicResponse>>(
      ClientGameOps::DebugDeleteAccount, std::bind_front(DeleteAccount, std::ref(server)));
  server.Serve(ClientGameOps::DebugUpdateResource, SetResource);
  server.Serve(ClientGameOps::DebugUpdatePlayerLevel, SetLevel);
  server.Serve(ClientGameOps::DebugResetDailyReward, ResetDailyReward);
  server.Serve(ClientGameOps::DebugTestPaymentValidationServer, TestPaymentValidation);
  server.Serve(ClientGameOps::DebugCompleteTutorial, CompleteAllTutorials);
  server.Serve(ClientGameOps::DebugGiveItems, GiveItems);
}

}  // namespace zubo::backend
