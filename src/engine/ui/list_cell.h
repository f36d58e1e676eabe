// The base of the rows or columns of a recycling list, and the recipes that make them.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/widget.h"

namespace engine::ui {

class ListCell : public Widget {
 public:
  int DataIndex() const { return _dataIndex; }
  // False while the cell waits to be reused.
  bool IsInUse() const { return _isInUse; }

  // Shows the cell's data anew; see `ListView::RefreshActiveCells`.
  virtual void RefreshCellView() {}

  // Wraps a callback, such as a download's, so that it is dropped once the cell has been recycled.
  template <typename Callback>
  auto WhileInUse(Callback callback) {
    return [cell = Handle<ListCell>(this), use = _use,
            callback = std::move(callback)]<typename... Args>(Args&&... args) {
      if (cell && cell->_use == use) {
        callback(std::forward<Args>(args)...);
      }
    };
  }

 private:
  friend class ListView;

  std::string _kind;
  int _dataIndex = 0;
  int _use = 0;
  bool _isInUse = false;
};

template <typename Cell>
struct CellTemplate {
  // Cells of one kind are reused for each other.
  std::string Kind;
  // Along the list, for the source to answer with.
  float Size = 0;
  // Makes a cell on a new child of `parent`, which is inactive meanwhile.
  std::function<Cell&(Object& parent)> Build;
};

}  // namespace engine::ui
