// Shows one of the kit's popups at a time, and keeps the other requests in one wait list until
// the open panel lets them open.
#pragma once

#include "service_kit/navigation/models/content_manager_base.h"
#include "service_kit/navigation/models/popup_view.h"
#include "service_kit/navigation/models/stack_queue.h"

namespace TollikNavigation {

class PopupManager : public ContentManagerBase {
 public:
  // One waiting request. Entries are told apart by identity only.
  struct ViewInfo {
    static std::shared_ptr<ViewInfo> CreateOpenInfo(std::shared_ptr<PopupParams> params);
    // Null params when the view of the key never had popup params.
    static std::shared_ptr<ViewInfo> CreateRestoreInfo(const PopupManager& manager,
                                                       const std::string& contentType,
                                                       std::any restoreArgs);

    std::shared_ptr<PopupParams> Params;
    bool Restore = false;
    std::any RestoreArgs;
  };
  struct ListContainer {
    std::vector<std::string> List;
  };
  using PanelBlackListDictionary = SerializableDictionary<std::string, ListContainer>;

  static constexpr int OrderAboveParent = 5;
  static constexpr const char* OpenRoutineKey = "PopupManagerWaitAndOpen";

  void Register(const std::string& contentType, NavigationType navigationType);
  void Register(const std::shared_ptr<PopupParams>& params);
  // Reopens a popup that was opened before, ahead of every waiting one.
  bool Restore(const std::string& contentType, std::any restoreArgs);
  // These open at once, past the wait list and without looking for an open popup.
  PopupView* Open(const std::string& contentType, NavigationType navigationType);
  PopupView* Open(const std::shared_ptr<PopupParams>& params);

  // Closes the open popup only when it has this key, or when none is open.
  void Close(const std::string& contentType);
  void Close() override;
  void CloseNow(const std::string& contentType);
  void CloseNow();
  void CloseButtonClicked();

  bool IsBlacklisted(const std::shared_ptr<PopupParams>& params) const;
  bool ShouldOpen(bool shouldRegisterForPanelOpen);

  Handle<PopupView> ActivePopupView() const;
  // Throws for an unknown key.
  PopupView* GetPopupView(const std::string& contentType) const;
  void EmptyQueue() { _waitStackQueue.Clear(); }
  bool ExistsInQueue(const std::string& contentType) const;
  bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
  int CurrentOrder() const { return _parentOrder + OrderAboveParent; }
  const std::vector<std::string>& PopupsWithTransparentBackground() const {
    return _popupsWithTransparentBackground;
  }
  const std::vector<std::string>& PopupsWithNoRaycastingBackground() const {
    return _popupsWithNoRaycastingBackground;
  }

  // While false nothing opens from the wait list, forced popups included.
  bool ShouldOpenPopup = true;

  // Scene data.
  std::vector<std::string> _popupsWithTransparentBackground;
  std::vector<std::string> _popupsWithNoRaycastingBackground;
  PanelBlackListDictionary _panelBlackListDictionary;
  ListContainer _noDuplicateList;

  Event<> IncomingPopupScreen;
  Event<> AllPopupsClosed;

 protected:
  void OnStart() override;
  void ContentClosed(bool isSuccess) override;

 private:
  void StartOpenRoutine(bool skipAnimations);
  Routine WaitAndOpen(bool skipAnimations);
  PopupView* OpenRestored(const ViewInfo& entry);
  void PanelOnOpened(const std::string& contentType);
  void OnAllPanelAnimationsFinished(bool isSkipped);

  StackQueue<std::shared_ptr<ViewInfo>> _waitStackQueue;
  int _parentOrder = 0;
  const TolLog _log{"PopupManager", DebugLevels::Info};
};

}  // namespace TollikNavigation
