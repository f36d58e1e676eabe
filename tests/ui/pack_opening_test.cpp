/*
 * Plays the opening of a card pack on the real scene: cards come out face down, turn when tapped,
 * and an Ok button ends it. Open prepares and shows a pack, then waits; the tests tap cards and
 * read the canvas and card manager directly. Both belong to the scene and are reused, so state
 * from one showing could reach the next.
 */
#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "menus_fixture.h"
#include "progression/ui_controller.h"
#include "ui/menus/items/two_faced_card.h"
#include "ui/overlays/pack_opening/pack_animation_canvas_manager.h"
#include "ui/overlays/pack_opening/two_faced_cards_manager.h"

namespace zubo {
namespace {

using enum SpellId;

class PackOpeningTest : public MenusTest {
 protected:
  static PackAnimationCanvasManager& Canvas() {
    return *Scene().UiController->PackAnimationCanvasManager;
  }
  static TwoFacedCardsManager& Cards() { return *Canvas()._twoFacedCards; }

  int closeRequests = 0;

  void Open(const std::vector<SpellId>& spells, CardPackId pack = CardPackId::Gorilla) {
    PackAnimationCanvasManager::CanvasCloseRequested.Subscribe(&_counter,
                                                               [this] { ++closeRequests; });
    // The cards have to be prepared before the deck animation brings them out; three seconds later
    // they can be tapped.
    Canvas().PrepareCards(spells);
    Canvas().ShowDeckAnimation(pack);
    RunSeconds(3);
  }

  Trackable _counter;
};

// A pack that brings fewer spells than there are card slots still ends when all of them show.
TEST_F(PackOpeningTest, TheCardsComeOutFaceDownAndOkOnlyAfterTheLastTurn) {
  Open({ShieldCommon, IceCommon, IceRare});
  EXPECT_FLOAT_EQ(Canvas()._darkener->Tint().A, PackAnimationCanvasManager::DarkenerAlpha);
  ASSERT_EQ(Cards().CardsInPlay(), 3U);
  EXPECT_FALSE(Shows("PackAnimationCanvas/Cards/Card4"));
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Cards()._twoFacedCards[i]->IsFaceUp()) << i;

  TapAndWait("PackAnimationCanvas/Cards/Card1");
  TapAndWait("PackAnimationCanvas/Cards/Card1");
  EXPECT_EQ(Cards().TurnedCount(), 1) << "a card turns once";
  TapAndWait("PackAnimationCanvas/Cards/Card2");
  // No full wait here: a quarter turn after the tap the third card is still moving, so all cards
  // are tapped but Ok must stay hidden.
  Tap("PackAnimationCanvas/Cards/Card3");
  RunSeconds(TwoFacedCard::QuarterTurnSeconds);
  EXPECT_FALSE(Shows("PackAnimationCanvas/OkButton")) << "the last card is still turning";
  RunSeconds(1);
  ASSERT_TRUE(Shows("PackAnimationCanvas/OkButton"));
  Screenshot("PackOpeningFaceUp");

  TapAndWait("PackAnimationCanvas/OkButton", 2);
  EXPECT_EQ(closeRequests, 1);
  EXPECT_FALSE(Canvas().Host().IsActiveSelf());
}

TEST_F(PackOpeningTest, ADragOffACardLeavesItFaceDownAndASecondShowingStartsAfresh) {
  Open({ShieldCommon, IceCommon});
  const Vec2 card = ui::Robot::AimAt("PackAnimationCanvas/Cards/Card1");
  _robot.Press(card);
  RunFrames();
  EXPECT_TRUE(Shows("PackAnimationCanvas/Cards/Card1/SelectGlow"));
  // The pointer leaves the card while still pressed, so the release that follows is no tap.
  _robot.Move(card + Vec2(0, 400));
  RunFrames();
  EXPECT_FALSE(Shows("PackAnimationCanvas/Cards/Card1/SelectGlow"));
  _robot.Release();
  RunSeconds(1);
  EXPECT_EQ(Cards().TurnedCount(), 0);

  TapAndWait("PackAnimationCanvas/Cards/Card1", 2);
  EXPECT_TRUE(Cards()._twoFacedCards[0]->IsFaceUp());
  // Hidden without Ok, with one card of two face up, so the next Open has to clear that state
  // itself.
  Canvas().Host().SetActive(false);
  Open({IceEpic, ShieldRare});
  EXPECT_FALSE(Cards()._twoFacedCards[0]->IsFaceUp());
  EXPECT_FALSE(Shows("PackAnimationCanvas/OkButton"));
  EXPECT_EQ(Cards().TurnedCount(), 0);
}

}  // namespace
}  // namespace zubo
