// The one dimming behind the kit's popups and overlays. It moves between their two layers, and
// lifts chosen elements above itself while particular screens are open.
#pragma once

#include "engine/ui/image.h"
#include "service_kit/navigation/navigation_prelude.h"

namespace TollikNavigation {

class BlackenManager : public Component {
 public:
  struct NonBlockedObjectInfo {
    Handle<Object> Object;
    Handle<engine::Object> OriginalParent;
    // The popups and overlays above whose dimming it stands.
    std::vector<std::string> ContentTypes;
  };
  // The screens that are opening; either may be empty.
  struct ViewState {
    std::string Popup;
    std::string Overlay;
  };

  void HandleElementElevation(const ViewState& state);
  void SetBackgroundImageAlpha(float alpha);

  // Scene data, set before the object is first active.
  Handle<Object> _popupRoot;
  Handle<Object> _overlayRoot;
  Handle<Object> _backgroundObject;
  Handle<engine::ui::Image> _backgroundObjectImage;
  std::vector<NonBlockedObjectInfo> _nonBlockedObjects;

 private:
  void OnCreate() override;
  void OnOverlayOpening(const std::string& contentType);
  void OnOverlayClosed(const std::string& contentType);
  void OnPopupOpening(const std::string& contentType);
  void OnPopupClosed(const std::string& contentType);
  void OnAllPopupsClosed();
  void ShowBehind(Object& root);

  float _initialAlphaValue = 1;
};

}  // namespace TollikNavigation
