// Offers a refill of energy, and counts down to the next free point.
#pragma once

#include <optional>

#include "models/economy/currency.h"
#include "models/enums/op_result.h"
#include "ui/popups/not_enough/not_enough_popup_view.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
struct StoreProduct;

class NotEnoughEnergyPopupView : public NotEnoughPopupView {
 public:
  static NotEnoughEnergyPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void OnOpened() override;
  void Close() override;

 private:
  void ShowRefillPrice();
  void SetControlsOn(bool areOn);
  void OnRefillClicked();
  void UseRefill();
  void BuyRefill();
  void OnRefillUsed(OpResult result);
  void OnStoreProductBought(OpResult result, const StoreProduct* product);
  void StartCountdown();
  Routine CountDown();

  Handle<ui::Label> _priceText;
  Handle<ui::Image> _priceImage;
  Handle<kit::PushButton> _refillButton;
  // Locked for the refill tutorial, which points at the refill button instead.
  Handle<kit::PushButton> _watchAdButton;
  Handle<ui::Label> _energyTimerText;
  // Absent when the store sells no refill.
  std::optional<Currency> _energyRefillPrice;
  RoutineHandle _countdown;
  // Owns the subscriptions that end when the popup closes.
  Trackable _whileOpen;
};

}  // namespace zubo
