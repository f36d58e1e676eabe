// Shows that the connection is lost: first as a small picture, then as a sign that blocks the
// screen.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class DisconnectOverlayView : public Component {
 public:
  // When the blocking sign opens, and whenever the overlay hides.
  static inline Event<> DisconnectOverlayOpened;
  static inline Event<> DisconnectOverlayClosed;

  static DisconnectOverlayView& Build(Object& parent);

  void Show();
  void Hide();
  bool IsDisconnectContainerActive() const { return _isContainerOpened; }

 private:
  void OnFrame() override;
  Routine BlockAfterDelay();
  void BlockNow();
  void ShowDisconnectContainer();
  void NudgeReconnect() const;

  const QenLog _log{"DisconnectOverlayView", DebugLevels::Debug};
  Handle<Object> _disconnectContainer;
  Handle<Object> _disconnectImage;
  RoutineHandle _delay;
  bool _isContainerOpened = false;
};

}  // namespace zubo
