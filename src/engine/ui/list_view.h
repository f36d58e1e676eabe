// A long list that has cells only for what is in view, and reuses them.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/ui/list_cell.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {

class ListView;

// The source must live as long as its list; usually it is the screen that the list is on.
class ListSource {
 public:
  virtual ~ListSource() = default;

  virtual int GetNumberOfCells() = 0;
  // Along the list. Across it, a cell fills the list.
  virtual float GetCellViewSize(int dataIndex) = 0;
  // Takes a cell with `list.TakeCell` and fills it.
  virtual ListCell& GetCellView(ListView& list, int dataIndex) = 0;
};

struct ListJump {
  // The point of the cell, 0 to 1 from its start, is brought to that of the view: 0.5 and 0.5
  // centre it. The list does not go past its ends for that.
  float ViewOffset = 0;
  float CellOffset = 0;
  // Counts the gaps on both sides as part of the cell.
  bool IncludesSpacing = false;
  Ease Easing = Ease::Linear;
  // Real time. Zero jumps, and completes, inside the call.
  float Seconds = 0;
  std::function<void()> OnComplete = {};
};

// Works with the scroll view on its object; `AddListView` makes both. The cells in use are the
// children of the view's content, in the order of their data.
class ListView : public Widget {
 public:
  // That of the scroll view. Spacing and padding take effect at the next reload.
  Axis Direction = Axis::Y;
  float Spacing = 0;
  Insets Padding;

  // After a cell has been placed, and after one has been recycled: see `ListCell::IsInUse`.
  Event<ListCell&> CellVisibilityChanged;
  Event<ListCell&> CellWillRecycle;
  // With the scroll position.
  Event<float> Scrolled;
  // Whether the player's drag, or its inertia, is moving the list.
  Event<bool> ScrollingChanged;
  Event<bool> TweeningChanged;

  ScrollView& View() const;
  // The list loads in its next frame, unless it is reloaded before.
  void SetSource(ListSource& source);
  // Asks the source for everything again. `position` runs from 0 at the start to 1 at the end.
  void ReloadData(float position = 0);
  void RefreshActiveCells();
  // Asks the source for the sizes again, and moves the cells to match: a cell that grows or
  // shrinks pushes or pulls those after it. The count must be unchanged.
  void RemeasureCells();

  // For the source, inside `GetCellView`. The cell is placed and active when it is returned.
  template <typename Cell>
  Cell& TakeCell(const CellTemplate<Cell>& recipe) {
    ListCell* spare = FindSpare(recipe.Kind);
    Cell& cell = spare ? dynamic_cast<Cell&>(*spare) : Prebuild(recipe);
    Activate(cell);
    return cell;
  }

  // Makes a cell ahead of need.
  template <typename Cell>
  Cell& Prebuild(const CellTemplate<Cell>& recipe) {
    Cell& cell = recipe.Build(Pool());
    AddSpare(cell, recipe.Kind);
    return cell;
  }

  // Hands the list a ready-made cell. With no kind given, it keeps the one it has.
  void AddSpare(ListCell& cell, std::string_view kind = {});
  // Leaves the cell's place empty until that has been out of view or the list is reloaded.
  void Recycle(ListCell& cell);
  // Empties the list until it is reloaded.
  void RecycleAll();
  // Destroys the cells kept for reuse, for a list whose screen has closed: its next showing builds
  // what it needs again, where the spares would stay through all the screens in between.
  void DropSpares();

  int CellCount() const { return static_cast<int>(_slots.size()); }
  std::vector<ListCell*> ActiveCells() const;
  // Null when the entry is out of view.
  ListCell* CellAt(int dataIndex) const;
  // The entries in view; the last is below the first when there are none.
  int FirstVisibleIndex() const { return _first; }
  int LastVisibleIndex() const { return _end - 1; }

  // The distance from the start.
  float ScrollPosition() const;
  void SetScrollPosition(float position);
  float MaxScrollPosition() const;
  bool IsScrolling() const { return _isScrolling; }

  // A new jump, a reload or a drag ends a running jump without its completion.
  void JumpTo(int dataIndex, ListJump jump = {});
  bool IsTweening() const { return _flight.has_value(); }

 protected:
  void OnStart() override;
  void OnAfterFrame() override;

 private:
  struct Slot {
    float Start = 0;
    float Length = 0;
  };
  struct Flight {
    ListJump Jump;
    float From = 0;
    float To = 0;
    float Elapsed = 0;
  };

  Object& Pool();
  void RecycleOutside(int first, int end);
  ListCell* FindSpare(std::string_view kind) const;
  void Activate(ListCell& cell);
  void MeasureSlots();
  void ShowVisibleCells();
  void ShowCell(int dataIndex);
  void PlaceCell(ListCell& cell);
  void OnDragBegan();
  void SetScrolling(bool isScrolling);
  float JumpTarget(int dataIndex, const ListJump& jump) const;
  void AdvanceFlight();
  void EndFlight();

  ListSource* _source = nullptr;
  bool _needsReload = false;
  std::vector<Slot> _slots;
  int _first = 0;
  int _end = 0;
  // The entry that the source is being asked for.
  int _requestedIndex = 0;
  std::vector<Handle<ListCell>> _active;
  std::vector<Handle<ListCell>> _spares;
  Handle<Object> _pool;
  std::optional<Flight> _flight;
  float _lastPosition = 0;
  bool _isScrolling = false;
};

}  // namespace engine::ui
