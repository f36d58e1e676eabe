#include "race/hazards/puskurme.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/collider.h"

namespace zubo {
namespace {

constexpr int EruptionTrack = 1;
constexpr std::string_view Eruption = "animation";

}  // namespace

void Puskurme::SetUp() {
  auto& tracks = PuskurtmeAnim->Tracks();
  tracks.Started.Subscribe(WhileEnabled(this), [this] { OnEruptionStarted(); });
  tracks.Completed.Subscribe(WhileEnabled(this), [this] {
    PuskurtmeAnim->Tracks().Queue(EruptionTrack, Eruption, false, Delay);
  });
}

// The collider rises only with a flame, or it would kill unseen. The skeleton keeps the time of
// the eruptions, the first one's included, since it carries over what a frame overshoots.
void Puskurme::Start() {
  SetBurning(true);
  PuskurtmeAnim->Tracks().Queue(EruptionTrack, Eruption, false, StartDelay);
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

// The eruption may have begun a little before the frame that started it.
void Puskurme::RaiseCollider() {
  LowerCollider();
  _rise = Tween::MoveLocalY(FireCollision, PeakHeight, RiseDuration)
              .OnComplete(this, &Puskurme::LowerCollider);
  _rise.Skip(PuskurtmeAnim->Tracks().TimeOf(EruptionTrack));
}

void Puskurme::LowerCollider() {
  _rise.Cancel();
  FireCollision->SetLocalPosition({0, RestingHeight});
}

}  // namespace zubo
