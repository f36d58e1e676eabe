/*
 * Carries a tab's selected state over to its toggle and then, from one of two looks, to its parts;
 * an image's option decides whether its sprite or its tint changes, never both.
 */
#include "ui_framework/widgets/tab_item.h"

#include "engine/ui/toggle.h"

namespace zubo {
namespace {

void Restyle(ui::Image& image, TabItem::TransitionOptions option, const Sprite& sprite,
             Color color) {
  if (option == TabItem::TransitionOptions::SpriteSwap) {
    image.SetSprite(sprite);
  } else {
    image.SetTint(color);
  }
}

}  // namespace

void TabItem::ChangeState(bool isActive) {
  auto& toggle = Host().Get<ui::Toggle>();
  // Set silently, since `TabControl` calls this in the midst of a selection and its listener would
  // start another.
  toggle.SetOnSilently(isActive);
  toggle.SetInteractable(!isActive);

  const Look& look = isActive ? Active : Passive;
  if (BackgroundImage) Restyle(*BackgroundImage, BackgroundOptions, look.TabBG, look.TabBGColor);
  if (TabIconImage) Restyle(*TabIconImage, IconOptions, look.TabIcon, look.TabIconColor);
  if (TabText) {
    TabText->SetFontSize(look.FontSize);
    TabText->SetTint(look.FontColor);
  }
  if (HasChangeTabSize) toggle.Bounds().SetMinSize(look.MinSize);
}

}  // namespace zubo
