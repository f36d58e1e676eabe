#include "race/zubo.h"

#include "race/campaign/campaign_controller.h"
#include "race/layers.h"

namespace zubo {
namespace {

Handle<ZuBo> instance;

}  // namespace

ZuBo* ZuBo::Instance() {
  if (!instance) instance = Object::FindInScene<ZuBo>();
  return instance.Get();
}

void ZuBo::ChangeGameType(zubo::GameType gameType) {
  if (std::exchange(_gameType, gameType) == gameType) return;
  _log.Debug(fmt::format("Game Type: {}", gameType));
  GameTypeChanged.Raise(gameType);
}

GameController* ZuBo::GameController() const { return CampaignController.Get(); }

PlayerController* ZuBo::Player1() const {
  return Players.empty() ? nullptr : Players.front().Get();
}

BotController* ZuBo::Bot2() const { return Bots.empty() ? nullptr : Bots.front().Get(); }

void ZuBo::OnCreate() { ConfigureRacePhysics(); }

}  // namespace zubo
