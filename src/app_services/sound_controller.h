// The sound director.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/lobby_enums.h"

namespace zubo {

class PlayerHolderManager;

// TODO(SoundController): the music, and the sounds of the other events. The stored volumes are
// applied at start by `LoadingSplashManager`.
// It must unmute the buses "LevelEndScreen" and "GUI Sounds", which the victory panel mutes.
class SoundController : public Component {
 public:
  // The keys of the stored volumes.
  static constexpr std::string_view SoundValueKey = "SoundValue";
  static constexpr std::string_view MusicValueKey = "MusicValue";

  // The volumes to go back to after a mute.
  static inline float PreMuteSoundValue = 1;
  static inline float PreMuteMusicValue = 1;

  // Listens to the events whose sounds it plays, until it is destroyed.
  void Initialize();

 private:
  void OnCreate() override { Initialize(); }
  static void OnEmojiAnimationStarted(PlayerHolderManager& holder, EmotionType emotion);
  static void OnEmotionBoardClosed();

  static inline const StaticReset _reset{[] { PreMuteSoundValue = PreMuteMusicValue = 1; }};
};

}  // namespace zubo
