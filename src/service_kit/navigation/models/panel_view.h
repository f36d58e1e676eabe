// The full-screen pages of the kit's navigation, of which one at a time is open.
#pragma once

#include "engine/ui/image.h"
#include "service_kit/navigation/models/content_base.h"

namespace TollikNavigation {
class PanelManager;
}  // namespace TollikNavigation

namespace TollikNavigation::Models {

class PanelParams : public ContentParams {
 public:
  explicit PanelParams(std::string contentType) : ContentParams(std::move(contentType)) {}

  std::shared_ptr<PanelParams> CreateShallowCopy() const {
    return std::make_shared<PanelParams>(*this);
  }

  // For a panel that animates its own change; the managers do not read it.
  Handle<engine::ui::Image> TransitionImage;
};

// A panel that holds the popups back until its own animations have ended.
class IPanelAnimationsHandler {
 public:
  virtual ~IPanelAnimationsHandler() = default;
  virtual bool IsAnimationsFinished() = 0;

  // Whether they were skipped.
  Event<bool> AllAnimationsFinished;
};

class PanelView : public ContentBase {
 public:
  using ContentBase::Open;
  // Activates the panel. A concrete panel calls `OnOpened` once it has finished opening.
  virtual void Open(const std::shared_ptr<PanelParams>& params);

  void OpenPanel(const std::shared_ptr<PanelParams>& params);
  void ClosePanel();

  const std::shared_ptr<PanelParams>& Parameters() const { return _panelParams; }
  std::shared_ptr<PanelParams> GetParameters() const {
    return _panelParams ? _panelParams->CreateShallowCopy() : nullptr;
  }

 private:
  friend class TollikNavigation::PanelManager;

  std::shared_ptr<PanelParams> _panelParams;
  const TolLog _log{"PanelView", DebugLevels::Info};
};

}  // namespace TollikNavigation::Models
