// The base of tests that run in the real main scene, started the real way against the real backend.
#pragma once

#include "race/zubo.h"
#include "server_client/client.h"
#include "support/backend_test.h"
#include "support/ui_test.h"
#include "ui_framework/content_type.h"
#include "ui_framework/nav.h"

namespace zubo {

class MainSceneTest : public WithUi<BackendTest> {
 protected:
  // Starts the game as a returning player, and runs until the main menu is open.
  void Launch();
  // Only loads the entrance scene.
  void BeginLaunch();
  [[nodiscard]] bool RunUntilMainScene();

  static ZuBo& Scene() { return *ZuBo::Instance(); }
  // "Title / Description" of the general notification on screen a second from now, or "none";
  // then drops it and those waiting behind it.
  std::string TakeNotice();
  // An empty panel, for a build of the game that lacks the screen.
  static void EnsurePanel(ContentType type);

  // Whether a new account is shown the tutorials. Off, they keep out of the way of a test that is
  // about something else.
  bool _teachesNewPlayers = false;
};

}  // namespace zubo
