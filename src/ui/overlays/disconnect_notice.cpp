/*
 * Sets the notice's text and moves its character up into view, then keeps it swaying gently.
 */
#include "ui/overlays/disconnect_notice.h"

#include "engine/ui/label.h"

namespace zubo {
namespace {

constexpr float HoldSeconds = 0.5f;
constexpr float RiseSeconds = 0.5f;
constexpr float BreathSeconds = 0.75f;
constexpr float RisenY = 350;
constexpr float ExhaledY = 344;

}  // namespace

void DisconnectNotice::SetDescription(std::string_view term) { _description->SetTerm(term); }

void DisconnectNotice::PlayAnimation() {
  // A notice shown again would otherwise start from where the last sway was cancelled.
  _disconnectCharacter->SetLocalPosition({0, 0});
  _breathingAnimation = Tween::MoveLocalY(_disconnectCharacter, RisenY, RiseSeconds);
  _breathingAnimation.Delay(HoldSeconds).Ease(Ease::OutBack).InRealTime().OnComplete(this, [this] {
    // Begins from the risen height, so the sway runs between 350 and 344.
    _breathingAnimation = Tween::MoveLocalY(_disconnectCharacter, ExhaledY, BreathSeconds);
    _breathingAnimation.PingPong().InRealTime();
  });
}

}  // namespace zubo
