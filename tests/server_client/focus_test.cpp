/*
 * Raises focus changes over two panels and checks that only the multiplayer one gives up the game
 * connection in the background, then takes it up again and delivers the queued message.
 */
#include <gmock/gmock.h>

#include "race/zubo.h"
#include "support/navigation_test.h"
#include "support/scripted_client_test.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using FocusTest = WithNavigation<ScriptedClientTest>;

TEST_F(FocusTest, OnlyAnOnlineRaceLetsGoOfItsConnectionInTheBackground) {
  for (const ContentType key : {ContentType::MainMenuPanel, ContentType::MultiplayerGamePanel}) {
    _nav.Panels.Definitions.Add(key, kit::AddScreen<PanelView>(_nav.Panels, NameOf(key)));
  }
  const auto setFocus = [&](bool focused) {
    // As a change of focus, and again as one of the pause.
    for (int i = 0; i < 2; ++i) {
      ZuBo::GameFocusChanged.Raise(focused, 0);
      RunFrames();
    }
    RunSeconds(3);
  };
  LogIn();
  _nav.Panels.Open(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
  setFocus(false);
  EXPECT_TRUE(_server->HasClient());
  setFocus(true);

  _nav.Panels.ChangePanel(ContentType::MultiplayerGamePanel, PanelTransitionType::Crossfade);
  RunSeconds(1);
  // Queued without being sent, it shows whether the return also delivers what is waiting.
  Game().CacheUndeliveredMessage({ClientGameOps::GetFriends, {0}});
  setFocus(false);
  EXPECT_FALSE(_server->HasClient());
  setFocus(true);
  EXPECT_THAT(TakeSent(), ElementsAre(ClientGameOps::Authentication, ClientGameOps::GetFriends));
  // The login and one return, although each change of focus is raised twice.
  EXPECT_EQ(_server->ConnectionCount(), 2);
}

}  // namespace
}  // namespace zubo
