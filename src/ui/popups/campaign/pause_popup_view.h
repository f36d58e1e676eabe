// Stops time in a stage, switches sound and music, and leads on, to the map or to the main menu.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace zubo {

namespace kit {
class PushButton;
}

class PausePopupView final : public PopupView {
 public:
  static inline Event<> LevelSelectClicked;

  static PausePopupView& Build(Object& parent);

  void OpenPopup(const std::shared_ptr<PopupParams>& params) override;
  void Open(const PopupParams& params) override;
  void OnOpened() override;
  void Close() override;
  void OnClosed() override;
  void HandleBackKey() override { OnMainMenuClicked(); }

 private:
  void OnResumeClicked();
  void OnLevelSelectClicked();
  void OnMainMenuClicked();
  void AbandonStageWithHud();
  void Finish(bool isResumed);
  void ShowExits(bool areShown);
  void OnMuteAudioClicked();
  Routine MuteAudioAfterClick();
  void OnMuteMusicClicked();
  void ShowAudioToggle(bool isMuted);
  void ShowMusicToggle(bool isMuted);

  const QenLog _log{"PausePopupView", DebugLevels::Debug};
  Handle<kit::PushButton> _mapButton;
  Handle<kit::PushButton> _mainmenuButton;
  Handle<kit::PushButton> _muteAudio;
  Handle<kit::PushButton> _muteMusic;
  // The player has picked a way out, and the popup is closing.
  bool _hasChosen = false;
};

}  // namespace zubo
