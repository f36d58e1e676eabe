// Shows one popup at a time over the active panel, and keeps the others waiting until they may
// open.
#pragma once

#include "foundation/collections/stack_queue.h"
#include "ui_framework/navigation/content_manager_base.h"
#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class TextureView;
}

namespace zubo {

class PopupManager : public ContentManagerBase {
 public:
  using ListContainer = std::vector<ContentType>;

  // Queues a request. One that cannot open now goes to the front, whatever it asked for.
  void Register(ContentType contentType, NavigationType navigationType,
                PopupParams::OpeningAnimation customOpeningAnimation = {});
  void Register(Request<PopupParams> params);

  // These open at once, past the wait list and every check. Null for an unknown key.
  PopupView* Open(ContentType contentType, NavigationType navigationType);
  PopupView* Open(Request<PopupParams> params);

  // Closes the active popup only if it has this key.
  void Close(ContentType contentType);
  void Close() override;
  void CloseButtonClicked();

  Handle<PopupView> ActivePopupView() const;
  PopupView& GetPopupView(ContentType contentType) const;
  int CurrentOrder() const;

  bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
  // The next waiting popup may open now; asking changes nothing.
  bool MayOpenNext() const { return ShouldOpen() == Verdict::Open; }
  bool ExistsInQueue(ContentType contentType) const;
  void Remove(ContentType contentType);
  void EmptyQueue() { _waitStackQueue.Clear(); }

  // A panel that has a list allows only the popups in it, even when the list is empty.
  void SetWhiteList(ContentType panel, ListContainer popups);
  void AddToWhiteList(ContentType panel, ContentType popup);
  void RemoveFromWhiteList(ContentType panel, ContentType popup);
  // Such a popup may neither wait twice, nor wait while it is open.
  void ForbidDuplicates(ContentType popup) { _noDuplicateList.push_back(popup); }

  void SetRaycastBlockerActive(bool isActive) { PopupRaycastBlocker->SetActive(isActive); }

  bool BlockedByTutorial = false;
  // Cleared while one panel gives way to the next.
  bool ShouldOpenPopup = true;
  Handle<ui::TextureView> BackgroundImage;
  Handle<Object> PopupRaycastBlocker;

  Event<> IncomingPopupScreen;
  Event<> AllPopupsClosed;

 protected:
  void ContentClosed(bool isSuccess) override;

 private:
  struct SamePopup {
    bool operator()(const Request<PopupParams>& a, const Request<PopupParams>& b) const {
      return *a == *b;
    }
  };
  enum class Verdict : uint8_t { Open, NotYet, NotOnThisPanel };

  bool IsBlacklisted(ContentType popup) const;
  Verdict ShouldOpen() const;
  void RestartOpenRoutine(bool skipsPanelAnimations = false);
  Routine OpenWhenAllowed(bool skipsPanelAnimations);
  bool WaitsForPanelAnimations();
  void OpenNext();
  void PanelOnOpened(ContentType panel);
  void OnAllPanelAnimationsFinished(bool isSkipped);

  void UpdateBackground();
  void PrepareBlur();
  void HideBlur();

  const QenLog _log{"PopupManager", DebugLevels::Debug};
  // Despite the name, the popups that each panel allows.
  SerializableDictionary<ContentType, ListContainer> _panelBlackListDictionary;
  ListContainer _noDuplicateList;
  StackQueue<Request<PopupParams>, SamePopup> _waitStackQueue;
  RoutineHandle _openRoutine;
};

}  // namespace zubo
