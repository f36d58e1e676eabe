// The card of a pack's opening: face down until revealed, then the sequence of its rarity.
#include "ui/menus/items/two_faced_card.h"

#include "engine/audio/audio.h"
#include "support/event_trace.h"
#include "ui/menus_fixture.h"

namespace zubo {
namespace {

class TwoFacedCardTest : public MenusTest {
 protected:
  TwoFacedCard& Deal(SpellId spell) {
    TwoFacedCard& card = TwoFacedCard::Build(Find("MainMenuPanel"));
    card.AssignCardSpell(spell);
    RunFrames();
    _trace.Watch("Revealed", card.Revealed);
    _trace.Watch("Epic", TwoFacedCard::EpicCardSelected);
    return card;
  }

  // Steps on until the card raises `Revealed`, and gives the seconds that took. What the card
  // raised meanwhile is kept in `_seen`.
  double SecondsToReveal() {
    _seen.clear();
    for (double seconds = 0; seconds < 3; seconds += 0.05) {
      _seen += _trace.Take();
      if (_seen.find("Revealed") != std::string::npos) return seconds;
      RunSeconds(0.05);
    }
    return -1;
  }

  static bool Heard(std::string_view sound) {
    return std::ranges::count(Audio::History(), sound) != 0;
  }

  EventTrace _trace;
  std::string _seen;
};

TEST_F(TwoFacedCardTest, ACardLiesFaceDownUntilItIsRevealedAndAgainWhenShownAnew) {
  TwoFacedCard& card = Deal(SpellId::ShieldCommon);
  EXPECT_FALSE(card.FrontFace().IsActiveSelf());
  EXPECT_TRUE(card.BackFace().IsActiveSelf());
  card.RevealCard();
  EXPECT_GT(SecondsToReveal(), 0);
  EXPECT_TRUE(card.FrontFace().IsActiveSelf());
  EXPECT_FALSE(card.BackFace().IsActiveSelf());
  EXPECT_FLOAT_EQ(card.Container().LocalScale().x, 1);

  card.Host().SetActive(false);
  card.Host().SetActive(true);
  EXPECT_FALSE(card.FrontFace().IsActiveSelf());
  EXPECT_EQ(card.Turn(), 180);
}

// An epic card blasts at once, flames a quarter second later and turns after half a second; each
// turn takes two quarter turns of 0.4 s. A rare card flames as it turns, and a common one sprinkles
// at the quarter turn, or turns without, when it has no sprinkle.
TEST_F(TwoFacedCardTest, EachRarityRevealsInItsOwnSequence) {
  struct Case {
    SpellId Spell;
    const char* Sound;
    double Seconds;
    bool FlamesAtOnce;
    bool Sprinkles;
    bool HasSprinkle = true;
  };
  for (const Case& c : {Case{SpellId::BatsEpic, "Deck_DragonFlip", 1.3, false, false},
                        Case{SpellId::IceRare, "Deck_GorillaFlip", 0.8, true, false},
                        Case{SpellId::ShieldCommon, "Deck_FrogFlip", 0.8, false, true},
                        Case{SpellId::ShieldCommon, "Deck_FrogFlip", 0.8, false, false, false}}) {
    SCOPED_TRACE(c.Sound);
    TwoFacedCard& card = Deal(c.Spell);
    if (!c.HasSprinkle) {
      card._sprinkleEffect->Destroy();
      card._sprinkleEffect = {};
    }
    Audio::ClearHistory();
    card.MakeCardGlow();
    card.RevealCard();
    EXPECT_FALSE(card._selectGlow->Host().IsActiveSelf());
    EXPECT_TRUE(Heard(c.Sound));
    EXPECT_EQ(card._magicFlameEffect->IsActiveSelf(), c.FlamesAtOnce);
    EXPECT_EQ(card._dragonBlastEffect->IsActiveSelf(), c.Spell == SpellId::BatsEpic);
    if (c.Spell == SpellId::BatsEpic) {
      RunSeconds(0.3);
      EXPECT_TRUE(card._magicFlameEffect->IsActiveSelf());
      EXPECT_EQ(card.Turn(), 180);
    }
    const double seconds = SecondsToReveal() + (c.Spell == SpellId::BatsEpic ? 0.3 : 0);
    EXPECT_NEAR(seconds, c.Seconds, 0.06);
    if (c.HasSprinkle) EXPECT_EQ(card._sprinkleEffect->IsActiveSelf(), c.Sprinkles);
    EXPECT_EQ(_seen.find("Epic(") != std::string::npos, c.Spell == SpellId::BatsEpic);
    card.Host().Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace zubo
