// The base of the banners that slide in from an edge, stay a while and slide out again.
#pragma once

#include "ui_framework/navigation/content_base.h"

namespace engine::ui {
class Button;
}

namespace zubo {

class NotificationView : public ContentBase {
 public:
  void OpenNotification(std::shared_ptr<NotificationParams> params);
  // A notification overrides this to fill itself from its params, and then calls the base.
  virtual void Open(const NotificationParams& params);
  void Initialize(const ContentParams& params) override;
  // Does nothing while the banner is hidden or on its way out.
  void CloseNotification();
  void Close() override;
  virtual void CloseButtonClicked();

  // Optional.
  Handle<ui::Button> NotificationCloseButton;
  Event<> OnClicked;

 protected:
  void OnEnable() override;
  // A banner turns no camera off. One that goes while a blurred popup shows over the race would
  // have the race drawn again, unseen beneath the popup's snapshot, with its pages and the rocks'
  // squares that its camera reaches meanwhile.
  bool TurnsCamerasOnAsClosed() const override { return false; }

 private:
  // From the shown position to the hidden one.
  Vec2 HidingShift(LocationType location) const;
  Routine CloseAfter(float seconds);
  void OnInterstitialVideoStarted();
  void OnInterstitialVideoEnded();

  const QenLog _log{"NotificationView", DebugLevels::Debug};
  std::shared_ptr<NotificationParams> _params;
  std::optional<Vec2> _initialPos;
  std::optional<Vec2> _hiddenPos;
  Tween _slide;
  RoutineHandle _displayTimer;
  bool _isClosing = false;
};

}  // namespace zubo
