// The parts of the online race HUD that need no race: the timer, the hand setting and the buttons
// of a race that is entered again.
#include "engine/storage/preferences.h"
#include "match_ui/online/race_hud/multiplayer_game_panel_view.h"
#include "match_ui/online/race_hud/spell_button.h"
#include "race/zubo.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/cached_account.h"
#include "support/scripted_client_test.h"
#include "support/ui_test.h"
#include "ui/overlays/spell_overlay_manager.h"

namespace zubo {
namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};

class RaceHudTest : public WithUi<ScriptedClientTest> {
 protected:
  // The lobby, already in its playing state, is set on the client before the HUD is built and
  // switched on, so the HUD wakes up as in a running race. The lobby client is made from the
  // summary that the fixture keeps, which lets a test read what an event has written there.
  RaceHudTest() {
    LogIn();
    _summary = std::make_shared<PartyLobbySummary>();
    _summary->PartyLobbyState = PartyLobbyState::Playing;
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(_summary);
    _hud = MultiplayerGamePanelView::Build(Root());
    _hud->Host().SetActive(true);
    RunFrames();
  }

  ui::Label& Time() { return Find("Timer/Time").Get<ui::Label>(); }

  std::shared_ptr<PartyLobbySummary> _summary;
  Handle<MultiplayerGamePanelView> _hud;
};

TEST_F(RaceHudTest, TheTimerTurnsRedForItsLastSecondsAndWhiteAtTheEnd) {
  EXPECT_FALSE(Shows("Timer"));
  // The half second is dropped at the start, and the label then goes down by one for each full
  // second that passes. After 0.6 s it still reads 10, and after 1.6 s it reads 09 although only
  // 8.9 s are left, so it is not simply the time left cut to whole seconds.
  PartyLobbyClient::MatchTimerStarted.Raise(Client::ServerTimeNow() + TimeSpan::FromSeconds(10.5));
  EXPECT_NE(_summary->MatchTimeoutDate, DateTime::MinValue());
  EXPECT_EQ(TextOf("Timer/Time"), "0 : 10");
  EXPECT_EQ(Time().Tint(), White);
  RunSeconds(0.6);
  EXPECT_EQ(TextOf("Timer/Time"), "0 : 10");
  RunSeconds(1);
  EXPECT_EQ(TextOf("Timer/Time"), "0 : 09");
  EXPECT_EQ(Time().Tint(), Red);

  // A later time-out is not listened to; the focus restarts from the one that is kept.
  PartyLobbyClient::MatchTimerStarted.Raise(Client::ServerTimeNow() + TimeSpan::FromSeconds(100));
  // Without the focus the label stands still, while the time-out itself comes nearer.
  ZuBo::GameFocusChanged.Raise(false, 0);
  RunSeconds(3);
  EXPECT_EQ(TextOf("Timer/Time"), "0 : 09");
  // The count starts again from the kept date: 10.5 s less 1.6 s and 3 s leaves 5.9 s, cut to 05.
  // Had the later time-out been taken, about 97 s would be left here.
  ZuBo::GameFocusChanged.Raise(true, 3);
  EXPECT_EQ(TextOf("Timer/Time"), "0 : 05");
  RunSeconds(6);
  EXPECT_EQ(TextOf("Timer/Time"), "0 : 00");
  EXPECT_EQ(Time().Tint(), White);
}

TEST_F(RaceHudTest, ATimeOutThatHasPassedShowsNoneLeft) {
  // A date in the past gives a negative time left. It has to end as a normal countdown does, at
  // zero and in white, not in the red of the last seconds.
  PartyLobbyClient::MatchTimerStarted.Raise(Client::ServerTimeNow() - TimeSpan::FromSeconds(30));
  RunFrames();
  EXPECT_EQ(TextOf("Timer/Time"), "0 : 00");
  EXPECT_EQ(Time().Tint(), White);
}

TEST_F(RaceHudTest, TheSpellButtonsStandOnTheSideOfTheFreeHand) {
  auto& buttons = Find("SpellButtons").Get<SpellButtonsContainerManager>();
  const ui::Box& box = ui::BoxOf(buttons);
  buttons.SetHandOrientation(true);
  RunFrames();
  EXPECT_EQ(box.AnchorMin().x, 1);
  EXPECT_EQ(buttons.HorizontalLayouter->Alignment(), ui::Anchor::Right);
  // This must be a copy of the area, since the box moves when the hand is changed below.
  const Rect asBuilt = box.WorldArea();
  EXPECT_GT(asBuilt.Min.x, 0);

  // The canvas has its origin in the middle, so the mirror image changes the signs.
  buttons.SetHandOrientation(false);
  RunFrames();
  EXPECT_EQ(box.AnchorMax().x, 0);
  EXPECT_EQ(buttons.HorizontalLayouter->Alignment(), ui::Anchor::Left);
  // Left and right edges swap as well as change sign: an area from 300 to 500 would become one
  // from -500 to -300.
  EXPECT_NEAR(box.WorldArea().Min.x, -asBuilt.Max.x, 0.01);
  EXPECT_NEAR(box.WorldArea().Max.x, -asBuilt.Min.x, 0.01);
}

TEST_F(RaceHudTest, TheOverlayFliesTheButtonsSideBySideAndFreesEachOnArrival) {
  SpellOverlayManager& overlay = _hud->SpellOverlayManager();
  std::vector<Handle<SpellButton>> buttons;
  // One button is shown and one hidden, to prove that the flight carries both and leaves the
  // hidden one switched off at its end.
  for (const bool isShown : {true, false}) {
    SpellButton& button = SpellButton::Build(*overlay.SpellOverlay);
    button.Host().SetActive(isShown);
    button.Button().SetInteractable(false);
    buttons.emplace_back(button);
  }
  overlay.ArrangeButtons();
  // The flight ends between 0.45 s and 0.55 s. This first stop is just before the end, when the
  // buttons are still in the overlay's container and cannot be pressed, but have almost reached
  // their final spacing. Hence the tolerance of 2 in the gap below.
  RunSeconds(0.45);
  for (const Handle<SpellButton>& button : buttons) {
    EXPECT_TRUE(button->Host().IsWithin(*overlay.SpellButtonContainer));
    EXPECT_FALSE(button->Button().IsInteractable());
  }
  // The first button lies to the right of the second, so the difference is positive.
  const float gap =
      ui::BoxOf(*buttons[0]).AnchoredPosition().x - ui::BoxOf(*buttons[1]).AnchoredPosition().x;
  EXPECT_NEAR(gap, SpellButton::Size.x + SpellOverlayManager::ButtonSpacing, 2);

  RunSeconds(0.1);
  for (const Handle<SpellButton>& button : buttons) {
    EXPECT_EQ(button->Host().Parent(), &Find("SpellButtons/Row"));
    EXPECT_TRUE(button->Button().IsInteractable());
  }
  EXPECT_FALSE(buttons[1]->Host().IsActiveSelf());
}

TEST_F(RaceHudTest, AfterALostLinkTheButtonTakesItsChargesFromTheAccount) {
  const auto& [id, spell] = *Client::GameConfig.Spells.begin();
  Game().AddSpellCard(id, true, 3);
  SpellButton& button = SpellButton::Build(Root());
  button.AssignSpellCards({spell, {}, 3});
  button.Host().SetActive(true);
  // A button built by hand is not in the list of active buttons, so the test enters it there
  // itself.
  SpellButtonsContainerManager::ActiveSpellButtons().emplace_back(button);

  Game().ConnectionStatusChanged.Raise(ConnectionStatus::Disconnected);
  // The account is changed behind the button's back, as if charges had been used up while the link
  // was down. Only a successful login makes the button read the new number; the failed one leaves
  // it at 3.
  CachedAccount().SpellCards.At(id) = 1;
  GameClient::Authenticated.Raise(false);
  EXPECT_EQ(button.Quantity(), 3);
  GameClient::Authenticated.Raise(true);
  EXPECT_EQ(button.Quantity(), 1);

  Game().ConnectionStatusChanged.Raise(ConnectionStatus::Disconnected);
  // With no charges left the button is hidden and moves from the active list to the disabled one.
  // The count of exactly 1 also rules out a second entry for the same button.
  CachedAccount().SpellCards.At(id) = 0;
  GameClient::Authenticated.Raise(true);
  EXPECT_FALSE(button.Host().IsActive());
  EXPECT_TRUE(SpellButtonsContainerManager::ActiveSpellButtons().empty());
  EXPECT_EQ(std::ranges::count(SpellButtonsContainerManager::DisabledSpellButtons(),
                               Handle<SpellButton>(button)),
            1);
}

TEST_F(RaceHudTest, ComingBackIntoARunningRaceMakesTheButtonsOfTheKeptChoice) {
  const auto& [id, spell] = *Client::GameConfig.Spells.begin();
  Game().AddSpellCard(id, true, 3);
  Preferences::SetInt("Spell0", ToUnderlying(id));
  // A zero stands for a slot without a spell. It still gets a button, but a hidden one in the
  // disabled list, which is why the row has two children at the end.
  Preferences::SetInt("Spell1", 0);
  _hud->Host().SetActive(false);
  RunFrames();
  _hud->Host().SetActive(true);
  RunFrames();

  // This has to stop the test on failure, because front() on an empty list is undefined.
  ASSERT_EQ(SpellButtonsContainerManager::ActiveSpellButtons().size(), 1u);
  const SpellButton& button = *SpellButtonsContainerManager::ActiveSpellButtons().front();
  EXPECT_EQ(button.Id, id);
  EXPECT_EQ(button.Quantity(), 3);
  EXPECT_TRUE(button.Host().IsActive());
  ASSERT_EQ(SpellButtonsContainerManager::DisabledSpellButtons().size(), 1u);
  EXPECT_FALSE(SpellButtonsContainerManager::DisabledSpellButtons().front()->Host().IsActive());

  // Buttons that are there already are kept.
  auto& buttons = Find("SpellButtons").Get<SpellButtonsContainerManager>();
  buttons.RecreateSpellButtonsOnReEnter();
  EXPECT_EQ(Find("SpellButtons/Row").ChildCount(), 2);
}

}  // namespace
}  // namespace zubo
