/*
 * Looks up an emotion's sprite in the party controller's dictionary and shows it, then hands the
 * stored emotion to the board's handler when tapped.
 */
#include "match_ui/online/emoji/emoji_item.h"

#include "engine/ui/image.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"

namespace zubo {

void EmojiItem::SetEmoji(EmotionType type) {
  // Returns before anything is stored, so a hidden item keeps its former emotion and picture.
  if (type == EmotionType::None) return _container->Host().SetActive(false);
  _container->Host().SetActive(true);
  _itemEmotionType = type;
  const Sprite* sprite = ZuBo::Instance()->PartyLobbyController->EmotionSpriteDictionary.Find(type);
  if (!sprite) {
    throw std::runtime_error(
        fmt::format("EmotionType: {} Couldn't be found in the dictionary", type));
  }
  _emojiImage->KeepsAspect = true;
  _emojiImage->SetSprite(*sprite);
}

void EmojiItem::OnEmojiClicked() {
  _log.Debug(fmt::format("Emoji clicked: {}", _itemEmotionType));
  // Calling an empty std::function would throw, so a tap without a handler does nothing.
  if (OnEmojiClickedAction) OnEmojiClickedAction(_itemEmotionType);
}

}  // namespace zubo
