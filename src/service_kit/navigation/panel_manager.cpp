/*
 * Opens one panel at a time and swaps it for another. Opening by key wraps the key in params and
 * joins the path that takes them, while a change closes the active panel first and leaves the
 * opening to a later callback. Closing calls Close and then OnClosed on the view within the same
 * call.
 */
#include "service_kit/navigation/panel_manager.h"

namespace TollikNavigation {
namespace Models {

void PanelView::Open(const std::shared_ptr<PanelParams>& params) { ContentBase::Open(params); }

void PanelView::OpenPanel(const std::shared_ptr<PanelParams>& params) {
  _panelParams = params;
  Open(params);
}

void PanelView::ClosePanel() {
  Close();
  OnClosed();
}

}  // namespace Models

PanelView* PanelManager::Open(const std::string& contentType) {
  return Open(std::make_shared<PanelParams>(contentType));
}

PanelView* PanelManager::Open(const std::shared_ptr<PanelParams>& params) {
  if (const auto open = ActivePanelView()) {
    _log.Warning(open->ContentType + " is ALREADY opened. Close it or use ChangePanel");
    return nullptr;
  }
  _log.Debug("Opening Panel: " + (params ? params->ContentType : std::string()));
  auto* view = dynamic_cast<PanelView*>(Initialize(params));
  if (!view) return nullptr;
  // Set by hand because this path calls the view's Open, not OpenPanel, which would store them
  // itself.
  view->_panelParams = params;
  view->Open(params);
  return view;
}

void PanelManager::ChangePanel(const std::string& contentType) {
  ChangePanel(std::make_shared<PanelParams>(contentType));
}

void PanelManager::ChangePanel(const std::shared_ptr<PanelParams>& params) {
  // Asking for the panel that is already active does nothing. The params are read here, so they
  // must not be null.
  if (CompareActiveContentType(params->ContentType)) return;
  _log.Debug("Changing Panel To: " + params->ContentType);
  // The lambda holds its own share of the params, which keeps them alive until the delayed open.
  CloseAndDo(Bind(this, [this, params] { Open(params); }));
}

void PanelManager::Close() {
  ContentManagerBase::Close();
  if (const auto view = ActivePanelView()) {
    _log.Debug("Closing Panel: " + view->ContentType);
    view->Close();
    view->OnClosed();
  }
}

void PanelManager::ContentClosed(bool isSuccess) {
  if (const auto view = ActivePanelView()) {
    PreviousPanelView = view;
    _log.Debug("Panel Closed: " + view->ContentType);
  }
  ContentManagerBase::ContentClosed(isSuccess);
}

Handle<PanelView> PanelManager::ActivePanelView() const {
  return dynamic_cast<PanelView*>(ActiveView().Get());
}

PanelView* PanelManager::GetPanelView(const std::string& contentType) const {
  const auto entry = Definitions().find(contentType);
  if (entry == Definitions().end()) {
    throw std::invalid_argument(
        fmt::format("Content type {} is not defined as a panel!", contentType));
  }
  return dynamic_cast<PanelView*>(entry->second.Get());
}

}  // namespace TollikNavigation
