// The screen of the online lobby: the league's name, the find-match button, the waiting and
// countdown texts, and the lobby itself.
#pragma once

#include <optional>

#include "ui_framework/navigation/panel_view.h"

namespace engine::ui {
class Box;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
class LobbyManager;
class PvPLobbyPlayerHolderManager;

class PvPLobbyPanelView : public PanelView {
 public:
  static PvPLobbyPanelView& Build(Object& parent);

  void Open(const PanelParams& panelParams) override;
  void OnOpened() override;
  void Close() override;

  void SetHeader();
  // Terms under "PvPLobby/". An empty title or description empties its line; no description
  // leaves it as it is. `descriptionParam` fills "TimeLeft".
  void SetTextField(bool isActive, std::string_view title = {},
                    std::optional<std::string_view> description = std::nullopt,
                    std::string_view titleParam = {}, std::string_view descriptionParam = {});
  void SetReadyButtonVisibility(bool isActive);
  void SetCloseButtonVisibility(bool isActive);
  void FindMatch();
  void OnFindMatchClicked() { FindMatch(); }
  void OnClosePanelClicked();

  zubo::LobbyManager& LobbyManager() const { return *_lobbyManager; }

  // The emoji board's area, which the victory panel borrows too.
  Handle<ui::Box> TalkArea;
  Handle<Object> PvpMenuContainer;

 private:
  static PvPLobbyPlayerHolderManager& AddSlot(ui::Box& stage, int index);
  void LayOutLobby(ui::Box& stage);
  void LayOutControls();

  Handle<ui::Box> _talkAreaContainer;
  Handle<zubo::LobbyManager> _lobbyManager;
  Handle<kit::PushButton> _readyButton;
  Handle<ui::Box> _textField;
  Handle<ui::Label> _estimatedTitleText;
  Handle<ui::Label> _estimatedText;
  Handle<ui::Label> _headerText;
  Handle<kit::PushButton> _closeButton;
  bool _shouldAutoJoinMatch = false;
};

}  // namespace zubo
