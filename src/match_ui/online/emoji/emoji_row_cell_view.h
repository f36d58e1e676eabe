// One row of the emoji board's grid.
#pragma once

#include <vector>

#include "engine/ui/list_cell.h"
#include "foundation/prelude.h"
#include "models/enums/lobby_enums.h"

namespace zubo {

class EmojiItem;

class EmojiRowCellView : public ui::ListCell {
 public:
  // A row `height` high of `columns` square items.
  static ui::CellTemplate<EmojiRowCellView> Template(int columns, float height);

  // Item i shows emotion `startingIndex + i`, and hides when the list has none there.
  void SetData(const std::vector<EmotionType>& emotionList, int startingIndex);

  std::vector<Handle<EmojiItem>> EmojiRow;
};

}  // namespace zubo
