// The spell cards, the deck's fan and the spell buttons, apart from any race.
#include <numbers>

#include "engine/render/screen.h"
#include "match_ui/online/race_hud/multiplayer_game_timer_manager.h"
#include "match_ui/online/race_hud/spell_button.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/cached_account.h"
#include "support/ui_test.h"

namespace zubo {
namespace {

// The fan's cards lie on a circle of this radius, Slice degrees apart. The expected positions
// below are worked out from these three numbers.
constexpr float Radius = 1000;
constexpr float Slice = 10;
constexpr float Width = 240;

// The cooldown of 15, the duration of 0 and the effect of 3 are relied on by tests further down,
// which look for these numbers on the card and wait for the cooldown to run out.
Spell SpellOf(SpellId id, SpellEffectType type, Rarity rarity, uint16_t dropRate) {
  return {.Id = id,
          .EffectType = type,
          .Rarity = rarity,
          .DropRate = dropRate,
          .Cooldown = 15,
          .Duration = 0,
          .Effect = 3};
}

TEST(SpellFanTest, CardsTiltAndShiftByTheirOffsetFromTheMiddle) {
  struct Case {
    size_t Count;
    std::vector<int> Offsets;
    std::vector<float> Rotations;
    std::vector<float> Corrections;
  };
  // An even fan has no middle card, so its offsets skip 0, and its cards are shifted sideways by a
  // part of their width. An odd fan has a card at 0 and needs no shift.
  for (const Case& fan : {
           Case{4,
                {2, 1, -1, -2},
                {-5, -2.5f, 2.5f, 5},
                {-Width / 3, -Width / 3, Width / 4, Width / 4}},
           Case{2, {1, -1}, {-2.5f, 2.5f}, {Width / 3, -Width / 3}},
           Case{5, {2, 1, 0, -1, -2}, {-5, -2.5f, 0, 2.5f, 5}, {0, 0, 0, 0, 0}},
       }) {
    std::vector<int> offsets;
    // The loop ends by the number of offsets and not by their value, so a wrong step shows up as a
    // wrong list instead of an endless loop.
    for (int h = ChooseSpellsManager::FirstFanOffset(fan.Count); offsets.size() < fan.Count;
         h = ChooseSpellsManager::NextFanOffset(h, fan.Count)) {
      offsets.push_back(h);
    }
    EXPECT_EQ(offsets, fan.Offsets) << fan.Count;
    for (size_t k = 0; k < fan.Count; ++k) {
      const int h = offsets[k];
      const auto place = ChooseSpellsManager::FanPlace(h, fan.Count, Radius, Slice, Width);
      // For offset 2 of 4 the angle is 20 degrees, so x is 342 - 80 = 262 and y is 940 - 1000 =
      // -60. With fewer than three cards the angle is 0, and two cards stand level at x = 80 and x
      // = -80. The tilt is given apart from this angle: the card at 20 degrees is turned by only
      // -5.
      const float angle =
          fan.Count >= 3 ? Slice * static_cast<float>(h) * std::numbers::pi_v<float> / 180 : 0;
      EXPECT_NEAR(place.Position.x, Radius * std::sin(angle) + fan.Corrections[k], 1e-3) << k;
      EXPECT_NEAR(place.Position.y, Radius * std::cos(angle) - Radius, 1e-3) << k;
      EXPECT_FLOAT_EQ(place.Rotation, fan.Rotations[k]) << k;
    }
  }
  // Up to the second offset the tilt is 2.5 degrees a step, but it grows faster beyond: the third
  // offset has 10 and not 7.5, and the fifth has 20 and not 12.5.
  EXPECT_FLOAT_EQ(ChooseSpellsManager::FanPlace(3, 7, Radius, Slice, Width).Rotation, -10);
  EXPECT_FLOAT_EQ(ChooseSpellsManager::FanPlace(-5, 11, Radius, Slice, Width).Rotation, 20);
}

TEST(SpellFanTest, CardsGoByEffectWithTheRarestOfAKindLast) {
  const SpellCardInfo iceCommon(
      SpellOf(SpellId::IceCommon, SpellEffectType::Ice, Rarity::Common, 60), {}, 1);
  const SpellCardInfo shieldEpic(
      SpellOf(SpellId::ShieldEpic, SpellEffectType::Shield, Rarity::Epic, 5), {}, 1);
  const SpellCardInfo iceEpic(SpellOf(SpellId::IceEpic, SpellEffectType::Ice, Rarity::Epic, 5), {},
                              1);
  // The input is mixed on purpose. Sorting by rarity alone would put the common ice card first,
  // while sorting by effect first brings the shield to the front and leaves rarity to decide
  // between the two ice cards.
  std::vector<SpellId> order;
  for (const SpellCardInfo& card :
       ChooseSpellsManager::SortCards({iceCommon, shieldEpic, iceEpic})) {
    order.push_back(card.Spell->Id);
  }
  EXPECT_EQ(order, (std::vector{SpellId::ShieldEpic, SpellId::IceCommon, SpellId::IceEpic}));
}

class SpellCardTest : public UiTest {};

TEST_F(SpellCardTest, AnEpicCardShowsItsGlowAndThreeStarsAndAnEmptyOneNoSpell) {
  SpellCard& card = SpellCard::Build(Root());
  card.SetInfo({SpellOf(SpellId::IceEpic, SpellEffectType::Ice, Rarity::Epic, 5), {1, 0, 0, 1}, 4});
  RunFrames();
  EXPECT_TRUE(card.EpicBackground.front()->IsActive());
  EXPECT_FALSE(card.RareBackground.front()->IsActive());
  EXPECT_EQ(card.Stars[2]->GetSprite(), Sprite::Named("ui/icon_star"));
  EXPECT_EQ(card.Id, SpellId::IceEpic);
  EXPECT_EQ(card.TitleText->Term(), "SpellCards/IceEpic");
  EXPECT_EQ(card.DescText->Term(), "SpellCards/IceEpic_Desc");
  EXPECT_EQ(card.QuantityText->ShownText(), "x4");
  // With no duration, the card tells the spell's effect.
  EXPECT_EQ(card.AffectedPlayersText->Text(), "3");
  EXPECT_EQ(card.CooldownText->Text(), "15");

  // An empty info clears the glow, the stars and the icon, but the Id stays that of the last
  // spell. The Id therefore cannot tell whether a card is empty.
  card.SetInfo({});
  EXPECT_FALSE(card.EpicBackground.front()->IsActive());
  EXPECT_EQ(card.Stars[0]->GetSprite(), Sprite::Named("ui/icon_star_empty"));
  EXPECT_FALSE(card.IconImage->GetSprite());
  EXPECT_EQ(card.Id, SpellId::IceEpic);
}

class SpellButtonTest : public UiTest {
 protected:
  SpellButtonTest() {
    // The id of the local player decides which confirmations count for the button, so it is set
    // before the button is built.
    CachedProfile().UserId = Local;
    _button = SpellButton::Build(Root());
    _button->AssignSpellCards(
        {SpellOf(SpellId::IceCommon, SpellEffectType::Ice, Rarity::Common, 60), {}, 2});
    _button->Host().SetActive(true);
    // The button must be in the active list, since a test checks that it leaves the list with its
    // last charge.
    SpellButtonsContainerManager::ActiveSpellButtons().push_back(_button);
  }

  // Plays the server's part by raising the event that tells of a used spell. The caster and the
  // spell's id are what the button has to compare with its own.
  static void Confirm(int64_t caster, SpellId id) {
    const Spell spell = SpellOf(id, SpellEffectType::Ice, Rarity::Common, 60);
    PartyLobbyClient::SpellUsed.Raise(caster, spell, {});
  }

  static constexpr int64_t Local = 1000;
  Handle<SpellButton> _button;
};

TEST_F(SpellButtonTest, TheCooldownCountsInWholeSecondsAndThenInTenths) {
  // Above 10 the seconds are rounded to a whole number, with halves going to the even one: 10.5
  // gives 10 and 11.5 gives 12. From 10 downwards one decimal is shown, so 10.4 reads "10" but 10
  // reads "10.0".
  for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{{14.6f, "15"},
                                                                                {10.5f, "10"},
                                                                                {11.5f, "12"},
                                                                                {10.4f, "10"},
                                                                                {10, "10.0"},
                                                                                {9.74f, "9.7"},
                                                                                {0, "0.0"}}) {
    EXPECT_EQ(SpellButton::CooldownText(seconds), text) << seconds;
  }
  // The spell's cooldown is 15 s. The two checks, at 14.95 s and 15.05 s, close in on its end from
  // both sides.
  _button->UseSpell();
  EXPECT_FALSE(_button->Button().IsInteractable());
  RunSeconds(14.95);
  EXPECT_FALSE(_button->Button().IsInteractable());
  RunSeconds(0.1);
  EXPECT_TRUE(_button->Button().IsInteractable());
}

// Each press used to add a listener, so a press that the server never confirmed made the next
// confirmation take two charges.
TEST_F(SpellButtonTest, AConfirmationTakesOneChargeHoweverOftenItWasPressed) {
  _button->UseSpell();
  // Waiting longer than the cooldown makes the second press a real one, with the first still
  // unconfirmed. The single confirmation then has to bring the charges from 2 to 1, not to 0.
  RunSeconds(16);
  _button->UseSpell();
  Confirm(Local, SpellId::IceCommon);
  EXPECT_EQ(_button->Quantity(), 1);
  EXPECT_TRUE(_button->Host().IsActive());

  // Neither another player's use of the same spell nor the local player's use of a different ice
  // spell may cost a charge.
  Confirm(Local + 1, SpellId::IceCommon);
  Confirm(Local, SpellId::IceRare);
  EXPECT_EQ(_button->Quantity(), 1);

  // The last charge hides the button and moves it from the active list to the disabled one.
  Confirm(Local, SpellId::IceCommon);
  EXPECT_FALSE(_button->Host().IsActive());
  EXPECT_TRUE(SpellButtonsContainerManager::ActiveSpellButtons().empty());
  EXPECT_EQ(SpellButtonsContainerManager::DisabledSpellButtons().size(), 1u);
}

// The ring round a spell button is drawn near its own size, and the rest of the race's HUD at half
// of its own or less: on one page, the driver would keep that page with its own level all the race.
TEST_F(SpellButtonTest, ItsRingIsOnAPageApartFromTheRestOfTheHud) {
  const Texture* ring = _button->Outline->GetSprite().Page().get();
  // Without this check a ring with no page would differ from each of the pages below, and the test
  // would pass for nothing.
  ASSERT_NE(ring, nullptr);
  for (const char* piece : {"ui/disc", "ui/icon_clock", "ui/icon_flag", "ui/handle_ring",
                            "ui/handle_dot", "ui/fill_grey", "ui/symbol_next"}) {
    EXPECT_NE(Sprite::Named(piece).Page().get(), ring) << piece;
  }
}

TEST_F(SpellButtonTest, AHiddenButtonHearsNothing) {
  _button->Host().SetActive(false);
  // The confirmation fits both player and spell, so only the button's being switched off can keep
  // the charges at 2.
  Confirm(Local, SpellId::IceCommon);
  EXPECT_EQ(_button->Quantity(), 2);
}

// Puts the spells into the player's deck, and shows the popup's deck with them.
Handle<ChooseSpellsManager> ShowDeck(Object& root, const std::vector<Spell>& spells) {
  for (const Spell& spell : spells) {
    Client::GameConfig.Spells.Add(spell.Id, spell);
    CachedAccount().SpellCards.Add(spell.Id, 1);
    CachedAccount().SpellDeck.push_back(spell.Id);
  }
  ChooseSpellsPopupView& popup = ChooseSpellsPopupView::Build(root);
  popup.Host().SetActive(true);
  const Handle<ChooseSpellsManager> deck = popup.ChooseSpellsManager;
  deck->Host().SetActive(true);
  return deck;
}

// The deck inside the popup, with three cards of the player's own.
class SpellDeckTest : public UiTest {
 protected:
  SpellDeckTest()
      : _deck(ShowDeck(
            Root(), {SpellOf(SpellId::IceCommon, SpellEffectType::Ice, Rarity::Common, 60),
                     SpellOf(SpellId::ShieldRare, SpellEffectType::Shield, Rarity::Rare, 20),
                     SpellOf(SpellId::BatsCommon, SpellEffectType::Bats, Rarity::Common, 60)})) {}

  SpellCardInputControl& Card(size_t index) const { return *_deck->UnselectedSpells().at(index); }
  // The cards change their order as they are picked up.
  std::string CardSelector(size_t index) const {
    const std::vector<Object*> cards = ui::FindVisible("Deck/Cards/SpellCard");
    const auto found = std::ranges::find(cards, &Card(index).Host());
    return fmt::format("Deck/Cards/SpellCard[{}]", found - cards.begin() + 1);
  }

  Handle<ChooseSpellsManager> _deck;
};

TEST_F(SpellDeckTest, TheSlotsWaitUntilTheFanHasFlownOut) {
  RunFrames();
  // While the cards are still flying, neither side takes part: the slots wait and the cards cannot
  // be dragged. Both are released within the first second, and the card then rests exactly at the
  // place kept for it.
  EXPECT_TRUE(_deck->SpellSlots()[0]->WaitDeck);
  EXPECT_FALSE(Card(0).CanDrag);
  RunSeconds(1);
  EXPECT_FALSE(_deck->SpellSlots()[0]->WaitDeck);
  EXPECT_TRUE(Card(2).CanDrag);
  const auto place = _deck->SpellCardInitialProperties.at(Card(0).Host());
  EXPECT_EQ(Card(0).Host().LocalPosition(), place.Position);
  EXPECT_FLOAT_EQ(Card(0).Host().LocalRotation(), place.Rotation);
}

TEST_F(SpellDeckTest, ASecondPickUpSoonAfterTheFirstIsIgnored) {
  RunSeconds(1);
  _robot.Press(ui::Robot::CenterOf(CardSelector(0)));
  _robot.Release();
  RunSeconds(0.22);
  // The second card can already be dragged here, so it is the short time since the first pick-up
  // that makes the press below fail, and not the card's own state.
  ASSERT_TRUE(Card(1).CanDrag);
  _robot.Press(ui::Robot::CenterOf(CardSelector(1)));
  EXPECT_FALSE(Card(1).Selected);
  // Letting go of a card sends it back, even one that was not picked up.
  _robot.Release();
  // A further quarter of a second gives the released card time to return and lets the pause
  // between two pick-ups run out.
  RunSeconds(0.25);
  _robot.Press(ui::Robot::CenterOf(CardSelector(1)));
  EXPECT_TRUE(Card(1).Selected);
  _robot.Release();
}

TEST_F(SpellDeckTest, ADropOnAWaitingSlotSendsTheCardBack) {
  RunSeconds(1);
  // The fan has landed by now, so the waiting state is put back by hand to get a slot that refuses
  // the drop.
  _deck->MakeSlotsWaitDeck(true);
  const Handle<Object> card = Card(0).Host();
  const auto place = _deck->SpellCardInitialProperties.at(card);
  DragOnto(CardSelector(0), "Slot0");
  RunSeconds(0.5);
  EXPECT_EQ(_deck->UnselectedSpells().size(), 3u);
  // A level of -1 marks a slot that holds no spell.
  EXPECT_EQ(_deck->SpellSlots()[0]->SelectedSpellInfo.Level(), -1);
  EXPECT_LT(Distance(card->LocalPosition(), place.Position), 0.01);
}

TEST_F(SpellDeckTest, ACardTakenIntoASlotLeavesTheFanAndALeftSlotStraightensTheCardAtOnce) {
  RunSeconds(1);
  // The handle is kept because Card(0) means a different card once this one has left the fan.
  const Handle<SpellCardInputControl> card = Card(0);
  _robot.Press(ui::Robot::CenterOf(CardSelector(0)));
  RunSeconds(0.3);
  _robot.Move(ui::Robot::CenterOf("Slot0"));
  RunFrames();
  ASSERT_TRUE(card->Snapped);
  // Out again before the snap's turn has ended.
  _robot.Move(ui::Robot::CenterOf("Slot0") + Vec2{0, -400});
  // After the card has left the slot it must be straight and at its dragging size, with nothing
  // remaining of the turn that the snap began.
  RunSeconds(0.2);
  EXPECT_FALSE(card->Snapped);
  EXPECT_FLOAT_EQ(card->Host().LocalRotation(), 0);
  EXPECT_NEAR(card->Host().LocalScale().x, 0.8f * card->ScaleMultiplier, 1e-3);

  _robot.Move(ui::Robot::CenterOf("Slot0"));
  _robot.Release();
  RunSeconds(0.5);
  EXPECT_EQ(_deck->UnselectedSpells().size(), 2u);
  // The card in the slot is only parked: it has no parent and is switched off, yet it still
  // exists, as the slot shows its spell in its place. Its entry among the fan's places is gone
  // too.
  EXPECT_EQ(card->Host().Parent(), nullptr);
  EXPECT_FALSE(card->Host().IsActiveSelf());
  EXPECT_FALSE(_deck->SpellCardInitialProperties.contains(card->Host()));
  EXPECT_EQ(_deck->SpellSlots()[0]->SelectedSpellInfo.Spell->Id, card->SpellCard->Id);

  // Switched off, the deck lets go of every card, those in the slots too.
  _deck->Host().SetActive(false);
  RunFrames();
  // The handle turns false when its card is destroyed. Without a parent, the parked card would not
  // go along with the deck's own objects, so the deck has to let go of it separately.
  EXPECT_FALSE(card);
}

// A full deck on the narrowest screen: the fan keeps within it and below the board, and the board
// below the title.
class FullSpellDeckTest : public UiTest {
 protected:
  void SetUp() override {
    // The window is set before the deck is built, so that the layout is made for this 4:3 shape
    // from the start.
    Screen::SetWindow({1440, 1080});
    std::vector<Spell> spells;
    for (const auto& [id, type] : {std::pair{SpellId::ShieldCommon, SpellEffectType::Shield},
                                   {SpellId::IceCommon, SpellEffectType::Ice},
                                   {SpellId::IceRare, SpellEffectType::Ice},
                                   {SpellId::LightningCommon, SpellEffectType::Lightning},
                                   {SpellId::BatsCommon, SpellEffectType::Bats},
                                   {SpellId::SpeedUpCommon, SpellEffectType::SpeedUp},
                                   {SpellId::DrunkEpic, SpellEffectType::Drunk},
                                   {SpellId::GhostRare, SpellEffectType::Ghost}}) {
      spells.push_back(SpellOf(id, type, Rarity::Common, 50));
    }
    _deck = ShowDeck(Root(), spells);
  }

  static Rect AreaOf(std::string_view selector) { return ui::BoxOf(Find(selector)).WorldArea(); }

  Handle<ChooseSpellsManager> _deck;
};

TEST_F(FullSpellDeckTest, TheFanKeepsOnTheScreenAndEachPartClearOfTheNext) {
  RunSeconds(1.5f);
  // The loop below would pass without checking anything if the fan were empty, so the number of
  // cards is settled first.
  ASSERT_EQ(_deck->UnselectedSpells().size(), 8u);
  const Rect screen = ui::BoxOf(Root()).WorldArea();
  const Rect board = AreaOf("Deck/Board");
  // World y grows upwards, so one part is below another when its upper edge, Max.y, is under the
  // other's lower edge, Min.y.
  EXPECT_LT(board.Max.y, AreaOf("TitleRibbon").Min.y);
  EXPECT_FALSE(board.Overlaps(AreaOf("Timer/Plate")));
  EXPECT_TRUE(screen.Encloses(AreaOf("Timer/Plate")));
  for (const Handle<SpellCardInputControl>& card : _deck->UnselectedSpells()) {
    const Rect area = ui::BoxOf(*card).WorldArea();
    EXPECT_TRUE(screen.Encloses(area)) << card->SpellCard->TitleText->Text();
    EXPECT_LT(area.Max.y, board.Min.y) << card->SpellCard->TitleText->Text();
  }
}

TEST(RaceTimerTest, ShowsMinutesAndTwoDigitSeconds) {
  // Minutes are not padded and do not turn into hours, while seconds have two digits: 125 is 2 *
  // 60 + 5 and gives "2 : 05". A negative time counts as zero.
  EXPECT_EQ(MultiplayerGameTimerManager::FormatTimeLeft(125), "2 : 05");
  EXPECT_EQ(MultiplayerGameTimerManager::FormatTimeLeft(600), "10 : 00");
  EXPECT_EQ(MultiplayerGameTimerManager::FormatTimeLeft(9), "0 : 09");
  EXPECT_EQ(MultiplayerGameTimerManager::FormatTimeLeft(-4), "0 : 00");
}

}  // namespace
}  // namespace zubo
