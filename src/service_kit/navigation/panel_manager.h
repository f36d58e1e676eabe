// Opens the kit's panels, and changes from one to the next.
#pragma once

#include "service_kit/navigation/models/content_manager_base.h"
#include "service_kit/navigation/models/panel_view.h"

namespace TollikNavigation {

class PanelManager : public ContentManagerBase {
 public:
  // Null, with a warning, while a panel is open.
  PanelView* Open(const std::string& contentType);
  virtual PanelView* Open(const std::shared_ptr<PanelParams>& params);
  // Closes the open panel, and opens this one a physics step after it has closed.
  void ChangePanel(const std::string& contentType);
  void ChangePanel(const std::shared_ptr<PanelParams>& params);
  // At once: a panel has no closing animation of its own here.
  void Close() override;

  Handle<PanelView> ActivePanelView() const;
  // Throws for a key that is no panel.
  PanelView* GetPanelView(const std::string& contentType) const;

  Handle<PanelView> PreviousPanelView;

 protected:
  void ContentClosed(bool isSuccess) override;

 private:
  const TolLog _log{"PanelManager", DebugLevels::Info};
};

}  // namespace TollikNavigation
