/*
 * Handles regrowth, spending and refills of energy. Regrowth and spending share
 * `EnergyLastIncreasedOn`, the moment from which regrowth is counted: spending from full energy
 * sets it to the present, and a granted regrowth moves it on. Spending also records the paid
 * attempts that finished stages use up.
 */
#include <algorithm>

#include "backend/operations/operations.h"
#include "models/account/energy_regrowth.h"
#include "models/messages/campaign_messages.h"

namespace zubo::backend {
namespace {

bool HasFullEnergy(Call call) { return IsEnergyFull(call.Player().Info.Resource, call.Config()); }

// Grants all that has grown back at once, so the rest of a burst of requests is simply too early.
Outcome<IncreaseEnergyResponse> IncreaseEnergy(Call call, const BoolRequest&) {
  if (HasFullEnergy(call)) return {OpResult::AlreadyAtMaximumResource};
  Account& account = call.Player();
  // The tolerance is added to the present time, so a request that comes slightly early by the
  // backend's clock is still granted.
  const EnergyRegrowth regrowth = EnergyRegrowthAt(call.Turn.Now() + ClockTolerance, account.Info,
                                                   account.Profile, call.Config());
  if (regrowth.Intervals <= 0) return {OpResult::EarlierThanExpected};

  // The reply carries the same moment, so client and backend count the next interval from one
  // start.
  account.Info.EnergyLastIncreasedOn = regrowth.CountedUntil;
  const Resource earned = call.Ledger().EarnResource({.Energy = regrowth.Points}, false);
  return {OpResult::Success, EnergyResponse{earned.Energy, regrowth.CountedUntil}};
}

Outcome<DecreaseEnergyResponse> DecreaseEnergy(Call call, const ByteRequest& request) {
  AccountInfo& info = call.Player().Info;
  // Must be read before the spending, after which the energy may no longer be full. Without the
  // new start below, an hour spent at full energy would count as regrowth right after the first
  // point is used.
  const bool wasFull = HasFullEnergy(call);
  if (!info.Resource.Spend(Resource{.Energy = request.Value})) return {OpResult::NotEnoughResource};
  // Nothing grows back while the energy is full.
  if (wasFull) info.EnergyLastIncreasedOn = call.Turn.Now();
  // One request buys one attempt, whatever its value, and a request for 0 succeeds but buys none.
  // The cap limits what can pile up: with a maximum of 5, a sixth payment without a finish leaves
  // the count at 5.
  if (request.Value > 0) {
    int& paid = call.Turn.Realm().PaidAttempts[call.Sender];
    paid = std::min(paid + 1, int{call.Config().MaximumEnergy});
  }
  return {OpResult::Success, EnergyResponse{request.Value, info.EnergyLastIncreasedOn}};
}

Outcome<BasicResponse> RefillEnergy(Call call, const BasicRequest&) {
  // Tested before the spending, so that no refill is used up on full energy.
  if (HasFullEnergy(call)) return {OpResult::AlreadyAtMaximumResource};
  if (!call.Player().Info.Resource.Spend(Resource{.EnergyRefillCount = 1})) {
    return {OpResult::NotEnoughResource};
  }
  call.Ledger().EarnResource({.Energy = call.Config().MaximumEnergy}, false);
  return {OpResult::Success, BasicResponse{}};
}

}  // namespace

void ServeEnergy(GameServer& server) {
  server.Serve(ClientGameOps::IncreaseEnergy, IncreaseEnergy);
  server.Serve(ClientGameOps::DecreaseEnergy, DecreaseEnergy);
  server.Serve(ClientGameOps::RefillEnergy, RefillEnergy);
}

}  // namespace zubo::backend
