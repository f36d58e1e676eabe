/*
 * Keeps the scroll position, the slots and the running jump of a list. MeasureSlots turns the
 * source's sizes into slots, and SetScrollPosition moves the view and then shows the cells that
 * came into it. A new source only marks the list; the reload happens after the frame, or earlier
 * when a jump needs the slots.
 */
#include "engine/ui/list_view.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine::ui {

ScrollView& ListView::View() const { return Host().Get<ScrollView>(); }

void ListView::SetSource(ListSource& source) {
  _source = &source;
  _needsReload = true;
}

void ListView::ReloadData(float position) {
  _needsReload = false;
  EndFlight();
  // Also empties the slots, which MeasureSlots only appends to.
  RecycleAll();
  Bounds().RebuildLayout();
  MeasureSlots();
  SetScrollPosition(Clamp01(position) * MaxScrollPosition());
}

float ListView::ScrollPosition() const { return View().Offset()[Along(Direction)]; }

void ListView::SetScrollPosition(float position) {
  Vec2 offset = View().Offset();
  offset[Along(Direction)] = std::clamp(position, 0.0f, MaxScrollPosition());
  View().SetOffset(offset);
  ShowVisibleCells();
}

float ListView::MaxScrollPosition() const { return View().MaxOffset()[Along(Direction)]; }

void ListView::JumpTo(int dataIndex, ListJump jump) {
  if (_needsReload) ReloadData();
  EndFlight();
  const float target = JumpTarget(dataIndex, jump);
  if (jump.Seconds > 0) {
    _flight = Flight{.Jump = std::move(jump), .From = ScrollPosition(), .To = target};
    TweeningChanged.Raise(true);
    return;
  }
  SetScrollPosition(target);
  if (jump.OnComplete) jump.OnComplete();
}

void ListView::OnStart() { View().DragBegan.Subscribe(this, &ListView::OnDragBegan); }

void ListView::OnAfterFrame() {
  if (_needsReload) ReloadData();
  if (_flight) AdvanceFlight();
  ShowVisibleCells();

  SetScrolling(View().IsDragging() || View().Velocity() != Vec2{0, 0});
  const float position = ScrollPosition();
  if (std::exchange(_lastPosition, position) != position) Scrolled.Raise(position);
}

void ListView::OnDragBegan() {
  EndFlight();
  SetScrolling(true);
}

void ListView::SetScrolling(bool isScrolling) {
  if (std::exchange(_isScrolling, isScrolling) != isScrolling) ScrollingChanged.Raise(isScrolling);
}

void ListView::MeasureSlots() {
  const bool isRow = Direction == Axis::X;
  const int count = _source ? _source->GetNumberOfCells() : 0;
  float end = isRow ? Padding.Left : Padding.Top;
  for (int i = 0; i < count; ++i) {
    // The gap comes before each cell but the first: with padding 10, spacing 5 and lengths of 100,
    // the cells start at 10 and 115.
    _slots.push_back({i > 0 ? end + Spacing : end, _source->GetCellViewSize(i)});
    end = _slots.back().Start + _slots.back().Length;
  }
  if (isRow) {
    View().Content().SetWidth(end + Padding.Right);
  } else {
    View().Content().SetHeight(end + Padding.Bottom);
  }
}

float ListView::JumpTarget(int dataIndex, const ListJump& jump) const {
  if (_slots.empty()) return 0;
  const Slot& slot = _slots[std::clamp(dataIndex, 0, CellCount() - 1)];
  const float gap = jump.IncludesSpacing ? Spacing : 0;
  // For a slot at 200 of length 100, with both offsets 0.5 and no gap, the point is 250; a view of
  // 400 then starts at 50.
  const float point = slot.Start - gap + (slot.Length + 2 * gap) * jump.CellOffset;
  const float position = point - Bounds().Size()[Along(Direction)] * jump.ViewOffset;
  return std::clamp(position, 0.0f, MaxScrollPosition());
}

void ListView::AdvanceFlight() {
  _flight->Elapsed += Time::RealDelta();
  // JumpTo starts a flight only when Seconds is above zero, so this never divides by zero.
  const float progress = _flight->Elapsed / _flight->Jump.Seconds;
  if (progress < 1) {
    const float eased = Evaluate(_flight->Jump.Easing, progress);
    SetScrollPosition(LerpUnclamped(_flight->From, _flight->To, eased));
    return;
  }
  // Taken out first, because showing cells runs callbacks that may end the flight, and OnComplete
  // may start another jump.
  const Flight landed = std::move(*_flight);
  SetScrollPosition(landed.To);
  EndFlight();
  if (landed.Jump.OnComplete) landed.Jump.OnComplete();
}

void ListView::EndFlight() {
  // Emptied before the event, so that its handlers already see IsTweening as false.
  if (std::exchange(_flight, std::nullopt)) TweeningChanged.Raise(false);
}

}  // namespace engine::ui
