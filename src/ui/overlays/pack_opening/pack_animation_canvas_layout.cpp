/*
 * Builds the canvas of the pack opening in its resting state: shade transparent, rays, cards and
 * button off, and finally the canvas itself off. The manager then switches the parts on in turn as
 * the deck, the cards and the button are needed.
 */
#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/ui.h"
#include "foundation/motion/levitate.h"
#include "ui/kit/kit.h"
#include "ui/menus/items/two_faced_card.h"
#include "ui/overlays/pack_opening/pack_animation_canvas_manager.h"
#include "ui/overlays/pack_opening/two_faced_cards_manager.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Over the popups and the currency bar, under the purchase result.
constexpr int CanvasOrderOfOpening = CanvasOrder::Crossfade + 40;
// As many as the largest pack holds.
constexpr size_t CardSlots = 16;
constexpr float DeckScale = 1.3f;
constexpr float BobAmount = 8;

}  // namespace

PackAnimationCanvasManager& PackAnimationCanvasManager::Build(Object& scene) {
  Object& canvas = AddOverlayCanvas(scene, "PackAnimationCanvas", CanvasOrderOfOpening).Host();
  auto& manager = canvas.Add<PackAnimationCanvasManager>();

  // Starts transparent; the manager fades it in whenever the canvas is enabled. The blocker on it
  // works whatever the alpha.
  ui::Image& shade = ui::AddFill(canvas, "Darkener", Color::Black().WithAlpha(0));
  shade.Bounds().Stretch();
  shade.Host().Add<ui::Blocker>();
  manager._darkener = shade;

  ui::Image& rays = AddRays(canvas, 1500, Palette::Cream.WithAlpha(0.35f));
  rays.Bounds().Pin(Anchor::Center, {0, 40});
  manager._particleEffect = rays.Host();
  rays.Host().SetActive(false);

  auto& deck = ui::Add<ui::SkeletonGraphic>(canvas, "Deck", "card_deck");
  deck.Host().SetLocalScale(DeckScale);
  manager._deckSkeleton = deck;

  ui::Box& row = ui::AddBox(canvas, "Cards").Pin(Anchor::Center, {0, 50}, {10, 10});
  auto& cards = row.Host().Add<TwoFacedCardsManager>();
  for (size_t i = 0; i < CardSlots; ++i) {
    TwoFacedCard& card = TwoFacedCard::Build(row.Host(), fmt::format("Card{}", i + 1));
    // All the slots lie on top of each other in the centre, which is where the cards fly out from
    // and where a reset puts them back.
    ui::BoxOf(card.Host()).Pin(Anchor::Center);
    card.Host().SetLocalScale(TwoFacedCardsManager::CardScale);
    // Off until the card has landed, as the bobbing would disturb the flight.
    card.Host().Add<Levitate>(BobAmount, 0.9f, true).SetEnabled(false);
    cards._twoFacedCards.emplace_back(card);
  }
  // Enabling the row is what deals the cards out, so it stays off until the deck has opened.
  row.Host().SetActive(false);
  manager._twoFacedCards = cards;

  PushButton& ok = AddButton(canvas, "OkButton", "GeneralInformations/Okay", Hue::Green);
  ok.Bounds().Place(Anchor::Bottom, {0, 110});
  // The button is tied to the manager here, but stays hidden until the last card in play is
  // revealed.
  ok.Clicked.Subscribe(&manager, &PackAnimationCanvasManager::OnOkButtonClicked);
  ok.Host().SetActive(false);
  manager._okButton = ok;

  // `ShowDeckAnimation` switches it on.
  canvas.SetActive(false);
  return manager;
}

}  // namespace zubo
