// The countdown of the spell-choosing popup.
#include "match_ui/online/race_hud/multiplayer_game_panel_view.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "race/zubo.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/scripted_client_test.h"
#include "support/ui_test.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

class ChooseSpellsPopupTest : public WithUi<ScriptedClientTest> {
 protected:
  ChooseSpellsPopupTest() {
    _config.SpellChoosingDuration = 8;
    LogIn();
    _summary = std::make_shared<PartyLobbySummary>();
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(_summary);
    auto& hud = MultiplayerGamePanelView::Build(Root());
    _popup = ChooseSpellsPopupView::Build(Root());
    _popup->SetSpellOverlay(hud.SpellOverlayManager());
    hud.Host().SetActive(true);
  }

  void Open(PartyLobbyState state, DateTime endDate = DateTime::MinValue()) {
    _summary->PartyLobbyState = state;
    _summary->SpellChoosingEndDate = endDate;
    _popup->Host().SetActive(true);
    _popup->Open(ChooseSpellsPopupParams(false));
    _popup->OnOpened();
    RunFrames();
  }

  std::vector<LobbyAction> TakeActions() {
    RunFrames(3);
    std::vector<LobbyAction> actions;
    for (const auto& body : _server->TakeBodies(ClientGameOps::LobbyRequest)) {
      actions.push_back(static_cast<LobbyAction>(body.at(0)));
    }
    return actions;
  }

  // Once the opening has shown it.
  std::string Timer() {
    EXPECT_TRUE(RunUntilShown("ChooseSpellsPopup/Timer"));
    return TextOf("ChooseSpellsPopup/Timer");
  }

  std::shared_ptr<PartyLobbySummary> _summary;
  Handle<ChooseSpellsPopupView> _popup;
};

TEST_F(ChooseSpellsPopupTest, ReadyToChooseAsksOnceAndCountsOnlyOnceChoosingBegins) {
  Open(PartyLobbyState::ReadyForChoosingSpells);
  EXPECT_EQ(TakeActions(), std::vector{LobbyAction::ReadyForSpellChoosing});
  EXPECT_FALSE(_popup->IsCountingDown());

  RunSeconds(1);
  LobbyClient::LobbyStatusChanged.Raise(PartyLobbyState::ChoosingSpells);
  EXPECT_TRUE(_popup->IsCountingDown());
  EXPECT_TRUE(TakeActions().empty());
}

// With no end from the server the popup counts the whole duration, and keeps to that finish when
// it comes back from the background.
TEST_F(ChooseSpellsPopupTest, WithoutAnEndItCountsTheDurationAndResumesFromItsOwnFinish) {
  Open(PartyLobbyState::ChoosingSpells);
  EXPECT_TRUE(TakeActions().empty());
  EXPECT_TRUE(_popup->IsCountingDown());
  EXPECT_EQ(Timer(), "8");
  RunSeconds(1.4);
  EXPECT_EQ(Timer(), "7");

  ZuBo::GameFocusChanged.Raise(false, 0);
  RunSeconds(2);
  EXPECT_EQ(Timer(), "7");
  EXPECT_FALSE(_popup->IsCountingDown());

  // About 3.4 s have gone of 8: the display shows 4 at once, and 3 a tick after the rest of that
  // second.
  ZuBo::GameFocusChanged.Raise(true, 2);
  EXPECT_EQ(Timer(), "4");
  RunSeconds(0.5);
  EXPECT_EQ(Timer(), "4");
  RunSeconds(0.55);
  EXPECT_EQ(Timer(), "3");
  ASSERT_TRUE(RunUntil([&] { return !_popup->IsCountingDown(); }, 10));
  RunSeconds(0.4);
  EXPECT_EQ(Timer(), "0");
}

TEST_F(ChooseSpellsPopupTest, AnEndFromTheServerIsCountedDownToZero) {
  Open(PartyLobbyState::ChoosingSpells, Client::ServerTimeNow() + TimeSpan::FromSeconds(3.5));
  EXPECT_EQ(Timer(), "3");
  RunSeconds(1.4);
  EXPECT_EQ(Timer(), "2");
  RunSeconds(2.2);
  EXPECT_EQ(Timer(), "0");
  EXPECT_FALSE(_popup->IsCountingDown());
}

}  // namespace
}  // namespace zubo
