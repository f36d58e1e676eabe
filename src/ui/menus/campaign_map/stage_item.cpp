#include "ui/menus/campaign_map/stage_item.h"

#include "engine/ui/ui.h"

namespace zubo {
namespace {

constexpr float PressedScale = 1.25f;
constexpr float PressSeconds = 0.25f;
constexpr float OuterStarTilt = 10;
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

// The stars that show are always centred under the stone.
void StageItem::SetStarCount(int count) {
  const auto& [first, middle, last] = _starPositions;
  const bool isFull = count == 3;
  middle->Host().SetActive(isFull || count == 1);
  for (const auto& [star, side] : {std::pair(first, -1.f), std::pair(last, 1.f)}) {
    star->Host().SetActive(isFull || count == 2);
    star->Host().SetLocalRotation(isFull ? side * OuterStarTilt : 0);
    star->SetAnchoredPosition(isFull ? Vec2(side * 52, 10) : Vec2(side * 28, 2));
  }
}

void StageItem::OnButtonStateChanged() {
  const bool isPressed = Button->IsPressed() && Button->IsInteractable();
  if (std::exchange(_isEnlarged, isPressed) == isPressed) return;
  Tween::CancelAll(Button);
  Tween::Scale(Button, isPressed ? PressedScale : 1, PressSeconds).Ease(Ease::OutBack);
}

}  // namespace zubo
