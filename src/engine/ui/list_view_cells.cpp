// The part of a list that shows, places and recycles its cells.
#include <algorithm>
#include <utility>

#include "engine/ui/build.h"
#include "engine/ui/list_view.h"

namespace engine::ui {

void ListView::RefreshActiveCells() {
  for (ListCell* cell : ActiveCells()) cell->RefreshCellView();
}

void ListView::RemeasureCells() {
  // Read before the slots go, and set again at the end, where it is clamped to the new length and
  // the cells in view are brought up to date.
  const float position = ScrollPosition();
  _slots.clear();
  MeasureSlots();
  std::erase(_active, nullptr);
  for (const Handle<ListCell>& cell : _active) PlaceCell(*cell);
  SetScrollPosition(position);
}

void ListView::AddSpare(ListCell& cell, std::string_view kind) {
  if (!kind.empty()) cell._kind = kind;
  // The pool is inactive, so moving a cell there is what hides it.
  cell.Host().SetParent(&Pool());
  _spares.emplace_back(cell);
}

void ListView::Recycle(ListCell& cell) {
  // A cell that is not active is left alone, so recycling it twice cannot list it twice as a
  // spare.
  if (std::erase(_active, &cell) == 0) return;
  // Raised while the cell still has its index and counts as in use.
  CellWillRecycle.Raise(cell);
  AddSpare(cell);
  cell._isInUse = false;
  cell._dataIndex = 0;
  // Makes the callbacks wrapped by WhileInUse for the previous entry do nothing.
  ++cell._use;
  CellVisibilityChanged.Raise(cell);
}

void ListView::RecycleAll() {
  _slots.clear();
  _first = _end = 0;
  // No index lies in an empty range, so every active cell goes.
  RecycleOutside(0, 0);
}

void ListView::DropSpares() {
  for (const Handle<ListCell>& cell : std::exchange(_spares, {})) {
    if (cell) cell->Host().Destroy();
  }
}

std::vector<ListCell*> ListView::ActiveCells() const {
  std::vector<ListCell*> cells;
  for (const Handle<ListCell>& cell : _active) {
    if (cell) cells.push_back(cell.Get());
  }
  return cells;
}

ListCell* ListView::CellAt(int dataIndex) const {
  for (ListCell* cell : ActiveCells()) {
    if (cell->DataIndex() == dataIndex) return cell;
  }
  return nullptr;
}

Object& ListView::Pool() {
  if (!_pool) {
    _pool = AddBox(*this, "Recycled Cells").Stretch().Host();
    _pool->SetActive(false);
  }
  return *_pool;
}

void ListView::RecycleOutside(int first, int end) {
  std::erase(_active, nullptr);
  // Goes through a copy, because Recycle erases from the list itself.
  for (const Handle<ListCell>& cell : std::vector(_active)) {
    if (cell && (cell->DataIndex() < first || cell->DataIndex() >= end)) Recycle(*cell);
  }
}

ListCell* ListView::FindSpare(std::string_view kind) const {
  for (const Handle<ListCell>& cell : _spares) {
    if (cell && cell->_kind == kind) return cell.Get();
  }
  return nullptr;
}

void ListView::Activate(ListCell& cell) {
  std::erase(_spares, &cell);
  cell._isInUse = true;
  // Must precede PlaceCell, which finds the slot by this index. The cell becomes active last, when
  // it is already in place.
  cell._dataIndex = _requestedIndex;
  cell.Host().SetParent(&View().Content().Host());
  PlaceCell(cell);
  cell.Host().SetActive(true);
}

void ListView::ShowVisibleCells() {
  const float viewStart = ScrollPosition();
  const float viewEnd = viewStart + Bounds().Size()[Along(Direction)];
  const auto countWhile = [this](auto holds) {
    // Slots lie in ascending order, so a binary search finds each bound. With three slots of 100
    // and a view from 100 to 250, first is 1 and end is 3.
    return static_cast<int>(std::ranges::partition_point(_slots, holds) - _slots.begin());
  };
  const int first = countWhile([&](Slot slot) { return slot.Start + slot.Length <= viewStart; });
  const int end = countWhile([&](Slot slot) { return slot.Start < viewEnd; });
  const int oldFirst = std::exchange(_first, first);
  const int oldEnd = std::exchange(_end, end);
  // An unchanged range shows nothing, which also leaves the gap of a cell recycled by hand.
  if (first == oldFirst && end == oldEnd) return;

  RecycleOutside(first, end);
  // The data may have shrunk since the last reload, and a callback may reload the list meanwhile.
  for (int i = first; i < std::min(_end, end) && i < _source->GetNumberOfCells(); ++i) {
    // Entries that were in the old range are skipped. The current bounds and CellAt are asked each
    // time, since a callback may have scrolled the list or shown the entry already.
    if ((i < oldFirst || i >= oldEnd) && i >= _first && !CellAt(i)) ShowCell(i);
  }
}

void ListView::ShowCell(int dataIndex) {
  // Activate reads the index from here, as TakeCell is not told it.
  _requestedIndex = dataIndex;
  ListCell& cell = _source->GetCellView(*this, dataIndex);
  std::erase(_active, nullptr);
  // The active cells stay sorted by index, so the place found serves as sibling index too. Null
  // handles had to go first, since the search reads each cell's index.
  const auto place = std::ranges::lower_bound(_active, dataIndex, {}, &ListCell::DataIndex);
  cell.Host().SetSiblingIndex(static_cast<int>(place - _active.begin()));
  _active.insert(place, cell);
  CellVisibilityChanged.Raise(cell);
}

void ListView::PlaceCell(ListCell& cell) {
  const Slot& slot = _slots.at(cell.DataIndex());
  const float end = slot.Start + slot.Length;
  // Both anchors lie on the content's first edge, so the far margin reaches outwards.
  if (Direction == Axis::X) {
    // A slot from 200 to 300 gets margins of 200 and -300, both counted from the left edge.
    cell.Bounds().Span(Anchor::BottomLeft, Anchor::TopLeft,
                       {slot.Start, Padding.Top, -end, Padding.Bottom});
  } else {
    cell.Bounds().Span(Anchor::TopLeft, Anchor::TopRight,
                       {Padding.Left, slot.Start, Padding.Right, -end});
  }
}

}  // namespace engine::ui
