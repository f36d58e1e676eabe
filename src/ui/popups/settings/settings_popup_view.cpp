/*
 * Loads the stored settings into the controls and carries each change to where it belongs:
 * preferences and audio for the volumes, the server for the main hand, the push controller for
 * notifications. Open fills the controls before the base class shows the popup, and _isOpened
 * tells the player's changes from that filling. The account links are drawn from
 * Client::AccountInfo.
 */
#include "ui/popups/settings/settings_popup_view.h"

#include "app_services/push/one_signal_controller.h"
#include "app_services/social/facebook_controller.h"
#include "app_services/social/game_services_controller.h"
#include "app_services/sound_settings.h"
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/notification_params.h"

namespace zubo {
namespace {

constexpr float LoginDelaySeconds = 0.2f;

}  // namespace

void SettingsPopupView::Open(const PopupParams& params) {
  // With nothing stored, both volumes start at full. _isOpened is still false here, so a change
  // event raised by this writes the same value back and leaves the audio alone.
  _soundSlider->SetValue(Preferences::GetFloat(SoundSettings::SoundValueKey, 1));
  _musicSlider->SetValue(Preferences::GetFloat(SoundSettings::MusicValueKey, 1));
  // Set silently, because the handler would show a notice and send the server a choice that the
  // player didn't make. The labels are therefore tinted by hand on the next line.
  _controlsSwitch->SetOnSilently(!Client::AccountInfo.IsLeftHanded);
  ShowMainHand(_controlsSwitch->IsOn());
  _notificationSwitch->SetOnSilently(OneSignalController::IsSubscribed());
  ShowAccountLinks();
  PopupView::Open(params);
}

void SettingsPopupView::OnOpened() {
  _isOpened = true;
  PopupView::OnOpened();
}

void SettingsPopupView::Close() {
  PopupView::Close();
  // Otherwise a popup closed with the language window open would show it again at the next
  // opening.
  _flagWindow->SetActive(false);
  _isOpened = false;
}

void SettingsPopupView::ShowAccountLinks() {
  using enum AccountType;
  const AccountType type = Client::AccountInfo.AccountType;
  // The combined account type counts for both services. A plain GameService account is offered the
  // Facebook link and sees the connected text in place of the Game Center button.
  const bool hasFacebook = type == Facebook || type == FacebookAndGameService;
  const bool hasGameService = type == GameService || type == FacebookAndGameService;
  _connectFacebookButton->SetActive(!hasFacebook);
  _disconnectFacebookButton->SetActive(hasFacebook);
  _gameCenterButton->SetActive(!hasGameService);
  _gameCenterConnectedText->Host().SetActive(hasGameService);
  _gameCenterConnectedText->SetTerm(hasGameService ? "Settings/Connected"
                                                   : "Settings/NotConnected");
}

void SettingsPopupView::OnConnectClicked() {
  Nav::Popup()->Close(ContentType::SettingsPopup);
  // The popup's closing plays out before the login's dialog covers the game.
  CoroutineController::DoAfterGivenTime(LoginDelaySeconds, [] {
    // The delayed call captures nothing of this popup, which is closed by then, and looks for the
    // controller when it is due.
    if (const auto facebook = ZuBo::Instance()->FacebookController) facebook->Login();
  });
}

void SettingsPopupView::OnDisconnectClicked() {
  if (const auto facebook = ZuBo::Instance()->FacebookController) facebook->Logout(true);
  // Draws the links again at once, since this popup stays open, unlike on connecting.
  ShowAccountLinks();
}

void SettingsPopupView::OnGameCenterClicked() {
  Nav::Popup()->Close(ContentType::SettingsPopup);
  if (const auto gameServices = ZuBo::Instance()->GameServicesController) {
    gameServices->Authenticate();
  }
}

void SettingsPopupView::OnSoundSliderValueChanged(float value) {
  // Stored even while the popup is opening; the audio and the value kept for unmuting wait for a
  // change made once it is open.
  Preferences::SetFloat(SoundSettings::SoundValueKey, value);
  if (!_isOpened) return;
  Audio::SetMasterVolume(value);
  SoundSettings::PreMuteSoundValue = value;
}

void SettingsPopupView::OnMusicSliderValueChanged(float value) {
  Preferences::SetFloat(SoundSettings::MusicValueKey, value);
  if (!_isOpened) return;
  Audio::SetPlaylistVolume(value);
  SoundSettings::PreMuteMusicValue = value;
}

void SettingsPopupView::ShowMainHand(bool isRight) {
  _controlsLeftText->SetTint(isRight ? ColorTemplates::UI::Grey : ColorTemplates::Main::Cyan);
  _controlsRightText->SetTint(isRight ? ColorTemplates::Main::Cyan : ColorTemplates::UI::Grey);
}

void SettingsPopupView::OnControlsSwitchChanged(bool isOn) {
  ShowMainHand(isOn);
  const std::string stem = "GeneralInformations/MainHandWarning/";
  Nav::Notification()->Register(GeneralInformationNotificationParams(
      {}, Localization::Translate(stem + (isOn ? "TitleRight" : "TitleLeft")),
      Localization::Translate(stem + "Description")));
  // The switch is on for the right hand, whereas the server is told whether the left one leads: on
  // sends false.
  Client::Game()->SetMainHand(!isOn);
}

// Reminders go on or off at the push service too, which the controller tells.
void SettingsPopupView::OnNotificationSwitchChanged(bool isOn) {
  ZuBo* root = ZuBo::Instance();
  // The controller sits on the root object. If either is missing, the static setter below takes
  // the choice instead.
  OneSignalController* push = root ? root->Host().Find<OneSignalController>() : nullptr;
  if (push) {
    push->SetSubscription(isOn);
  } else {
    OneSignalController::SetIsSubscribed(isOn);
  }
}

// Like every switch, it answers with the flick that the sound director plays for a tap on one; it
// changes no setting, since the consent is asked and kept by the consent overlay of the ads.
void SettingsPopupView::OnUserConsentSwitchChanged(bool /*isOn*/) {}

void SettingsPopupView::ChooseLanguage(const std::string& language) {
  Localization::SetLanguage(language);
  _flagWindow->SetActive(false);
}

}  // namespace zubo
