// The podium after an online race: the finishers in their places, the emoji board still open, and
// the ways on, each of which first leaves the race's party lobby.
#pragma once

#include <memory>
#include <vector>

#include "models/lobby/lobby_events.h"
#include "race/online/match_screen_events.h"
#include "ui_framework/navigation/panel_view.h"
#include "ui_framework/params/panel_params.h"

namespace engine::ui {
class Box;
class Image;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
class MultiplayerVictoryPlayer;
class PartyLobbyController;
enum class EnterPartyResult : uint8_t;
enum class OpResult : uint8_t;

class MultiplayerVictoryPanelView : public PanelView {
 public:
  static inline Event<const MatchResultLobbyEvent&>& MultiplayerVictoryPanelOpened =
      MatchScreenEvents::MultiplayerVictoryPanelOpened;
  // For the sounds.
  static inline Event<> RarivadoShakeStarted;

  static MultiplayerVictoryPanelView& Build(Object& parent);

  void Close() override;
  void Open(const PanelParams& params) override;

  void OnNextButtonClicked();
  void OnHomeButtonClicked();
  void OnChangeLeagueClicked();

  zubo::PartyLobbyController& PartyLobbyController() const;

  MatchResultLobbyEvent MatchResults;
  Handle<ui::Box> TalkArea;
  Handle<MultiplayerVictoryPlayer> Player1;
  Handle<MultiplayerVictoryPlayer> Player2;
  Handle<MultiplayerVictoryPlayer> Player3;
  Handle<MultiplayerVictoryPlayer> Player4;

 private:
  void LeavePartyLobby(Request<PanelParams> next);
  void LeavePartyLobby(zubo::ContentType next);
  void OnLeftFromLobby(OpResult result);
  void OnEnteredLeague(EnterPartyResult result, LeagueId league);
  void OnInterstitialVideoStarted();
  void OnInterstitialVideoEnded();
  void LayOutPodium(ui::Box& stage);
  void LayOutButtons();

  std::vector<Handle<MultiplayerVictoryPlayer>> _multiplayerPlayers;
  Request<PanelParams> _nextContent;
  // Owns the subscriptions of the present showing.
  Trackable _showing;
  Subscription _leaving = Subscription::None;

  Handle<ui::Box> _podiumContainer;
  Handle<ui::Box> _talkAreaContainer;
  Handle<ui::Image> _leagueSelectButtonImage;
  Handle<kit::PushButton> _replayButton;
  Handle<Object> _newLeagueNotification;
  const QenLog _log{"MultiplayerVictoryPanelView", DebugLevels::Info};
};

}  // namespace zubo
