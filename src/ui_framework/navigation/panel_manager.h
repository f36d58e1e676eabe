// Shows exactly one full-screen panel at a time, and replaces it through a transition.
#pragma once

#include "ui_framework/navigation/content_manager_base.h"
#include "ui_framework/navigation/panel_view.h"

namespace zubo {

class PanelManager : public ContentManagerBase {
 public:
  // For the first panel. Null when the request is refused.
  PanelView* Open(ContentType contentType, PanelTransitionType transitionType);
  virtual PanelView* Open(Request<PanelParams> params);

  // While an earlier change is still under way, this replaces where it leads.
  void ChangePanel(ContentType contentType, PanelTransitionType transitionType);
  void ChangePanel(Request<PanelParams> params);
  void Close() override;

  Handle<PanelView> ActivePanelView() const;
  PanelView& GetPanelView(ContentType contentType) const;

  Handle<PanelView> PreviousPanelView;
  Handle<ui::Image> FadeInOutBackgroundImage;
  // Set while the resolution is about to change: panels postpone their opening.
  bool IsBlocked = false;

 protected:
  void ContentClosed(bool isSuccess) override;

 private:
  const QenLog _log{"PanelManager", DebugLevels::Debug};
};

}  // namespace zubo
