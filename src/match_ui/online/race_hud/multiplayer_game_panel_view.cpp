#include "match_ui/online/race_hud/multiplayer_game_panel_view.h"

#include "match_ui/online/race_hud/camera_selector_manager.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/timers/spell_effect_time_container_manager.h"
#include "ui/kit/kit.h"
#include "ui/overlays/spell_overlay_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {

void MultiplayerGamePanelView::Open(const PanelParams& params) {
  PanelView::Open(params);
  // The lobby's pages, which the page budget would keep beside the race's own: they go in the
  // first frame that shows the race through the lifting cover, before the race's pages are made,
  // and not once the cover has gone, by when the two would have stood together.
  LetUndrawnPagesGoAsShown();
}

void MultiplayerGamePanelView::OnOpened() {
  SpellEffectTimeContainerManager::BuildOnce(*_spellEffectTimeContainer);
  PanelView::OnOpened();
  // As a stage does: once a popup over the race has gone, as the spell choice that the race
  // begins under does, it lets go the pages that it does not draw. The racers' page stays, since
  // the racers drawn from its miniature keep it in use: read again mid-race it would cost a frame
  // and the memory of the whole page decoded.
  Nav::Popup()->Closed.Subscribe(&_showing,
                                 [](zubo::ContentType /*popup*/) { kit::LetUndrawnPagesGo(); });
  // A popup over the race, as its result is, hides the HUD from its first frame, so the HUD's
  // pages go before the popup's are made, rather than stand beside them while it shows.
  Nav::Popup()->Opening.Subscribe(&_showing, [this] { kit::LetPagesOfGo(Host()); });
  if (!Client::PartyLobby) return;

  const PartyLobbyState state = Client::PartyLobby->LobbySummary->PartyLobbyState;
  if (state == PartyLobbyState::ReadyForChoosingSpells ||
      state == PartyLobbyState::ChoosingSpells) {
    Nav::Popup()->Register(ContentType::ChooseSpellsPopup, NavigationType::Stack);
  }
  ZuBo::Instance()->UiController->LightweightLoadingOverlayManager->Close();
}

void MultiplayerGamePanelView::Close() {
  _showing.Renew();
  CloseCalled.Raise();
  PanelView::Close();
}

CameraSelectorManager& MultiplayerGamePanelView::CameraSelectorManager() const {
  return *_cameraSelectorManager;
}

SpellOverlayManager& MultiplayerGamePanelView::SpellOverlayManager() const {
  return *_spellOverlayManager;
}

}  // namespace zubo
