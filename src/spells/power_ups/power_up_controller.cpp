/*
 * Takes a power-up from the offer to its effect. ShowPowerUpPopup remembers the kind,
 * OnUsePowerUpClick sends the request, and the reply in OnPowerUpUsed has the kind act through
 * UsePowerUp. The list _requested joins the last two: a kind is added when it is asked for, and
 * the oldest is removed with each reply. Questions about the stage need CampaignLevelController,
 * which is set when a campaign episode starts.
 */
#include "spells/power_ups/power_up_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "models/messages/message_types.h"
#include "progression/not_enough_currency_controller.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "spells/power_ups/tutan_bird_power_up.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

constexpr int LastRiverStageWithoutPowerUps = 6;
// Left of the view at the start, with its claws at the height of the racer's head.
constexpr Vec2 BirdPerch{-42, -1.5f};

// The one that switches the episode's own hazard off.
std::optional<PowerUpType> OwnKindOf(EpisodeType episode) {
  switch (episode) {
    case EpisodeType::Swamp: return PowerUpType::StopSwing;
    case EpisodeType::Volcano: return PowerUpType::StopFire;
    case EpisodeType::Horror: return PowerUpType::NoBats;
    case EpisodeType::Temple: return PowerUpType::StopJaw;
    default: return std::nullopt;
  }
}

SkeletonAnimation& AddBird(Object& parent) {
  // It stays inactive until TutanBirdPowerUp starts a flight.
  Object& object = Object::CreateInactive("TutanBird", &parent);
  object.SetPosition(BirdPerch);
  auto& bird = object.Add<SkeletonAnimation>("tutan_bird");
  bird.SortingLayer = SortingLayers::Effects;
  return bird;
}

}  // namespace

PowerUpController& PowerUpController::Build(Object& host) {
  Object& object = host.AddChild("PowerUps");
  auto& bird = object.Add<TutanBirdPowerUp>();
  // The power-up reads the bird's position in its OnStart, so the bird must be given to it here.
  bird.TutanBirdAnimation = AddBird(object);
  auto& controller = host.Add<PowerUpController>();
  // The order does not matter, as GetPowerUp searches by type.
  controller.PowerUps = {object.Add<StopFirePowerUp>(),  object.Add<StopSwingPowerUp>(),
                         object.Add<StopJawPowerUp>(),   bird,
                         object.Add<ExtraTimePowerUp>(), object.Add<NoBatsPowerUp>()};
  return controller;
}

void PowerUpController::OnEnable() {
  EpisodeController::EpisodeStarted.Subscribe(WhileEnabled(this),
                                              &PowerUpController::OnEpisodeStarted);
  GameClient::PowerUpUsed.Subscribe(WhileEnabled(this), &PowerUpController::OnPowerUpUsed);
  // No reply comes to what was sent over a link that has broken since.
  GameClient::Authenticated.Subscribe(WhileEnabled(this), [this] {
    // A request that is still undelivered can yet be answered, so the list is kept. Otherwise it
    // is emptied, or the kinds left in it could not be asked for again.
    if (!Client::Game()->IsUndelivered(ClientGameOps::UsePowerUp)) _requested.clear();
  });
}

void PowerUpController::OnEpisodeStarted() {
  const ZuBo& root = *ZuBo::Instance();
  if (root.GameType() != GameType::Campaign) return;
  CampaignLevelController = root.CampaignController->CampaignLevelController;
}

std::vector<PowerUpType> PowerUpController::GetAvailableTypesOnLevel(EpisodeType episode,
                                                                     int level) const {
  std::vector<PowerUpType> types;
  // This relies on the order in which EpisodeType declares its values: what comes after River
  // offers both common kinds on every stage. In River itself, stage 6 offers neither and stage 7
  // offers both.
  if (episode > EpisodeType::River ||
      (episode == EpisodeType::River && level > LastRiverStageWithoutPowerUps)) {
    types = {PowerUpType::TutanBird, PowerUpType::ExtraTime};
  }
  // The episode's own kind does not depend on the stage number. River has none, so its early
  // stages offer nothing.
  if (const std::optional<PowerUpType> own = OwnKindOf(episode)) types.push_back(*own);
  // Removal closes the gaps. Once ExtraTime is used, a list of TutanBird, ExtraTime and StopSwing
  // becomes TutanBird and StopSwing, and the index of StopSwing falls from 2 to 1.
  std::erase_if(types, [this](PowerUpType type) { return IsPowerUpUsed(type); });
  return types;
}

PowerUpController::Place PowerUpController::GetIndexPowerUpOnLevel(PowerUpType type) const {
  const std::vector<PowerUpType> types = GetAvailableTypesOnLevel(
      CampaignLevelController->Episode, CampaignLevelController->CurrentLevel);
  const auto found = std::ranges::find(types, type);
  return {.Total = static_cast<int>(types.size()),
          .Index = found == types.end() ? -1 : static_cast<int>(found - types.begin())};
}

PowerUpBase* PowerUpController::GetPowerUp(PowerUpType type) const {
  const auto found = std::ranges::find_if(
      PowerUps, [type](const Handle<PowerUpBase>& each) { return each && each->Type() == type; });
  return found == PowerUps.end() ? nullptr : found->Get();
}

Currency PowerUpController::GetPowerUpPrice(PowerUpType type) const {
  return Client::GameConfig.PowerUps.At(type).Price;
}

bool PowerUpController::IsPowerUpUsed(PowerUpType type) const {
  const PowerUpBase* const powerUp = GetPowerUp(type);
  // A kind without a component counts as unused. In CheckForTrial such a kind has no free trial
  // either, so its price is asked.
  return powerUp && powerUp->IsUsed();
}

bool PowerUpController::CheckForTrial(PowerUpType type) const {
  const PowerUpBase* const powerUp = GetPowerUp(type);
  return powerUp && !powerUp->IsTrialUsed();
}

void PowerUpController::UseTrial(PowerUpType type) const {
  if (const PowerUpBase* powerUp = GetPowerUp(type)) powerUp->SetTrialUsed();
}

void PowerUpController::ShowPowerUpPopup(PowerUpType type) {
  // The popup's button passes no kind, so OnUsePowerUpClick depends on this value.
  _currentPowerUpType = type;
  Nav::Popup()->Register(PowerUpParams(type));
}

void PowerUpController::HidePowerUpPopUp() const {
  if (Nav::Popup()->ActiveView()) Nav::Popup()->Close();
}

void PowerUpController::OnUsePowerUpClick() {
  const PowerUpType type = _currentPowerUpType;
  // The free trial skips the test of the balance. With the trial spent and too little currency,
  // nothing is sent and the shortage popup is shown instead.
  if (!CheckForTrial(type) && !Client::AccountInfo.Resource.IsEnoughFor(GetPowerUpPrice(type))) {
    return OfferCurrency(type);
  }
  // Its button stays on the bar until the reply has come, but it is paid for only once.
  if (!IsPowerUpUsed(type) && std::ranges::count(_requested, type) == 0) {
    // Noted before sending, so that the entry is there when the reply comes.
    _requested.push_back(type);
    Client::Game()->UsePowerUp(type, CampaignLevelController->GetCurrentLevelWithStageInfo());
  }
  // The popup closes even if nothing was sent, as on a second click while the first request is
  // waiting.
  HidePowerUpPopUp();
}

void PowerUpController::OfferCurrency(PowerUpType type) {
  // The callback ignores its argument, so the same kind's popup opens again in either case.
  const auto reopen = Bind(this, [this, type](bool) { ShowPowerUpPopup(type); });
  ZuBo::Instance()->NotEnoughCurrencyController->ShowNotEnoughPopup(GetPowerUpPrice(type), reopen,
                                                                    true, true);
}

void PowerUpController::OnPowerUpUsed(OpResult result, PowerUpType type) {
  // A reply with nothing outstanding is ignored, such as one that comes after the list was
  // emptied.
  if (_requested.empty()) return;
  // Replies come in the order of the requests, and a refusal need not name its kind.
  _requested.erase(_requested.begin());
  // The request is already off the list by now, so a refusal, or a reply after the campaign was
  // left, does not block the kind. With TutanBird and ExtraTime waiting, a refusal removes
  // TutanBird and the next reply removes ExtraTime.
  const bool isInCampaign = ZuBo::Instance()->CampaignController && CampaignLevelController;
  if (result == OpResult::Success && isInCampaign) UsePowerUp(type);
}

void PowerUpController::UsePowerUp(PowerUpType type) const {
  PowerUpBase* const powerUp = GetPowerUp(type);
  if (!powerUp) return;
  ZuBo::Instance()->CampaignController->CharacterController()->UsePowerup();
  powerUp->Use();
  // Paid uses mark the trial too, so the first use of either sort ends it.
  powerUp->SetTrialUsed();
  // Raised last, so a listener that asks for the available kinds no longer finds this one.
  PowerUpUsed.Raise(type);
}

void PowerUpController::ApplyAlreadyUsedPowerUps() const {
  for (const Handle<PowerUpBase>& powerUp : PowerUps) {
    if (powerUp->IsUsed()) powerUp->OnUsedLevelStart();
  }
}

}  // namespace zubo
