// What the online race's screens tell the layers below them, such as the match controller, which
// hears it without knowing the screens.
#pragma once

#include "engine/core/date_time.h"
#include "foundation/prelude.h"

namespace zubo {

struct MatchResultLobbyEvent;

struct MatchScreenEvents {
  // As the spell choice closes, with the time at which the race starts.
  static inline Event<DateTime> ChooseSpellsPopupClosed;
  static inline Event<const MatchResultLobbyEvent&> MultiplayerVictoryPanelOpened;
};

}  // namespace zubo
