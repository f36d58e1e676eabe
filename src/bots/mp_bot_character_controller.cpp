/*
 * Runs a computer player by keeping a state machine on its object and turning game events into
 * that machine's parameters and its on or off state. A strength value is spread over the figures
 * that shape the bot's timing and aim. Restarts, rejoins and regained focus configure the
 * behaviours again before the machine goes on. Questions about whether the body fits somewhere use
 * a separate copy of its box colliders, made on first need and dropped when the bot is disabled or
 * destroyed.
 */
#include "bots/mp_bot_character_controller.h"

#include "bots/bot_graphs.h"
#include "bots/states/dt_state_machine_behaviour.h"
#include "engine/physics/physics.h"
#include "foundation/coroutine_controller.h"
#include "foundation/extensions/random_extension.h"
#include "models/catalogue/spell.h"
#include "race/character/rope_controller.h"
#include "race/character/swing_tuning.h"
#include "race/race_context.h"
#include "race/scenery/player_controller.h"
#include "spells/spell_events.h"

namespace zubo {
namespace {

using Self = MpBotCharacterController;

constexpr int MostClonedColliders = 10;

constexpr LayerMask SolidForBots{Layers::Obstacle, Layers::Default, Layers::BatsLayer};
// Obstacle is missing here, so queries made for a ghost bot pass through obstacles.
constexpr LayerMask SolidForGhostBots{Layers::Default, Layers::BatsLayer};
constexpr LayerMask SolidForBotsWithClones{Layers::Obstacle, Layers::Default, Layers::BatsLayer,
                                           Layers::IgnoredColliders};

// Having no lobby counts as not playing.
bool IsLobbyPlaying() {
  const PartyLobbySummary* lobby = RaceSession::Current().Lobby();
  return lobby && lobby->PartyLobbyState == PartyLobbyState::Playing;
}

}  // namespace

MpBotCharacterController::MpBotCharacterController() {
  _log = QenLog("MpBotCharacterController", DebugLevels::Info);
}

void MpBotCharacterController::OnCreate() {
  MultiplayerCharacterController::OnCreate();
  RaceSession::Current().LobbyStatusChanged().Subscribe(this, &Self::OnLobbyStatusChanged);
  SpellEvents::EffectedFromSpell.Subscribe(this, &Self::OnEffectedFromSpell);
}

void MpBotCharacterController::OnDestroy() {
  MultiplayerCharacterController::OnDestroy();
  DestroyColliderClone();
}

void MpBotCharacterController::OnDisable() {
  MultiplayerCharacterController::OnDisable();
  ResetStateMachine(true);
  DestroyColliderClone();
  // The pointer is tested instead of calling StateMachine(), which would create a machine just to
  // switch it off.
  if (_stateMachine) _stateMachine->SetEnabled(false);
}

void MpBotCharacterController::OnFrame() {
  MultiplayerCharacterController::OnFrame();
  FirePlayerPositionChangedEvent(Host().Position().x);
}

void MpBotCharacterController::OnPhysicsStep() {
  MultiplayerCharacterController::OnPhysicsStep();
  if (_hasSpellMaps) TickCooldownTimers(Time::StepSeconds);
}

void MpBotCharacterController::SetPvPStrength(int32_t strength) {
  const std::string name = PlayerController && PlayerController->PlayerProfile
                               ? PlayerController->PlayerProfile->UserName
                               : std::string();
  _log.Info(fmt::format("Set {}'s pvp strength to: {}", name, strength));
  // Strength is turned round here: 100 becomes 0, the strongest setting, and 0 becomes 1, the
  // weakest.
  ConfigureBotCharacteristics(static_cast<float>(100 - strength) / 100);
  _pvpStrength = strength;
}

// Each figure runs in a straight line between its strongest value at t = 0 and its weakest at t =
// 1. Strength 50 gives t = 0.5: release angle 15 with a deviation of 11, arc angle 50, think
// interval 150, swing time 0.6, 80 fall segments and a rope interval of 180.
void MpBotCharacterController::ConfigureBotCharacteristics(float t) {
  // A strength outside 0 to 100 is held to the nearest end here, though _pvpStrength keeps the
  // number as given.
  t = Clamp01(t);
  ReleaseAngle = 30 * t;
  ReleaseAngleDeviation = 2 + 18 * t;
  ArcAngle = 60 - 20 * t;
  ThinkInterval = 50 + 200 * t;
  MinimumSwingTime = 0.2f + 0.8f * t;
  FreeFallSegmentCount = TruncateToInt(100 - 40 * t);
  MinimumRopeActionInterval = 300 * (0.2f + 0.8f * t);
}

void MpBotCharacterController::SetRandomSeed(int32_t seed) {
  // Going through uint32_t keeps a negative seed from filling the upper half of the 64 bits: -1
  // becomes 4294967295.
  _randomGenerator = Random(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
}

// The new graph is left with Playing off and Reset fired. Its behaviours are not configured here;
// BypassIdleState and RestartPlayer do that.
void MpBotCharacterController::SetStateMachineController(std::string_view graphName) {
  StateMachine().SetGraph(ZuBoAI::BotGraphs::Make(graphName));
  ResetStateMachine(true);
}

void MpBotCharacterController::BypassIdleState() {
  ConfigureStateBehaviours();
  StateMachine().SetBool("Playing", true);
  StateMachine().SetBool("BypassReflexDelay", true);
}

void MpBotCharacterController::ConfigureStateBehaviours() {
  // This also undoes a ghost's mask, so a caller that wants another mask must set it afterwards.
  AvoidLayerMask = SolidForBots;
  RopeLayerMask = LayerMask{Layers::BatsLayer};
  ZuBoAI::StateMachineExtensions::ConfigureAllStateBehaviours(*this, StateMachine());
}

void MpBotCharacterController::ToggleStateMachine(bool on) { StateMachine().SetEnabled(on); }

void MpBotCharacterController::ResetStateMachine(bool stopPlaying) {
  // A bot whose machine was never made has nothing to reset, and none is created for it.
  if (!_stateMachine) return;
  if (stopPlaying) _stateMachine->SetBool("Playing", false);
  _stateMachine->SetTrigger("Reset");
}

// The bot decides at each physics step, as a player's finger acts on the next one.
engine::StateMachine& MpBotCharacterController::StateMachine() {
  if (!_stateMachine) {
    _stateMachine = Host().GetOrAdd<engine::StateMachine>();
    _stateMachine->SetEvaluatesAt(engine::StateMachine::Timing::Step);
  }
  return *_stateMachine;
}

engine::StateMachine* MpBotCharacterController::GetActorAnimator() {
  for (engine::StateMachine* machine : Host().FindAllInChildren<engine::StateMachine>()) {
    // The machine on the bot's own object makes its decisions, so it is skipped and the first one
    // on another object below is returned, or null if there is none.
    if (&machine->Host() != &Host()) return machine;
  }
  return nullptr;
}

void MpBotCharacterController::SetIsGhost(bool isGhost) {
  _isGhost = isGhost;
  AvoidLayerMask = isGhost ? SolidForGhostBots : SolidForBotsWithClones;
}

void MpBotCharacterController::PrepareForLevel() {
  MultiplayerCharacterController::PrepareForLevel();
  SelectSpells();
}

void MpBotCharacterController::RestartPlayer(bool shouldRestartPosition) {
  MultiplayerCharacterController::RestartPlayer(shouldRestartPosition);
  ConfigureStateBehaviours();
  Release();
  // Passing false keeps the present Playing value, so a bot outside any lobby, such as the
  // campaign's rival, can go on after a restart.
  ResetStateMachine(false);
  StateMachine().SetEnabled(true);
  if (IsLobbyPlaying()) StateMachine().SetBool("Playing", true);
  IsDrunk = false;
  // This must follow ConfigureStateBehaviours, because it replaces the mask set there with the one
  // that also holds IgnoredColliders.
  SetIsGhost(false);
  IsHitByBlast = false;
  TargetBatCluster = nullptr;
  TargetPendulum = nullptr;
}

void MpBotCharacterController::OnLobbyStatusChanged(PartyLobbyState state) {
  StateMachine().SetBool("Playing", state == PartyLobbyState::Playing);
  // Reset is fired for every lobby state, so even a change to Playing starts the bot again from
  // Idle.
  ResetStateMachine(false);
}

bool MpBotCharacterController::IsDrunkSpell(SpellId spell) {
  return spell == SpellId::DrunkCommon || spell == SpellId::DrunkRare ||
         spell == SpellId::DrunkEpic;
}

void MpBotCharacterController::OnEffectedFromSpell(int64_t /*casterId*/, SpellId spell,
                                                   int64_t affectedId, Object* /*where*/) {
  if (!IsDrunkSpell(spell) || affectedId != UserId()) return;
  // The old timer is stopped first, otherwise it would clear IsDrunk while a second spell is still
  // running. The new spell's duration counts from now and is not added to what was left.
  _drunkTimer.Stop();
  const Spell* const config = RaceSession::Current().Config().Spells.Find(spell);
  _drunkTimer = CoroutineController::Instance().StartChildCoroutine(
      DrunkTimer(config ? config->Duration : 0));
}

Routine MpBotCharacterController::DrunkTimer(float duration) {
  IsDrunk = true;
  co_await PhysicsSeconds(duration);
  IsDrunk = false;
}

void MpBotCharacterController::BubbleUp() {
  MultiplayerCharacterController::BubbleUp();
  StateMachine().SetEnabled(false);
}

void MpBotCharacterController::BubbleDown() {
  MultiplayerCharacterController::BubbleDown();
  StateMachine().SetEnabled(true);
}

void MpBotCharacterController::ReachedTarget(const Collision& /*collision*/) {
  // The hold applies in both cases, while the landing below is skipped for a bot that already
  // walks.
  HoldForAttempt(RacerStatus::Immortal);
  if (CurrentCharacterState == CharacterState::Walking) return;
  LandAtFinish();
}

void MpBotCharacterController::OnPlayerReachedEnd(PlayerControllerBase& /*player*/) {
  IsFinished = true;
  StateMachine().SetEnabled(false);
}

void MpBotCharacterController::RegisterEvents() {
  MultiplayerCharacterController::RegisterEvents();
  // Removing the handler first keeps a single subscription when this runs again, as it does after
  // a rejoin.
  RaceMatch::Current().GameFocusChanged().Unsubscribe(this, &Self::OnGameFocusChanged);
  RaceMatch::Current().GameFocusChanged().Subscribe(this, &Self::OnGameFocusChanged);
}

void MpBotCharacterController::UnregisterEvents() {
  MultiplayerCharacterController::UnregisterEvents();
  RaceMatch::Current().GameFocusChanged().Unsubscribe(this, &Self::OnGameFocusChanged);
}

void MpBotCharacterController::OnConnectionStatusChanged(ConnectionStatus status) {
  MultiplayerCharacterController::OnConnectionStatusChanged(status);
}

void MpBotCharacterController::OnLocalPlayerRejoinedToMatch() {
  Defreeze();
  BubbleDown();
  RegisterEvents();
  _disconnectedInput.Release();
  // This turns Playing on, and the restart below leaves it on because it resets without stopping
  // play. The false there asks for no return to the start position.
  BypassIdleState();
  RestartPlayer(false);
}

void MpBotCharacterController::OnGameFocusChanged(bool hasFocus, float /*duration*/) {
  // Only regained focus during a connected game restarts the bot; losing focus changes nothing
  // here.
  if (!hasFocus || !RaceSession::Current().IsGameConnected()) return;
  Defreeze();
  _disconnectedInput.Release();
  BypassIdleState();
  RestartPlayer(false);
}

void MpBotCharacterController::OnLeftDropArea() {
  BypassIdleState();
  MultiplayerCharacterController::OnLeftDropArea();
}

Object& MpBotCharacterController::ColliderCloneTransform() {
  if (!_colliderCloneTransform) _colliderCloneTransform = CreateColliderClone();
  return *_colliderCloneTransform;
}

Collider& MpBotCharacterController::CloneCollider() {
  if (!_cloneCollider) _cloneCollider = ColliderCloneTransform().Find<Collider>();
  return *_cloneCollider;
}

// The clone is a shape for queries only: moved about many times within one call, it must never
// touch the level, trigger anything or be found.
Object& MpBotCharacterController::CreateColliderClone() {
  Object& clone = Object::Create(Host().Name() + "_ColliderClone");
  int attached = 0;
  for (Collider* collider : Host().FindAll<Collider>()) {
    if (collider->AttachedBody() != &ActorRigidbody()) continue;
    // The count includes attached colliders that are not boxes, so the loop ends at the eleventh
    // attached collider even if fewer than ten were copied.
    if (attached++ == MostClonedColliders) break;
    const auto* box = dynamic_cast<const BoxCollider*>(collider);
    if (!box) continue;
    auto& copy = clone.Add<BoxCollider>(box->Size());
    copy.SetTrigger(true);
    copy.SetEnabled(false);
  }
  clone.SetLocalScale(CloneScale);
  return clone;
}

// Both pointers are cleared together, since the cached collider belongs to the clone. The next
// query then builds a new clone.
void MpBotCharacterController::DestroyColliderClone() {
  if (_colliderCloneTransform) _colliderCloneTransform->Destroy();
  _colliderCloneTransform = nullptr;
  _cloneCollider = nullptr;
}

bool MpBotCharacterController::IsCloneFreeAt(Vec2 position, LayerMask mask) {
  // The clone stays where the last query put it, so its position means nothing between calls.
  ColliderCloneTransform().SetPosition(position);
  return Physics::OverlapCollider(CloneCollider(), mask, _cloneHits).empty();
}

// On the rope this is the real contact point. Otherwise it is where a rope shot in the default
// direction would first meet something in AvoidLayerMask, or the zero vector if the ray meets
// nothing.
Vec2 MpBotCharacterController::GetRopeContactPoint() {
  if (IsOnRope()) return RopeController()->LastContactPoint;
  const std::optional<CastHit> hit = Physics::Raycast(
      Host().Position(), RopeController()->DefaultRopeSwingDirection, Infinity, AvoidLayerMask);
  return hit ? hit->Point : Vec2{};
}

float MpBotCharacterController::GetRopeProjectionTime() {
  const std::optional<CastHit> hit = Physics::Raycast(
      Host().Position(), RopeController()->DefaultRopeSwingDirection, Infinity, AvoidLayerMask);
  const Vec2 point = hit ? hit->Point : Vec2{};
  return Distance(Host().Position(), point) / RopeController()->ProjectileSpeed;
}

}  // namespace zubo
