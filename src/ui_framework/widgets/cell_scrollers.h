// Recycling lists whose owners manage some cells themselves. `ui::AddListView<T>` makes them.
#pragma once

#include "engine/ui/list_view.h"
#include "foundation/prelude.h"

namespace zubo {

// Starts with ready-made cells, so that none need be built while it scrolls.
class CachedCellScroller final : public ui::ListView {
 public:
  // Inactive. Its children are the cells, each named as its template's kind.
  Handle<Object> CacheContainer;

  void InitializeCache() {
    if (!CacheContainer) return Log::Error("No Cached Cell reference is found!");
    const std::span cached = CacheContainer->Children();
    for (Object* child : std::vector(cached.begin(), cached.end())) {
      AddSpare(child->Get<ui::ListCell>(), child->Name());
    }
  }
};

// Can give up a cell that is in view.
class RecyclableCellScroller final : public ui::ListView {
 public:
  void ForceRecycleCell(ui::ListCell& cell) { Recycle(cell); }
};

}  // namespace zubo
