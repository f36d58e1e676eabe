// A dark band with a small clock at the foot of the screen, shown while an episode or a race loads.
#pragma once

#include "ui_framework/navigation/loading_overlay.h"

namespace engine::ui {
class Group;
}

namespace zubo {

class LightweightLoadingOverlayManager : public LoadingOverlay {
 public:
  static LightweightLoadingOverlayManager& Build(Object& parent);

  void Open(Action openAction = {}) override;
  void Close(Action closeAction = {}) override;
  // Also while it fades out.
  bool IsOpen() const override { return LightweightLoadingOverlayView->IsActive(); }

  Handle<Object> LightweightLoadingOverlayView;

 private:
  void CallOnUpdate(float fade);

  Handle<ui::Group> _group;
  Handle<Object> _halfBlacken;
  // The clock with its hands, and the text.
  Handle<Object> _caption;
  Tween _sliding;
  Tween _fading;
};

}  // namespace zubo
