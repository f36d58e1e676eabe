/*
 * Eases a scroll view to a whole page whenever no finger drags it. The end of a drag picks the
 * page by speed and position, and each later frame moves the offset closer to it. Only the page
 * index is kept here; the position stays in the view.
 */
#include "engine/ui/page_snap.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine::ui {
namespace {

// A flick faster than this turns the page however short it was.
constexpr float FlickSpeed = 400;
// Per second.
constexpr float SettleRate = 12;
constexpr float RestDistance = 0.5f;

}  // namespace

void PageSnap::UpdateLayout() {
  Box& content = View().Content();
  const float viewWidth = Bounds().Width();
  // A view 800 wide with a step of 0.9 and three pages gives 800 + 720 * 2 = 2240, so the greatest
  // offset, 1440, is just where the last page rests.
  content.SetWidth(viewWidth + PageWidth() * static_cast<float>(std::max(PageCount() - 1, 0)));
  float center = viewWidth / 2;
  for (Object* page : content.Host().Children()) {
    BoxOf(*page).Pin(Anchor::Left, {center, 0}, {PageWidth(), Bounds().Height()});
    center += PageWidth();
  }
  GoToPage(_page);
}

int PageSnap::PageCount() const { return View().Content().Host().ChildCount(); }

void PageSnap::GoToPage(int page) {
  // Without pages the upper bound is -1, so the max with 0 has to come last.
  page = std::max(std::min(page, PageCount() - 1), 0);
  if (std::exchange(_page, page) != page) PageChanged.Raise(page);
}

void PageSnap::OnStart() {
  View().DragEnded.Subscribe(this, &PageSnap::OnDragEnded);
  UpdateLayout();
}

void PageSnap::OnFrame() {
  ScrollView& view = View();
  if (view.IsDragging()) return;
  const Vec2 offset = view.Offset();
  const Vec2 target{PageWidth() * static_cast<float>(_page), offset.y};
  const bool isThere = Distance(offset, target) < RestDistance;
  // SetOffset also clears the view's velocity, which would otherwise pull against the easing.
  view.SetOffset(isThere ? target : Lerp(offset, target, SettleRate * Time::RealDelta()));
}

ScrollView& PageSnap::View() const { return Host().Get<ScrollView>(); }
float PageSnap::PageWidth() const { return Bounds().Width() * PageStep; }

void PageSnap::OnDragEnded() {
  const float position = View().Offset().x / PageWidth();
  // The offset grows as the content moves left, hence the sign. From position 1.2, a flick
  // forwards gives page 2 and one backwards page 1.
  const float speed = -View().Velocity().x;
  if (std::abs(speed) < FlickSpeed) {
    GoToPage(RoundToInt(position));
  } else {
    GoToPage(speed > 0 ? CeilToInt(position) : FloorToInt(position));
  }
}

}  // namespace engine::ui
