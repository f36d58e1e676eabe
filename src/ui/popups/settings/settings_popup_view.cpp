#include "ui/popups/settings/settings_popup_view.h"

#include "app_services/stored_volumes.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {

void SettingsPopupView::Open(const PopupParams& params) {
  _soundSlider->SetValue(StoredVolumes::Sound());
  _musicSlider->SetValue(StoredVolumes::Music());
  _controlsSwitch->SetOnSilently(!Client::AccountInfo.IsLeftHanded);
  ShowMainHand(_controlsSwitch->IsOn());
  ShowAccountLinks();
  PopupView::Open(params);
}

void SettingsPopupView::OnOpened() {
  _isOpened = true;
  PopupView::OnOpened();
}

void SettingsPopupView::Close() {
  PopupView::Close();
  _flagWindow->SetActive(false);
  _isOpened = false;
}

void SettingsPopupView::ShowAccountLinks() {
  using enum AccountType;
  const AccountType type = Client::AccountInfo.AccountType;
  const bool hasFacebook = type == Facebook || type == FacebookAndGameService;
  const bool hasGameService = type == GameService || type == FacebookAndGameService;
  _connectFacebookButton->SetActive(!hasFacebook);
  _disconnectFacebookButton->SetActive(hasFacebook);
  _gameCenterButton->SetActive(!hasGameService);
  _gameCenterConnectedText->Host().SetActive(hasGameService);
  _gameCenterConnectedText->SetTerm(hasGameService ? "Settings/Connected" : "Settings/NotConnected");
}

// TODO(SoundController): these two also set its PreMuteSoundValue and PreMuteMusicValue.
void SettingsPopupView::OnSoundSliderValueChanged(float value) {
  Preferences::SetFloat(StoredVolumes::SoundKey, value);
  if (_isOpened) Audio::SetMasterVolume(value);
}

void SettingsPopupView::OnMusicSliderValueChanged(float value) {
  Preferences::SetFloat(StoredVolumes::MusicKey, value);
  if (_isOpened) Audio::SetPlaylistVolume(value);
}

void SettingsPopupView::ShowMainHand(bool isRight) {
  _controlsLeftText->SetTint(isRight ? ColorTemplates::UI::Grey : ColorTemplates::Main::Cyan);
  _controlsRightText->SetTint(isRight ? ColorTemplates::Main::Cyan : ColorTemplates::UI::Grey);
}

void SettingsPopupView::OnControlsSwitchChanged(bool isOn) {
  Audio::FireEvent("SwitchFlicked");
  ShowMainHand(isOn);
  const std::string stem = "GeneralInformations/MainHandWarning/";
  Nav::Notification()->Register(GeneralInformationNotificationParams(
      {}, Localization::Translate(stem + (isOn ? "TitleRight" : "TitleLeft")),
      Localization::Translate(stem + "Description")));
  Client::Game()->SetMainHand(!isOn);
}

void SettingsPopupView::ChooseLanguage(const std::string& language) {
  Localization::SetLanguage(language);
  _flagWindow->SetActive(false);
}

}  // namespace zubo
