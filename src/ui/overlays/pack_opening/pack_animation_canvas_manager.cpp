/*
 * Runs the pack opening as a chain of steps, each started by the end of the one before: deck
 * animation, cards, OK button, cards away, fade-out, request to close. `PrepareCards` has to come
 * before the deck ends, because enabling the card row deals out whatever was assigned by then.
 */
#include "ui/overlays/pack_opening/pack_animation_canvas_manager.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "ui/menus/items/two_faced_card.h"
#include "ui/overlays/pack_opening/two_faced_cards_manager.h"

namespace zubo {

void PackAnimationCanvasManager::OnCreate() {
  TwoFacedCard::EpicCardSelected.Subscribe(this, &PackAnimationCanvasManager::OnShakeRequested);
  _twoFacedCards->AllCardsTurned.Subscribe(this, &PackAnimationCanvasManager::OnAllCardsTurned);
}

void PackAnimationCanvasManager::PrepareCards(const std::vector<SpellId>& spells) {
  _twoFacedCards->AssignCards(spells);
}

// Switching the canvas off and on again runs `OnDisable` and `OnEnable` even if it was already
// showing, so each opening starts from the same state. The track is set after that, when the
// listener for its end is in place.
void PackAnimationCanvasManager::ShowDeckAnimation(CardPackId pack) {
  Host().SetActive(false);
  _deckSkeleton->Skeleton().SetSkin(NameOf(pack));
  _deckSkeleton->Skeleton().ResetToSetup();
  Host().SetActive(true);
  // The deck opens once for each showing; its end lets the cards out.
  _deckSkeleton->Tracks().Set(0, DeckSection, false);
  Audio::Play("Deck_SpellPackOpening" + NameOf(pack));
}

void PackAnimationCanvasManager::OnEnable() {
  // Renewing the tracker drops an earlier subscription, so that the end of the deck is not handled
  // twice.
  _whileDeckPlays.Renew();
  _deckSkeleton->Tracks().Completed.Subscribe(
      &_whileDeckPlays, [this](const auto& entry) { OnDeckAnimationComplete(entry.Name); });
  _deckSkeleton->Host().SetActive(true);
  _darkener->SetTint(_darkener->Tint().WithAlpha(0));
  Tween::Alpha(*_darkener, DarkenerAlpha, FadeSeconds);
}

void PackAnimationCanvasManager::OnDisable() {
  _whileDeckPlays.Renew();
  // The parts are checked because disabling can also happen while the scene is being taken down.
  if (_particleEffect) _particleEffect->SetActive(false);
  if (_okButton) _okButton->Host().SetActive(false);
}

// The opening has no shake of its own.
void PackAnimationCanvasManager::OnShakeRequested(float /*magnitude*/, float /*speed*/,
                                                  float /*duration*/) {}

void PackAnimationCanvasManager::OnDeckAnimationComplete(const std::string& animation) {
  // Other animations of the deck may end too; just the opening section lets the cards out.
  if (animation != DeckSection) return;
  _whileDeckPlays.Renew();
  _deckSkeleton->Host().SetActive(false);
  // Enabling the row runs its `OnEnable`, which sends the cards to their places.
  _twoFacedCards->Host().SetActive(true);
  _particleEffect->SetActive(true);
}

void PackAnimationCanvasManager::OnAllCardsTurned() { _okButton->Host().SetActive(true); }

void PackAnimationCanvasManager::OnOkButtonClicked() {
  _okButton->Host().SetActive(false);
  _particleEffect->SetActive(false);
  // With 0.25 s for the flight and the 0.1 s gap that `HideCards` adds, the fade begins after 0.35
  // s.
  const float gone = _twoFacedCards->HideCards(HideSeconds);
  CoroutineController::DoAfterGivenTime(gone, this, [this] { FadeOut(); });
}

void PackAnimationCanvasManager::FadeOut() {
  Tween::Alpha(*_darkener, 0, FadeSeconds).OnComplete(this, [this] {
    CanvasCloseRequested.Raise();
    // Whoever opened it closes it; should it have gone meanwhile, the canvas does not stay.
    if (Host().IsActiveSelf()) Host().SetActive(false);
  });
}

}  // namespace zubo
