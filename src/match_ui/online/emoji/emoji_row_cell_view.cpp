/*
 * Builds a grid row and fills it with emotions. The template's `Build` makes the items and wires
 * their buttons, while `SetData` only changes what they show, so one row can serve different parts
 * of the list.
 */
#include "match_ui/online/emoji/emoji_row_cell_view.h"

#include "match_ui/online/emoji/emoji_item.h"
#include "ui/kit/kit.h"

namespace zubo {

using namespace kit;

namespace {

constexpr float ItemMargin = 6;
constexpr float ItemSpacing = 12;

}  // namespace

ui::CellTemplate<EmojiRowCellView> EmojiRowCellView::Template(int columns, float height) {
  // Both values are captured by copy because `Build` runs after `Template` has returned.
  return {.Kind = "EmojiRow", .Size = height, .Build = [columns, height](Object& parent) -> auto& {
            // With the board's row height of 77.5 this gives squares of 71.5.
            const float size = height - ItemMargin;
            auto& row = ui::Add<EmojiRowCellView>(parent, "EmojiRow");
            ui::BoxOf(row).SetHeight(height);
            ui::StackLayout& line = ui::AddRow(row, "Line", ItemSpacing);
            line.Bounds().Stretch();
            for (int column = 0; column < columns; ++column) {
              ui::Box& place =
                  ui::AddBox(line, fmt::format("Place{}", column)).SetSize({size, size});
              auto& item = place.Host().Add<EmojiItem>();
              PushButton& button = AddBareButton(place, "Emoji", {size, size});
              button.Bounds().Stretch();
              item._container = button.Bounds();
              item._emojiImage = AddIcon(button.Content, "Picture", "", size);
              item._emojiImage->Bounds().Stretch(4);
              button.Clicked.Subscribe(&item, &EmojiItem::OnEmojiClicked);
              // Items are stored in column order, which `SetData` relies on.
              row.EmojiRow.emplace_back(item);
            }
            return row;
          }};
}

void EmojiRowCellView::SetData(const std::vector<EmotionType>& emotionList, int startingIndex) {
  for (size_t i = 0; i < EmojiRow.size(); ++i) {
    const size_t index = static_cast<size_t>(startingIndex) + i;
    // With 9 emotions and a start of 8, item 0 shows the last one and the others get `None`.
    EmojiRow[i]->SetEmoji(index < emotionList.size() ? emotionList[index] : EmotionType::None);
  }
}

}  // namespace zubo
