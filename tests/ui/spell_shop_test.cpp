// The spell shop's grid of owned cards against the real backend: how the cards are shown, and the
// deck marks that follow the deck.
#include "engine/audio/audio.h"
#include "engine/ui/scroll_view.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "ui/menus/items/spell_shop_manager.h"
#include "ui/menus_fixture.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

// Two rows of the grid, and a deck of three of them.
constexpr std::array Owned{SpellId::ShieldCommon, SpellId::ShieldRare, SpellId::IceCommon,
                           SpellId::IceEpic,      SpellId::BatsCommon, SpellId::DrunkRare,
                           SpellId::GhostCommon};

class SpellShopTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // An offer would open its popup over the menu when a test goes back to it.
    Backend().Settings().MakesOffers = false;
    SetLevel(6);
    for (const SpellId spell : Owned) Client::Game()->GiveSpellCards(spell, 2);
    RunSeconds(2);
    Nav::Panel()->ChangePanel(ItemsPanelParams(ItemsPanelTabs::Spells));
    RunSeconds(2);
    TapAndWait("OwnedCardsButton");
  }

  static SpellShopManager& Shop() { return *Find("ItemsPanel/SpellShop").Find<SpellShopManager>(); }
};

// A card is laid out at its own size and shown at the grid's scale; every column fits the view,
// and the top row shows whole. Laid out in the scaled cell, a card's parts spilled over its edges,
// and the top row was cut off.
TEST_F(SpellShopTest, EveryCardShowsWholeAtTheGridsScaleInAColumnThatFits) {
  const std::vector<Handle<SpellCard>>& cards = Shop().SpellCards();
  ASSERT_GT(cards.size(), 5U);
  const ui::Box& viewport = ui::BoxOf(Find("OwnedCardsBackground/Cards"));
  const Rect shown = viewport.WorldArea();
  const float unit = shown.Width() / viewport.Size().x;
  for (size_t i = 0; i < cards.size(); ++i) {
    const Rect card = ui::BoxOf(*cards[i]).WorldArea();
    EXPECT_NEAR(card.Width(), SpellCard::Size.x * SpellShopManager::CardScale * unit, 1) << i;
    EXPECT_NEAR(card.Height(), SpellCard::Size.y * SpellShopManager::CardScale * unit, 1) << i;
    EXPECT_GE(card.Min.x, shown.Min.x) << i;
    EXPECT_LE(card.Max.x, shown.Max.x) << i;
    if (card.Max.y < ui::BoxOf(*cards.front()).WorldArea().Min.y) continue;
    EXPECT_LE(card.Max.y, shown.Max.y) << i;
    EXPECT_GE(card.Min.y, shown.Min.y) << i;
  }
}

// The marks go with the deck, also after a card has left it and another has come in.
TEST_F(SpellShopTest, TheMarksFollowTheDeckAsCardsLeaveAndJoinIt) {
  const auto marked = [] {
    std::vector<SpellId> ids;
    for (const Handle<SpellCard>& card : Shop().SpellCards()) {
      if (card->InDeckCheckContainer->IsActiveSelf()) ids.push_back(card->Id);
    }
    std::ranges::sort(ids);
    return ids;
  };
  const auto deck = [] {
    std::vector<SpellId> ids = Client::AccountInfo.SpellDeck;
    std::ranges::sort(ids);
    return ids;
  };
  ASSERT_FALSE(Client::AccountInfo.SpellDeck.empty());
  EXPECT_EQ(marked(), deck());

  // The sub-tab opens on its first card.
  const Handle<SpellCard> leaving = Shop().SpellCards().front();
  ASSERT_TRUE(leaving->InDeckCheckContainer->IsActiveSelf());
  TapAndWait("ActionButton", 2);
  EXPECT_EQ(std::ranges::count(Client::AccountInfo.SpellDeck, leaving->Id), 0);
  EXPECT_EQ(marked(), deck());
  TapAndWait("ActionButton", 2);
  EXPECT_EQ(std::ranges::count(Client::AccountInfo.SpellDeck, leaving->Id), 1);
  EXPECT_EQ(marked(), deck());
}

// The tab selects a pack by itself as it opens and as the player comes back to the packs; that
// is heard as a change of tab, and only the player's own choice of a pack sounds as the pack.
TEST_F(SpellShopTest, OnlyThePlayersOwnChoiceOfAPackIsHeardAsThePack) {
  const auto heard = [](std::string_view sound) {
    return std::ranges::count(Audio::History(), sound) != 0;
  };
  Audio::ClearHistory();
  TapAndWait("OpenCardPacksButton");
  EXPECT_TRUE(heard("Menu_ChangeTab"));
  EXPECT_FALSE(heard("Deck_FrogSelect"));

  Audio::ClearHistory();
  TapAndWait("GorillaPack");
  EXPECT_TRUE(heard("Deck_GorillaSelect"));

  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
  RunSeconds(2);
  Audio::ClearHistory();
  Nav::Panel()->ChangePanel(ItemsPanelParams(ItemsPanelTabs::Spells));
  RunSeconds(2);
  EXPECT_TRUE(heard("Menu_ChangeTab"));
  EXPECT_FALSE(heard("Deck_FrogSelect"));
}

// The cached account claims a level and crystals that the server does not grant, so the server
// refuses the pack; the button must take taps again, as after a purse found short.
TEST_F(SpellShopTest, APackRefusedForTheLevelLeavesTheButtonToTryAgain) {
  CachedProfile().Level = 30;
  CachedAccount().Resource.Currency.Hard = 500;
  TapAndWait("OpenCardPacksButton");
  TapAndWait("GorillaPack");
  ASSERT_EQ(Client::AccountInfo.CardPacks.ValueOr(CardPackId::Gorilla, 0), 0);
  ASSERT_TRUE(CanTap("ActionButton"));
  const std::string label = TextOf("ActionButton");
  TapAndWait("ActionButton", 2);
  EXPECT_EQ(Client::AccountInfo.CardPacks.ValueOr(CardPackId::Gorilla, 0), 0);
  EXPECT_EQ(TextOf("ActionButton"), label);
  EXPECT_TRUE(CanTap("ActionButton"));
}

// The vine beside the grid is a band of pooled tiles: as the grid scrolls either way, a tile that
// leaves one end joins the other, and the band covers the view without a gap.
TEST_F(SpellShopTest, TheVineBesideTheGridCoversTheViewAsItScrolls) {
  for (const auto& [spell, record] : Client::GameConfig.Spells) {
    Client::Game()->GiveSpellCards(spell, 1);
  }
  RunSeconds(2);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
  RunSeconds(2);
  Nav::Panel()->ChangePanel(ItemsPanelParams(ItemsPanelTabs::Spells));
  RunSeconds(2);
  TapAndWait("OwnedCardsButton");
  ui::ScrollView& view = *Shop()._scroller;
  const float bottom = view.MaxOffset().y;
  ASSERT_GT(bottom, 300);
  const size_t count = Shop().SideBorders().size();
  const Rect shown = ui::BoxOf(view.Host()).WorldArea();
  for (const float offset : {0.f, 130.f, 420.f, bottom, 95.f, 0.f}) {
    SCOPED_TRACE(offset);
    view.SetOffset({0, offset});
    RunFrames(2);
    const std::vector<Object*> tiles = Shop().SideBorders();
    ASSERT_EQ(tiles.size(), count);
    for (size_t i = 1; i < tiles.size(); ++i) {
      EXPECT_NEAR(ui::BoxOf(*tiles[i]).WorldArea().Min.y,
                  ui::BoxOf(*tiles[i - 1]).WorldArea().Max.y, 0.5)
          << "between tiles " << i - 1 << " and " << i;
    }
    EXPECT_LE(ui::BoxOf(*tiles.front()).WorldArea().Min.y, shown.Min.y);
    EXPECT_GE(ui::BoxOf(*tiles.back()).WorldArea().Max.y, shown.Max.y);
  }
}

}  // namespace
}  // namespace zubo
