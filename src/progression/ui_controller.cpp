/*
 * Opens the main menu at start and turns game client events into changes of the interface. Joining
 * a party or entering matchmaking hides the currency buttons, and leaving the lobby shows them
 * again. A server switch for a party invitation is covered by the loading overlay from its start
 * to its end. Button visibility is passed on as an event, so the overlay that draws the buttons
 * need not be known here.
 */
#include "progression/ui_controller.h"

#include "engine/audio/audio.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/image.h"
#include "race/campaign/campaign_controller.h"
#include "race/zubo.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

constexpr Color PinkColor = Color::Bytes(224, 130, 131);
constexpr Color GrayColor = Color::Bytes(202, 202, 202);

// Capitalised words for the log, where fmt would print a bool as "true" or "false".
const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void UIController::OnCreate() {
  GameClient::JoinedToParty.Subscribe(this,
                                      [this](const std::shared_ptr<PartyLobbySummary>& party) {
                                        // The event can arrive with an empty party, which leaves
                                        // the buttons alone.
                                        if (party) HideCurrencyButtons();
                                      });
  GameClient::LeftFromLobby.Subscribe(
      this, [this] { FireChangeCurrencyOverlayButtonVisibility(true, true); });
  GameClient::RegisteredToMatchMaking.Subscribe(this, [this](OpResult result, uint8_t) {
    if (result == OpResult::Success) HideCurrencyButtons();
  });
  GameClient::RegisteredToMatchMakingAsParty.Subscribe(this, &UIController::HideCurrencyButtons);
  GameClient::ServerSwitchForPartyInviteStarted.Subscribe(
      this, [this] { InGameLoadingOverlayManager->Open(); });
  GameClient::ServerSwitchForPartyInviteEnded.Subscribe(
      this, [this] { InGameLoadingOverlayManager->Close(); });
}

void UIController::OnStart() {
  PanelView* menu = Nav::Panel()->Open(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
  // The crossfade is used for this first opening only. The panel then keeps the slide as its
  // transition, which is why the change comes after Open.
  if (menu) menu->ChangeTransition(PanelTransitionType::Slide);
  // Listeners are told after the attempt to open the menu, even if Open returned no panel.
  MenusStarted.Raise();
}

Handle<CampaignLevelController> UIController::CampaignLevelController() const {
  const auto campaign = ZuBo::Instance()->CampaignController;
  // Gives an empty handle when there is no campaign controller, so callers have to check the
  // result.
  return campaign ? campaign->CampaignLevelController : nullptr;
}

void UIController::SetLevelNumberText(int level) { LevelText->SetText(std::to_string(level)); }

void UIController::MusicButtonPressed() {
  // Flipped first, because the lines below read the new state: from on to off, it mutes all audio
  // and tints the images gray.
  _musicEnabled = !_musicEnabled;
  _musicEnabled ? Audio::UnmuteEverything() : Audio::MuteEverything();
  for (const auto& image : MusicButtons) image->SetTint(_musicEnabled ? PinkColor : GrayColor);
}

void UIController::FireChangeCurrencyOverlayButtonVisibility(bool areCurrencyButtonsVisible,
                                                             bool isEnergyButtonsVisible) {
  _log.Debug(fmt::format("FireChangeCurrencyOverlayButtonVisibility-> Currency:{}, Energy: {}",
                         TrueOrFalse(areCurrencyButtonsVisible),
                         TrueOrFalse(isEnergyButtonsVisible)));
  ChangeCurrencyOverlayButtonVisibility.Raise(areCurrencyButtonsVisible, isEnergyButtonsVisible);
}

}  // namespace zubo
