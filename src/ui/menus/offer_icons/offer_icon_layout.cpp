/*
 * Builds the column of offer slots and the widgets inside each one. AddIcon puts an OfferIconItem
 * on the button's host and fills the handles that the item's methods use without building anything
 * themselves. Build collects the items in the manager's list, whose order is the order in which
 * offers are handed out.
 */
#include "engine/ui/ui.h"
#include "ui/kit/kit.h"
#include "ui/menus/offer_icons/offer_icon_item.h"
#include "ui/menus/offer_icons/offer_icon_manager.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float IconSize = OfferIconManager::IconSize;
constexpr Vec2 TimerSize = OfferIconManager::TimerSize;

OfferIconItem& AddIcon(Parent column, std::string_view name) {
  // The height is 112 + 36 / 2 = 130. The picture takes the top 112 and the timer plate the bottom
  // 36, so the plate covers the picture's lowest 18.
  PushButton& button = AddBareButton(column, name, {IconSize, IconSize + TimerSize.y / 2});
  auto& icon = button.Host().Add<OfferIconItem>();
  icon._offerButton = button;
  ui::Image& halo = AddRays(button.Content, IconSize * 1.25f, Palette::Gold.WithAlpha(0.7f));
  // The picture's centre is 130 - 56 = 74 above the bottom edge, 9 above the button's middle at
  // 65, so a raise of 10 sets the rays about behind it.
  halo.Bounds().Pin(Anchor::Center, {0, 10});

  ui::Box& picture = ui::AddBox(button.Content, "Offer")
                         .Pin(Anchor::Top, {0, -IconSize / 2}, {IconSize, IconSize});
  icon._offerField = picture.Host();
  icon._offerIconImage = ui::Add<ui::Image>(picture, "Picture");
  icon._offerIconImage->KeepsAspect = true;
  icon._offerIconImage->Bounds().Stretch();

  // Fills the same place as the picture; the item shows one of the two at a time.
  ui::Box& loading = ui::AddBox(button.Content, "Loading")
                         .Pin(Anchor::Top, {0, -IconSize / 2}, {IconSize, IconSize});
  kit::AddIcon(loading, "Clock", "ui/icon_clock", IconSize * 0.5f).Bounds().Pin(Anchor::Center);
  icon._loadingField = loading.Host();

  ui::Image& timer = AddPlate(button.Content, "Timer", Plate::Pill, TimerSize);
  timer.Bounds().Pin(Anchor::Bottom, {0, TimerSize.y / 2});
  icon._offerTimerText = AddText(timer, "Text", Outlined(24));
  icon._offerTimerText->Bounds().Stretch({10, 2, 10, 2});
  icon._offerTimerTransform = timer.Host();

  button.Clicked.Subscribe(&icon, &OfferIconItem::OnOfferIconButtonClicked);
  button.Host().SetActive(false);
  return icon;
}

}  // namespace

OfferIconManager& OfferIconManager::Build(Object& parent) {
  ui::StackLayout& column = ui::AddColumn(parent, "OfferIcons", 14);
  auto& manager = column.Host().Add<OfferIconManager>();
  for (size_t i = 0; i < SlotCount; ++i) {
    manager._iconList.emplace_back(AddIcon(column, fmt::format("OfferIcon{}", i + 1)));
  }
  return manager;
}

}  // namespace zubo
