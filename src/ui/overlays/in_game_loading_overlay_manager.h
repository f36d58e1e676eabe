// A clock over the whole screen, shown while a menu waits for the server.
#pragma once

#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {

class InGameLoadingOverlayManager : public LoadingOverlay {
 public:
  static InGameLoadingOverlayManager& Build(Object& parent);

  void Open(Action openAction = {}) override;
  void Close(Action closeAction = {}) override;
  // From the start of opening to the start of closing.
  bool IsOpen() const override { return _isOpen; }

  Handle<Object> InGameLoadingOverlayView;

 private:
  void OnFrame() override;

  Handle<Object> _hourPart;
  Handle<Object> _minutePart;
  // In degrees a frame.
  float _hourspeed = 0;
  float _minuteSpeed = 0;
  bool _isOpen = false;
  Tween _scaling;
};

}  // namespace zubo
