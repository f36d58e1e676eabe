/*
 * Runs a bot as a campaign rival on the graph without spells. ConfigureAsRival prepares it and
 * starts it at once, a death leads straight to a restart, and reaching the end resets the graph,
 * stops play and raises the finish event.
 */
#include "bots/campaign_bot_character_controller.h"

#include "bots/bot_graphs.h"
#include "race/level/banana.h"
#include "race/race_context.h"
#include "race/scenery/camera_2d_follow.h"

namespace zubo {
namespace {

constexpr int RivalStrength = 100;

}  // namespace

void CampaignBotCharacterController::ConfigureAsRival(int64_t localUserId) {
  SetPvPStrength(RivalStrength);
  // Setting the graph turns Playing off and fires Reset, so it must come before the two last
  // calls, which turn Playing on.
  SetStateMachineController(ZuBoAI::BotGraphs::CampaignStateMachine);
  SetRandomSeed(static_cast<int32_t>(localUserId));
  BypassIdleState();
  SetPlaying(true);
}

void CampaignBotCharacterController::SetPlaying(bool isPlaying) {
  StateMachine().SetBool("Playing", isPlaying);
  if (!isPlaying) return;
  if (Camera2DFollow* camera = CameraFollow()) camera->ChangeTarget(Host());
}

// The level's events subscribe the same handler, once: a second subscription would report one
// finish twice.
void CampaignBotCharacterController::OnEnable() {
  MpBotCharacterController::OnEnable();
  UnregisterEvents();
  RegisterLevelEvents();
}

void CampaignBotCharacterController::OnDisable() {
  MpBotCharacterController::OnDisable();
  PlayerReachedEnd.UnsubscribeAll(this);
}

void CampaignBotCharacterController::RegisterEvents() {
  MpBotCharacterController::RegisterEvents();
  // This has to follow the base call, so that a subscription made there is dropped again.
  RaceSession::Current().SpellUsed().UnsubscribeAll(this);
}

void CampaignBotCharacterController::OnPlayerReachedEnd(PlayerControllerBase& /*player*/) {
  StateMachine().SetTrigger("Reset");
  SetPlaying(false);
  CampaignBotFinishedGame.Raise();
}

void CampaignBotCharacterController::RestartPlayer(bool shouldRestartPosition) {
  MpBotCharacterController::RestartPlayer(shouldRestartPosition);
  RemoveRope(false);
}

// Calls CharacterController directly, which passes over any override in the classes between, then
// restarts at the start position.
void CampaignBotCharacterController::Die(DeathReason reason, bool ignoreIsMortal) {
  CharacterController::Die(reason, ignoreIsMortal);
  RestartPlayer(true);
}

void CampaignBotCharacterController::OnTriggerEnter(Collider& other) {
  MpBotCharacterController::OnTriggerEnter(other);
  if (!other.Host().Name().starts_with(ObjectNames::Banana)) return;
  if (const auto* banana = other.Host().Find<Banana>()) banana->ShowText();
  // The object is switched off even when it carries no Banana component, since the name's prefix
  // alone decides.
  other.Host().SetActive(false);
}

}  // namespace zubo
