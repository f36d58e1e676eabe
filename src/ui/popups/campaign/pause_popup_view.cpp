/*
 * Runs the pause popup from opening to way out. Time stops only when the popup has fully opened
 * and runs again as soon as it begins to close. Each way out passes the same one-choice guard and
 * ends in Finish, while the stage itself is taken down later, when the HUD panel reports that it
 * has closed. The audio toggles read the live volumes and write both those and the stored
 * preferences.
 */
#include "ui/popups/campaign/pause_popup_view.h"

#include <limits>

#include "app_services/assets_container.h"
#include "app_services/sound_settings.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "foundation/coroutine_controller.h"
#include "progression/equipment_controller.h"
#include "progression/ui_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/campaign/stage_reports.h"
#include "race/zubo.h"
#include "ui/kit/kit.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

constexpr std::string_view ClickSound = "Menu_ButtonCommon";

// Compares against about 0.0000001 rather than exact zero, so even a volume of 0.01 still counts
// as audible.
bool IsSilent(float volume) { return std::abs(volume) < std::numeric_limits<float>::epsilon(); }

// A stored silence is no volume to go back to.
void RepairPreMuteValue(std::string_view key, float& preMuteValue) {
  if (IsSilent(Preferences::GetFloat(key, 1))) preMuteValue = 1;
}

void SetSoundMuted(bool isMuted) {
  RepairPreMuteValue(SoundSettings::SoundValueKey, SoundSettings::PreMuteSoundValue);
  const float volume = isMuted ? 0 : SoundSettings::PreMuteSoundValue;
  Preferences::SetFloat(SoundSettings::SoundValueKey, volume);
  Audio::SetMasterVolume(volume);
}

void SetMusicMuted(bool isMuted) {
  RepairPreMuteValue(SoundSettings::MusicValueKey, SoundSettings::PreMuteMusicValue);
  const float volume = isMuted ? 0 : SoundSettings::PreMuteMusicValue;
  Preferences::SetFloat(SoundSettings::MusicValueKey, volume);
  Audio::SetPlaylistVolume(volume);
}

kit::Hue ToggleHue(bool isMuted) { return isMuted ? kit::Hue::Grey : kit::Hue::Blue; }

}  // namespace

void PausePopupView::OpenPopup(const std::shared_ptr<PopupParams>& params) {
  if (Nav::Panel()->ActiveType() == ContentType::CampaignGamePanel) {
    return PopupView::OpenPopup(params);
  }
  // The stage has ended while the request waited. Reporting a close frees the manager.
  CleanCloseCallback();
  // Calls the base directly, past this class's override: nothing was opened, so there are no exits
  // to hide.
  PopupView::OnClosed();
}

void PausePopupView::Open(const PopupParams& params) {
  _log.Debug("Opening!!!");
  // The view is reused, and a choice left from the last opening would make every way out return
  // early.
  _hasChosen = false;
  // The mascot is dressed anew for each screen, so the piece needs no putting back.
  EquipmentController::UnequipSlot(*ZuboMascotView::MascotSkeleton, EquipmentSlot::Back);
  PopupView::Open(params);
  ShowAudioToggle(IsSilent(Audio::MasterVolume()));
  ShowMusicToggle(IsSilent(Audio::PlaylistVolume()));
}

void PausePopupView::OnOpened() {
  PopupView::OnOpened();
  ShowExits(true);
  Time::SetScale(0);
}

void PausePopupView::Close() {
  // Time has to run before the popup goes, or the stage would stay frozen after a resume.
  Time::SetScale(1);
  PopupView::Close();
}

void PausePopupView::OnClosed() {
  ShowExits(false);
  PopupView::OnClosed();
}

void PausePopupView::ShowExits(bool areShown) {
  _mapButton->Host().SetActive(areShown);
  _mainmenuButton->Host().SetActive(areShown);
}

void PausePopupView::OnResumeClicked() {
  // The exchange returns the old value: the first click gets false and passes, a second one gets
  // true and is ignored.
  if (!std::exchange(_hasChosen, true)) Finish(true);
}

void PausePopupView::OnLevelSelectClicked() {
  if (std::exchange(_hasChosen, true)) return;
  LevelSelectClicked.Raise();
  // Has to come before the panel change, which closes the HUD; a later subscription could miss
  // that event.
  AbandonStageWithHud();
  Nav::Panel()->ChangePanel(CampaignMapPanelParams(false));
  Finish(false);
}

void PausePopupView::OnMainMenuClicked() {
  if (std::exchange(_hasChosen, true)) return;
  // First, since the way to the level controller goes with the game type.
  AbandonStageWithHud();
  ZuBo::Instance()->ChangeGameType(GameType::None);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
  Finish(false);
}

void PausePopupView::AbandonStageWithHud() {
  PanelView& hud = Nav::Panel()->GetPanelView(ContentType::CampaignGamePanel);
  // Fetched now and kept by the callback, because by the time the HUD closes the game type may
  // already be None.
  const auto levels = ZuBo::Instance()->UiController->CampaignLevelController();
  hud.Closed.Subscribe(this, [this, &hud, levels] {
    // One use only: without this, the next ordinary close of the same HUD would discard a report
    // too.
    hud.Closed.UnsubscribeAll(this);
    if (!levels) return;
    // Comes before hiding, while the level to be discarded is still the current one.
    StageReports::Discard(levels->GetCurrentLevelWithStageInfo());
    levels->HideCurrentLevel();
  });
}

void PausePopupView::Finish(bool isResumed) {
  // Set before closing so that whoever handles the close finds the result; only resuming counts as
  // success.
  IsSuccess = isResumed;
  Nav::Popup()->Close();
}

void PausePopupView::OnMuteAudioClicked() {
  // The click should be heard both ways: muting waits until it has played, unmuting restores the
  // volume first and then plays it.
  if (!IsSilent(Audio::MasterVolume())) {
    CoroutineController::Instance().StartChildCoroutine(MuteAudioAfterClick());
    return;
  }
  SetSoundMuted(false);
  Audio::Play(ClickSound);
  ShowAudioToggle(false);
}

Routine PausePopupView::MuteAudioAfterClick() {
  const Handle<kit::PushButton> button = _muteAudio;
  // The volume stays up until the click ends, so another press meanwhile would start a second
  // muting.
  button->SetInteractable(false);
  ShowAudioToggle(true);
  const VoiceId click = Audio::Play(ClickSound);
  co_await Until([click] { return !Audio::IsPlaying(click); });
  SetSoundMuted(true);
  // The popup may be gone after the wait. The muting above needs no view, so it happens
  // regardless, and only the button is checked.
  if (button) button->SetInteractable(true);
}

void PausePopupView::OnMuteMusicClicked() {
  // Read once, before the volume changes, so that the toggle shows the same decision that was
  // applied.
  const bool mutes = !IsSilent(Audio::PlaylistVolume());
  SetMusicMuted(mutes);
  ShowMusicToggle(mutes);
}

void PausePopupView::ShowAudioToggle(bool isMuted) {
  _muteAudio->SetHue(ToggleHue(isMuted));
  _muteAudio->Icon->SetSprite(isMuted ? AssetsContainer::MutedAudioIcon()
                                      : AssetsContainer::AudioIcon());
}

void PausePopupView::ShowMusicToggle(bool isMuted) {
  _muteMusic->SetHue(ToggleHue(isMuted));
  _muteMusic->Icon->SetSprite(isMuted ? AssetsContainer::MutedMusicIcon()
                                      : AssetsContainer::MusicIcon());
}

}  // namespace zubo
