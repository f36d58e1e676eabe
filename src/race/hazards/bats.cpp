#include "race/hazards/bats.h"

#include "race/character/character_controller.h"
#include "race/race_context.h"
#include "race/scenery/player_controller.h"

namespace zubo {

void BatController::SetUp() {
  if (Event<float, float>* triggered = RaceMatch::Current().CampaignBatTriggered()) {
    triggered->Subscribe(WhileEnabled(this), [this] { OnBatTriggered(); });
  }
}

void BatController::OnBatTriggered() const {
  if (_isDisabled) return;
  RaceMatch::Current().UseCampaignSpell(SpellId::BatsCommon);
}

void BatTrigger::OnStart() {
  constexpr int HighestBat = 5;
  BatY = std::clamp(BatY, -HighestBat, HighestBat);
}

void BatTrigger::OnEnable() {
  // The restart that follows a finished or abandoned stage comes when the stage is already hidden.
  _used = false;
  const PlayerController* const player = RaceMatch::Current().Player1();
  if (!player || !player->CharacterController) return;
  player->CharacterController->CharacterRestarted.Subscribe(WhileEnabled(this),
                                                            [this] { _used = false; });
}

void BatTrigger::OnTriggerEnter(Collider& other) {
  if (_used || !other.Host().HasTag(Tags::Player)) return;
  RaceMatch::Current().TriggerCampaignBat(Host().Position().x, static_cast<float>(BatY));
  _used = true;
}

// Wings that turn about their horizontal axis look, from the side, as high as the angle's cosine.
void BatScript::OnFrame() {
  _wingAngle = Repeat(_wingAngle + WingSpeed * Time::Delta() * 100, 360);
  const float span = Wings->LocalScale().x;
  Wings->SetLocalScale({span, std::abs(span) * std::cos(_wingAngle * DegreesToRadians)});
}

}  // namespace zubo
