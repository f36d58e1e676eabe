#include <algorithm>

#include "backend/operations/operations.h"
#include "models/account/account_helper.h"
#include "models/messages/campaign_messages.h"

namespace zubo::backend {
namespace {

bool HasFullEnergy(Call call) {
  return call.Player().Info.Resource.Energy >= call.Config().MaximumEnergy;
}

// Grants all that has grown back at once, so the rest of a burst of requests is simply too early.
Outcome<IncreaseEnergyResponse> IncreaseEnergy(Call call, const BoolRequest&) {
  if (HasFullEnergy(call)) return {OpResult::AlreadyAtMaximumResource};
  Account& account = call.Player();
  DateTime& countedUntil = account.Info.EnergyLastIncreasedOn;
  const TimeSpan interval = std::chrono::minutes(call.Config().IncreaseEnergyInterval);
  const DateTime now = call.Turn.Now();
  const std::int64_t intervals = (now + ClockTolerance - countedUntil).Ticks() / interval.Ticks();
  if (intervals <= 0) return {OpResult::EarlierThanExpected};

  const bool isDoubled = AccountHelper::IsDoubleEnergyActive(now, account.Info, account.Profile);
  const auto grown = static_cast<std::uint8_t>(
      std::min<std::int64_t>(intervals * (isDoubled ? 2 : 1), call.Config().MaximumEnergy));
  countedUntil += TimeSpan::FromTicks(intervals * interval.Ticks());
  const Resource earned = call.Ledger().EarnResource({.Energy = grown}, false);
  return {OpResult::Success, EnergyResponse{earned.Energy, countedUntil}};
}

Outcome<DecreaseEnergyResponse> DecreaseEnergy(Call call, const ByteRequest& request) {
  AccountInfo& info = call.Player().Info;
  const bool wasFull = HasFullEnergy(call);
  if (!info.Resource.Spend(Resource{.Energy = request.Value})) return {OpResult::NotEnoughResource};
  // Nothing grows back while the energy is full.
  if (wasFull) info.EnergyLastIncreasedOn = call.Turn.Now();
  return {OpResult::Success, EnergyResponse{request.Value, info.EnergyLastIncreasedOn}};
}

Outcome<BasicResponse> RefillEnergy(Call call, const BasicRequest&) {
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
