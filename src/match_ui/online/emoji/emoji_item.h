// One emotion of the emoji board's grid: its picture, which sends the emotion when tapped.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/lobby_enums.h"

namespace engine::ui {
class Box;
class Image;
}  // namespace engine::ui

namespace zubo {

class EmojiItem : public Component {
 public:
  // `None` hides the item.
  void SetEmoji(EmotionType type);
  void OnEmojiClicked();
  EmotionType ItemEmotionType() const { return _itemEmotionType; }

  // Set by the board once the item's row is in use.
  std::function<void(EmotionType)> OnEmojiClickedAction;

 private:
  friend class EmojiRowCellView;

  Handle<ui::Image> _emojiImage;
  Handle<ui::Box> _container;
  EmotionType _itemEmotionType = EmotionType::None;
  const QenLog _log{"EmojiItem", DebugLevels::Debug};
};

}  // namespace zubo
