#include "backend/operations/ad_watches.h"

#include <vector>

#include "backend/operations/grants.h"
#include "backend/operations/tasks.h"
#include "engine/core/clock.h"
#include "engine/net/server_loop.h"

namespace zubo::backend {

AdWatches::AdWatches(engine::ServerLoop& loop, Realm& realm, GameServer& server) {
  server.Serve(ClientGameOps::StartWatchingAd, this, &AdWatches::Start);
  server.Serve(ClientGameOps::WatchedAd, this, &AdWatches::Finish);
  loop.OnTick([this, &realm] { PayThoseDue(realm); });
}

void AdWatches::Start(Call call, const StartWatchAdRequest& request) {
  call.Player().Info.WatchAdInfo = {request.AdReason, call.Turn.Now()};
}

std::optional<Outcome<WatchedAdResponse>> AdWatches::Finish(Call call, const BasicRequest&) {
  const WatchAdInfo& watch = call.Player().Info.WatchAdInfo;
  const DateTime due = watch.WatchAdTime + ShortestRewardedAd;
  if (watch.AdReason != AdReason::None && call.Turn.Now() < due) {
    // A second early finish for the same start is answered once, with the first.
    _held[call.Sender] = due;
    return std::nullopt;
  }
  _held.erase(call.Sender);
  return Pay(call);
}

// Pays for the ad that was started last, once.
Outcome<WatchedAdResponse> AdWatches::Pay(Call call) {
  const AdReason reason = std::exchange(call.Player().Info.WatchAdInfo, {}).AdReason;
  // The client doubles its own copy on success, so a refusal keeps the two alike.
  if (reason == AdReason::DoubleEarn) {
    if (!call.Ledger().EarnLastEarnedResource()) return {OpResult::Fail};
    CountDoubledEarnings(call.Turn, call.Player());
    return {OpResult::Success, WatchedAdResponse{reason}};
  }
  const Reward* reward = call.Config().AdRewards.Find(reason);
  if (!reward) return {OpResult::Fail};
  GrantReward(call.Turn, call.Player(), *reward);
  return {OpResult::Success, WatchedAdResponse{reason, *reward}};
}

void AdWatches::PayThoseDue(Realm& realm) {
  if (_held.empty()) return;
  const DateTime now = engine::Clock::UtcNow();
  std::vector<UserId> due;
  for (const auto& [player, at] : _held) {
    if (at <= now) due.push_back(player);
  }
  for (const UserId player : due) {
    _held.erase(player);
    const bool isDone = Turn::Run(realm, [&](Turn& turn) {
      // A start since then holds the finish anew, for the new ad.
      if (auto reply = Finish({turn, player}, {})) {
        turn.Send(player, ClientGameOps::WatchedAd, *reply);
      }
    });
    const auto session = realm.Sessions.find(player);
    if (!isDone && session != realm.Sessions.end()) {
      realm.Game->Send(session->second.Connection,
                       static_cast<std::int16_t>(ClientGameOps::WatchedAd),
                       Encode(Outcome<BasicEvent>{OpResult::DatabaseError}));
    }
  }
}

}  // namespace zubo::backend
