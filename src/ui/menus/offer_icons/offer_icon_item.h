// One offer icon of the main menu: the offer's picture and its remaining time; a tap opens the
// exclusive offer popup for it.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/catalogue/offer.h"
#include "ui_framework/content_type.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class OfferIconItem final : public Component {
 public:
  // Raised when the icon's countdown reaches zero.
  static inline Event<const Offer&> OfferExpired;

  // The picture's name: the product type's name followed by "Icon".
  static std::string ImageNameOf(const Offer& offer);

  void Initialize(const Offer& product);
  void Disable();
  void OnOfferIconButtonClicked();

  std::optional<Offer> IconProduct;
  Handle<Object> _offerTimerTransform;
  Handle<Object> _offerField;
  Handle<Object> _loadingField;
  Handle<ui::Label> _offerTimerText;
  Handle<ui::Button> _offerButton;
  Handle<ui::Image> _offerIconImage;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StartTimer();
  void StopTimer();
  Routine CountDown();
  void TimeEnded();
  void OnOfferImageReceived(const std::string& name);
  void OnPopupOpened(ContentType type);
  void SetPicture(Sprite picture);

  RoutineHandle _timer;
  Trackable _whileWaitingForPicture;
  QenLog _log{"OfferIconItem", DebugLevels::Debug};
};

}  // namespace zubo
