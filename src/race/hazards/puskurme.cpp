#include "race/hazards/puskurme.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "foundation/coroutine_controller.h"

namespace zubo {
namespace {

constexpr int EruptionTrack = 1;
constexpr std::string_view Eruption = "animation";

}  // namespace

void Puskurme::SetUp() {
  auto& tracks = PuskurtmeAnim->Tracks();
  tracks.Started.Subscribe(EnabledPeriod(), [this] { OnEruptionStarted(); });
  tracks.Completed.Subscribe(EnabledPeriod(), [this] {
    PuskurtmeAnim->Tracks().Queue(EruptionTrack, Eruption, false, Delay);
  });
}

// The collider rises only with a flame, or it would kill unseen.
void Puskurme::Start() {
  SetBurning(true);
  CoroutineController::DoAfterGivenTime(StartDelay, EnabledPeriod(), [this] {
    if (!IsStoppedByPowerUp()) PuskurtmeAnim->Tracks().Set(EruptionTrack, Eruption, false);
  });
}

void Puskurme::Stop() { SetBurning(false); }

void Puskurme::OnDisable() {
  Hazard::OnDisable();
  StopSound(FireClip);
  SetBurning(true);
}

void Puskurme::SetBurning(bool isBurning) {
  auto* const collider = FireCollision ? FireCollision->Find<BoxCollider>() : nullptr;
  if (!collider || !PuskurtmeAnim) return;
  if (!isBurning) StopSound(FireClip);
  LowerCollider();
  collider->SetEnabled(isBurning);
  PuskurtmeAnim->Tracks().Clear(EruptionTrack);
  PuskurtmeAnim->SetEnabled(isBurning);
}

void Puskurme::OnEruptionStarted() {
  PlaySound(FireClip, Host());
  RaiseCollider();
}

void Puskurme::RaiseCollider() {
  LowerCollider();
  _rise = Tween::MoveLocalY(FireCollision, PeakHeight, RiseDuration)
              .OnComplete(this, &Puskurme::LowerCollider);
}

void Puskurme::LowerCollider() {
  _rise.Cancel();
  FireCollision->SetLocalPosition({0, RestingHeight});
}

}  // namespace zubo
