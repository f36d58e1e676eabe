#include "ui/menus/campaign_map/stage_item.h"

#include "engine/ui/ui.h"

namespace zubo {
namespace {

constexpr float PressedScale = 1.25f;
constexpr float PressSeconds = 0.25f;
constexpr float OuterStarTilt = 10;
constexpr Vec2 HangingPivot{0.5f, 1};
constexpr Vec2 StandingPivot{0.5f, 0.3f};
constexpr float LockedNumberAlpha = 0.6f;

}  // namespace

void StageItem::SetData(Color color, int stage, const Sprite& sprite,
                        const std::optional<CampaignProgress>& progress) {
  _stageNumber = stage;
  _stageNumberText->SetText(std::to_string(stage));
  _stageNumberText->SetOutlineColor(color);
  _stageNumberText->SetAlpha(progress ? 1 : LockedNumberAlpha);
  _stageButton->SetSprite(sprite);
  Button->SetInteractable(progress.has_value());
  SetStarCount(progress ? progress->Stars : 0);
}

// The outer stars keep their places; only their pivots and tilts change. Three hang from their
// tops, tilted, so that the row bends round the middle one; two stand level on their lower part.
void StageItem::SetStarCount(int count) {
  const auto& [first, middle, last] = _starPositions;
  const bool isFull = count == 3;
  const bool isPair = count == 2;
  first->Host().SetActive(isFull || isPair);
  middle->Host().SetActive(isFull || count == 1);
  last->Host().SetActive(isFull || isPair);
  if (!isFull && !isPair) return;
  for (const auto& [star, tilt] : {std::pair(first, -OuterStarTilt), {last, OuterStarTilt}}) {
    star->SetPivot(isFull ? HangingPivot : StandingPivot);
    star->Host().SetLocalRotation(isFull ? tilt : 0);
  }
}

void StageItem::OnButtonStateChanged() {
  const bool isPressed = Button->IsPressed() && Button->IsInteractable();
  if (std::exchange(_isEnlarged, isPressed) == isPressed) return;
  Tween::CancelAll(Button);
  Tween::Scale(Button, isPressed ? PressedScale : 1, PressSeconds).Ease(Ease::OutBack);
}

}  // namespace zubo
