// The volumes, the main hand, the language and the links to outside services.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Label;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace zubo {

class SettingsPopupView : public PopupView {
 public:
  static SettingsPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;
  void OnOpened() override;
  void Close() override;

 private:
  void LayOutPreferences(Object& column);
  void LayOutButtons(Object& row);
  void LayOutFlagWindow();

  // Gives back the object and not the button, so that ShowAccountLinks can switch the whole link
  // on and off.
  Object& AddLink(Object& row, const std::string& name, void (SettingsPopupView::*onClick)());
  void ShowAccountLinks();
  void OnConnectClicked();
  void OnDisconnectClicked();
  void OnGameCenterClicked();
  // Tints the two labels and nothing else: the switch and the server are left to the callers.
  void ShowMainHand(bool isRight);
  void OnSoundSliderValueChanged(float value);
  void OnMusicSliderValueChanged(float value);
  void OnControlsSwitchChanged(bool isOn);
  void OnNotificationSwitchChanged(bool isOn);
  void OnUserConsentSwitchChanged(bool isOn);
  void ChooseLanguage(const std::string& language);

  Handle<ui::Slider> _soundSlider;
  Handle<ui::Slider> _musicSlider;
  Handle<ui::Toggle> _userConsentSwitch;
  // On means the right hand, the opposite of the account's IsLeftHanded.
  Handle<ui::Toggle> _controlsSwitch;
  Handle<ui::Toggle> _notificationSwitch;
  Handle<ui::Label> _controlsLeftText;
  Handle<ui::Label> _controlsRightText;
  Handle<Object> _connectFacebookButton;
  Handle<Object> _disconnectFacebookButton;
  Handle<Object> _gameCenterButton;
  // Shown in place of _gameCenterButton once a game service is linked; one of the two is active at
  // a time.
  Handle<ui::Label> _gameCenterConnectedText;
  Handle<Object> _flagWindow;
  // True from OnOpened until Close. While it is false, the volume handlers store their value but
  // don't touch the audio.
  bool _isOpened = false;
};

}  // namespace zubo
