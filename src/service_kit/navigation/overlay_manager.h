// Shows the kit's overlays, one at a time, above the popups.
#pragma once

#include "service_kit/navigation/models/content_manager_base.h"
#include "service_kit/navigation/models/overlay_view.h"

namespace TollikNavigation {

class OverlayManager : public ContentManagerBase {
 public:
  // Null, with a warning, while another overlay is open.
  OverlayView* Open(const std::string& contentType);
  // Does not look for an open overlay: the new one takes the place of the active view.
  virtual OverlayView* Open(const std::shared_ptr<OverlayParams>& params);
  void Close() override;
  void CloseButtonClicked();

  Handle<OverlayView> ActiveOverlayView() const;
  // Throws for an unknown key.
  OverlayView* GetOverlayView(const std::string& contentType) const;

  Handle<OverlayView> PreviousOverlayView;

 protected:
  void ContentClosed(bool isSuccess) override;

 private:
  const TolLog _log{"OverlayManager", DebugLevels::Info};
};

}  // namespace TollikNavigation
