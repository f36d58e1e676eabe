// The spell-choosing popup and the race HUD in a real race on the real backend.
#include "backend/accounts/database.h"
#include "backend/servers/realm.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "match_ui/online/race_hud/camera_selector_manager.h"
#include "match_ui/online/race_hud/multiplayer_game_panel_view.h"
#include "match_ui/online/race_hud/player_position_sliders_manager.h"
#include "match_ui/online/race_hud/spell_button.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "race/online/multiplayer_controller.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

class OnlineRaceHudTest : public MainSceneTest {
 protected:
  static GameClient& Game() { return *Client::Game(); }
  static const PartyLobbySummary& Summary() { return *Client::PartyLobby->LobbySummary; }

  // As the lobby does once the fee is paid.
  void EnterRace(const std::vector<SpellId>& deck) {
    Launch();
    GiveCards(deck);
    Game().RegisterToMatchMaking(LeagueId::Amateur);
    ASSERT_TRUE(RunUntil([] {
      return Client::PartyLobby &&
             Summary().PartyLobbyState == PartyLobbyState::ReadyForChoosingSpells;
    }));
    Scene().ChangeGameType(GameType::Online);
    Scene().MultiplayerController->StartMatch();
    ASSERT_TRUE(RunUntilShown("ChooseSpellsPopup"));
  }

  // Both to the account on the server and to the one that the client keeps.
  void GiveCards(const std::vector<SpellId>& deck) {
    const auto lock = Backend().Loop().Lock();
    backend::Database& database = Backend().Realm().Database;
    backend::Account account = database.Load(Client::PlayerProfile.UserId).value();
    for (const SpellId spell : deck) {
      account.Info.SpellCards[spell] = 2;
      account.Info.SpellDeck.push_back(spell);
      Game().AddSpellCard(spell, true, 2);
    }
    database.Save(account);
  }

  static ChooseSpellsPopupView& Popup() {
    return dynamic_cast<ChooseSpellsPopupView&>(
        Nav::Popup()->GetPopupView(ContentType::ChooseSpellsPopup));
  }
  static ChooseSpellsManager& Deck() { return *Popup().ChooseSpellsManager; }
  static const MultiplayerController& Match() { return *Scene().MultiplayerController; }
  void ScreenshotAtSizes(std::string_view name) {
    for (const PixelSize& size :
         {PixelSize{1920, 1080}, PixelSize{2520, 1080}, PixelSize{1440, 1080}}) {
      Screen::SetWindow(size);
      RunFrames(2);
      Screenshot(fmt::format("{}_{}x{}", name, size.x, size.y));
    }
  }
  bool RunUntilRacing() {
    return RunUntil([] { return !Nav::Popup()->ActivePopupView(); }, 40);
  }
};

TEST_F(OnlineRaceHudTest, TheChosenSpellsFlyIntoTheHudAndACastTakesOneCharge) {
  EnterRace({SpellId::IceCommon, SpellId::ShieldEpic, SpellId::LightningRare});
  ASSERT_TRUE(RunUntil([] { return Deck().UnselectedSpells().size() == 3 && Shows("Slot1"); }));
  RunSeconds(1.5f);
  ScreenshotAtSizes("spell_choice");
  DragOnto("Deck/Cards/SpellCard", "Slot0");
  RunSeconds(0.5f);
  EXPECT_EQ(Deck().UnselectedSpells().size(), 2u);

  // A card dropped on a filled slot trades places with the slot's spell.
  const SpellCardSlot& slot = *Deck().SpellSlots()[0];
  const SpellId held = slot.SelectedSpellInfo.Spell->Id;
  const Handle<SpellCard> dragged = Find("Deck/Cards/SpellCard").Get<SpellCard>();
  const SpellId carried = dragged->Id;
  DragOnto("Deck/Cards/SpellCard", "Slot0");
  RunSeconds(0.5f);
  EXPECT_EQ(slot.SelectedSpellInfo.Spell->Id, carried);
  EXPECT_EQ(dragged->Id, held);
  EXPECT_EQ(Deck().UnselectedSpells().size(), 2u);
  DragOnto("Deck/Cards/SpellCard", "Slot1");
  RunSeconds(0.5f);
  EXPECT_EQ(Deck().UnselectedSpells().size(), 1u);
  const SpellId second = Deck().SpellSlots()[1]->SelectedSpellInfo.Spell->Id;

  ASSERT_TRUE(RunUntilRacing());
  EXPECT_EQ(Preferences::GetInt("Spell0", -1), ToUnderlying(carried));
  EXPECT_EQ(Preferences::GetInt("Spell1", -1), ToUnderlying(second));
  ASSERT_EQ(SpellButtonsContainerManager::ActiveSpellButtons().size(), 2u);
  EXPECT_TRUE(SpellButtonsContainerManager::DisabledSpellButtons().empty());
  const Handle<SpellButton> button = SpellButtonsContainerManager::ActiveSpellButtons().front();
  EXPECT_FALSE(button->Button().IsInteractable());
  RunSeconds(1);
  EXPECT_TRUE(button->Host().IsWithin(Find("SpellButtons")));
  EXPECT_TRUE(button->Button().IsInteractable());
  EXPECT_TRUE(Shows("Timer"));
  EXPECT_EQ(PlayerPositionSlidersManager::PlayerSliders().size(), 4u);
  ScreenshotAtSizes("race_hud");

  EXPECT_EQ(button->Quantity(), 2);
  button->Button().Click();
  EXPECT_FALSE(button->Button().IsInteractable());
  ASSERT_TRUE(RunUntil([&] { return button->Quantity() == 1; }));
  RunSeconds(1);
  EXPECT_EQ(button->Quantity(), 1);
}

TEST_F(OnlineRaceHudTest, WithoutCardsTheMascotWaitsAndBothSlotsStayEmpty) {
  EnterRace({});
  RunSeconds(2);
  EXPECT_TRUE(Shows("NoCardsTitle"));
  EXPECT_FALSE(Shows("Title"));
  EXPECT_FALSE(Shows("Arrow"));
  Screenshot("spell_choice_no_cards");
  ASSERT_TRUE(RunUntilRacing());
  EXPECT_EQ(Preferences::GetInt("Spell0", -1), 0);
  EXPECT_EQ(Preferences::GetInt("Spell1", -1), 0);
  EXPECT_TRUE(SpellButtonsContainerManager::ActiveSpellButtons().empty());
  EXPECT_EQ(SpellButtonsContainerManager::DisabledSpellButtons().size(), 2u);
}

}  // namespace
}  // namespace zubo
