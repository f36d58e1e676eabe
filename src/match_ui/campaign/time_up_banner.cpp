/*
 * Puts a wooden plate with a clock and a text on the HUD and pops it up while
 * GameController::TimeOutPending reports true. Build makes an outer box that carries the component
 * and an inner content box; SetShown switches only the inner one, so the subscription made in
 * OnEnable outlives hiding.
 */
#include "match_ui/campaign/time_up_banner.h"

#include "race/match/game_controller.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float PopSeconds = 0.35f;
constexpr float PulseScale = 1.06f;
constexpr float PulseSeconds = 0.45f;
constexpr Vec2 PlateSize{760, 190};

}  // namespace

TimeUpBanner& TimeUpBanner::Build(Object& parent) {
  ui::Box& box = ui::AddBox(parent, Name).Pin(ui::Anchor::Center, {0, 140}, PlateSize);
  box.Host().Add<ui::Group>().TakesPointer = false;
  auto& banner = box.Host().Add<TimeUpBanner>();

  ui::Box& content = ui::AddBox(box, "Content").Stretch();
  banner._content = content.Host();
  ui::Image& plate = AddPlate(content, "Plate", Plate::Wood);
  plate.Bounds().Stretch();
  AddIcon(plate, "Clock", "ui/icon_clock", 120).Bounds().Pin(ui::Anchor::Left, {50, 4});
  ui::Label& text = AddTerm(plate, "Text", "Campaign/TimesUp", Outlined(FontSize::Huge));
  text.Bounds().Stretch({170, 20, 40, 20});
  content.Host().SetActive(false);
  return banner;
}

void TimeUpBanner::OnEnable() {
  GameController::TimeOutPending.Subscribe(WhileEnabled(this), &TimeUpBanner::SetShown);
}

void TimeUpBanner::OnDisable() { SetShown(false); }

void TimeUpBanner::SetShown(bool isShown) {
  // Pop and pulse both run on this object, so a repeated signal clears them before the pop starts
  // again from 0.3.
  Tween::CancelAll(_content);
  _content->SetActive(isShown);
  if (!isShown) return;
  _content->SetLocalScale(0.3f);
  Tween::Scale(_content, 1, PopSeconds).Ease(Ease::OutBack).InRealTime().OnComplete(this, [this] {
    Tween::Scale(_content, PulseScale, PulseSeconds).Ease(Ease::InOutSine).PingPong().InRealTime();
  });
}

}  // namespace zubo
