// Beside a horizontal scroll view: brings it to rest on whole pages.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {

// The pages are the children of the view's content.
class PageSnap : public Widget {
 public:
  // The distance between pages, as a share of the view's width.
  float PageStep = 1;

  Event<int> PageChanged;

  // Sets the pages side by side. Done at the start; call it again when they or the step change.
  void UpdateLayout();

  int Page() const { return _page; }
  int PageCount() const;
  void GoToPage(int page);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  ScrollView& View() const;
  float PageWidth() const;
  void OnDragEnded();

  int _page = 0;
};

}  // namespace engine::ui
