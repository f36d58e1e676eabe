// The spell-choosing popup: its countdown, and the pages that it draws from.
#include "engine/ui/image.h"
#include "match_ui/online/race_hud/multiplayer_game_panel_view.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/game_client.h"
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

TEST_F(ChooseSpellsPopupTest, ALostLinkStopsTheCountUntilTheRejoin) {
  auto& root = Object::Create("ZuBo").Add<ZuBo>();
  root.PartyLobbyController = root.Host().Add<PartyLobbyController>();
  Open(PartyLobbyState::ChoosingSpells);
  ASSERT_TRUE(_popup->IsCountingDown());

  Client::Game()->ConnectionStatusChanged.Raise(ConnectionStatus::Disconnected);
  EXPECT_FALSE(_popup->IsCountingDown());
  LobbyClient::LobbyStatusChanged.Raise(PartyLobbyState::ChoosingSpells);
  EXPECT_FALSE(_popup->IsCountingDown());

  root.PartyLobbyController->LocalPlayerRejoinedToMatch.Raise();
  EXPECT_TRUE(_popup->IsCountingDown());
  EXPECT_EQ(root.PartyLobbyController->LocalPlayerRejoinedToMatch.SubscriberCount(), 0);
}

// The part of a second that a resumed count began on once carried over to the next race.
TEST_F(ChooseSpellsPopupTest, ANewCountStartsOnAWholeSecondAfterAResumedOne) {
  Open(PartyLobbyState::ChoosingSpells);
  ZuBo::GameFocusChanged.Raise(false, 0);
  RunSeconds(6.5);
  ZuBo::GameFocusChanged.Raise(true, 6.5);
  EXPECT_EQ(Timer(), "1");
  EXPECT_FALSE(_popup->IsCountingDown());

  // The next race's choice, with an end from the server.
  Open(PartyLobbyState::ChoosingSpells, Client::ServerTimeNow() + TimeSpan::FromSeconds(3.9));
  EXPECT_EQ(Timer(), "3");
  RunSeconds(1.1);
  EXPECT_EQ(Timer(), "3");
  RunSeconds(0.3);
  EXPECT_EQ(Timer(), "2");
}

// What the popup draws at its own size over the race is on one page, which holds none of what it
// draws smaller (the cards' stars, glows and checks) nor the ribbons of other colours: drawn from
// one page with those, the driver kept that page with all its levels, or a page of ribbons for one.
TEST_F(ChooseSpellsPopupTest, WhatItDrawsAtItsOwnSizeIsOnAPageOfItsOwn) {
  const auto pageOf = [&](std::string_view path) {
    const Object* piece = _popup->Host().FindChild(path);
    EXPECT_NE(piece, nullptr) << path;
    return piece ? piece->Get<ui::Image>().GetSprite().Page().get() : nullptr;
  };
  const Texture* page = pageOf("TitleRibbon");
  ASSERT_NE(page, nullptr);
  for (const char* path : {"Deck/Rays", "Timer/Plate", "Deck/Slot0/Container/Hint/Hollow"}) {
    EXPECT_EQ(pageOf(path), page) << path;
  }
  for (const char* piece : {"ui/icon_star", "ui/glow", "ui/symbol_check", "ui/symbol_plus",
                            "ui/ribbon_gold", "ui/ribbon_red", "ui/ribbon_grey", "ui/icon_video"}) {
    EXPECT_NE(Sprite::Named(piece).Page().get(), page) << piece;
  }
  // The slots' translucent plate, drawn at its own size, is on a page apart from the race's HUD,
  // which the popup draws smaller.
  const Texture* shade = pageOf("Deck/Slot0/Container/Hollow");
  ASSERT_NE(shade, nullptr);
  for (const char* piece : {"ui/plate_card", "ui/icon_clock", "ui/symbol_next", "ui/disc"}) {
    EXPECT_NE(Sprite::Named(piece).Page().get(), shade) << piece;
  }
  // The cards, drawn at their own size in the slots, are on a page apart from the counters' icons.
  const Texture* cards = pageOf("Deck/Slot0/Container/Background");
  ASSERT_NE(cards, nullptr);
  for (const char* piece : {"catalogue/icon_badge", "catalogue/icon_refill"}) {
    EXPECT_NE(Sprite::Named(piece).Page().get(), cards) << piece;
  }
}

// The empty slots' plus is drawn at a quarter of its size: on the main menu's page, the popup read
// that page at all its coarser levels for it alone.
TEST_F(ChooseSpellsPopupTest, TheSlotsPlusIsOnAPageApartFromTheMenus) {
  const Object* plus = _popup->Host().FindChild("Deck/Slot0/Container/Hint/Plus");
  ASSERT_NE(plus, nullptr);
  const Texture* page = plus->Get<ui::Image>().GetSprite().Page().get();
  ASSERT_NE(page, nullptr);
  for (const char* piece : {"ui/round_green", "ui/glow", "ui/icon_crystal", "ui/icon_trophy",
                            "ui/button_blue", "ui/fill_gold"}) {
    EXPECT_NE(Sprite::Named(piece).Page().get(), page) << piece;
  }
}

}  // namespace
}  // namespace zubo
