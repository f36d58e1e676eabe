// The podium after an online race.
#pragma once

#include "ui_framework/navigation/panel_view.h"

namespace zubo {

struct MatchResultLobbyEvent;

// TODO(MultiplayerVictoryPanelView): the podium.
class MultiplayerVictoryPanelView : public PanelView {
 public:
  static inline Event<const MatchResultLobbyEvent&> MultiplayerVictoryPanelOpened;
};

}  // namespace zubo
