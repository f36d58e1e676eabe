#include "app_services/sound_controller.h"

#include "engine/audio/audio.h"
#include "match_ui/online/emoji/emoji_manager.h"

namespace zubo {

void SoundController::Initialize() {
  EmojiManager::EmojiAnimationStarted.Subscribe(this, &SoundController::OnEmojiAnimationStarted);
  EmojiManager::EmotionBoardClosed.Subscribe(this, &SoundController::OnEmotionBoardClosed);
}

void SoundController::OnEmojiAnimationStarted(PlayerHolderManager& /*holder*/,
                                              EmotionType emotion) {
  if (emotion != EmotionType::None) Audio::Play(fmt::format("Emoji_{}", emotion));
}

void SoundController::OnEmotionBoardClosed() { Audio::Play("Menu_PopUpClose"); }

}  // namespace zubo
