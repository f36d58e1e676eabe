/*
 * Deals spells onto a fixed set of card slots, moves the cards to a centred grid and counts them
 * as they are revealed. `AssignCards` comes first and fixes the number in play and the targets;
 * enabling the row then resets the count and starts the flight. Disabling undoes the subscriptions
 * and puts the cards back in the middle for the next pack.
 */
#include "ui/overlays/pack_opening/two_faced_cards_manager.h"

#include "app_services/assets_container.h"
#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "foundation/motion/levitate.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "ui/menus/items/two_faced_card.h"

namespace zubo {
namespace {

constexpr Vec2 Spacing{18, 26};
constexpr float HiddenY = -1000;
constexpr float HiddenScale = 0.1f;
constexpr float HideGap = 0.1f;

}  // namespace

Color TwoFacedCardsManager::GradientOf(Rarity rarity) {
  return AssetsContainer::GetRarityColor(rarity);
}

// Lays the cards out in rows centred on the origin, the first row on top. Ten cards make (10 + 7)
// / 8 = 2 rows: eight cards from -3.5 to 3.5 cells across, half a cell above the centre, then two
// at -0.5 and 0.5, half a cell below it.
std::vector<Vec2> TwoFacedCardsManager::TargetPositions(size_t count) {
  const Vec2 cell = SpellCard::Size * CardScale + Spacing;
  const size_t rows = (count + CardsPerRow - 1) / CardsPerRow;
  std::vector<Vec2> positions;
  for (size_t i = 0; i < count; ++i) {
    const size_t row = i / CardsPerRow;
    // Full rows hold `CardsPerRow`; the last takes what is left, for ten cards 10 - 8 = 2, and is
    // centred by that number.
    const size_t inRow = row + 1 < rows ? CardsPerRow : count - row * CardsPerRow;
    const float x =
        (static_cast<float>(i % CardsPerRow) - (static_cast<float>(inRow) - 1) / 2) * cell.x;
    const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * cell.y;
    positions.push_back({x, y});
  }
  return positions;
}

void TwoFacedCardsManager::AssignCards(const std::vector<SpellId>& spells) {
  std::vector<SpellId> remaining = spells;
  std::vector<SpellId> shuffled;
  while (!remaining.empty()) {
    // Draws one of the spells left and takes it out, so duplicates in the pack each keep their own
    // card. The upper bound must be exclusive, since the result is used directly as an index.
    const int index = Random::Shared().Range(0, static_cast<int>(remaining.size()));
    shuffled.push_back(remaining[static_cast<size_t>(index)]);
    remaining.erase(remaining.begin() + index);
  }
  if (shuffled.size() > _twoFacedCards.size()) {
    _log.Error(fmt::format("{} spells for {} cards", shuffled.size(), _twoFacedCards.size()));
  }
  // With 18 spells and 16 slots, 16 are dealt, picked by chance because the cut comes after the
  // shuffle.
  _cardsInPlay = std::min(shuffled.size(), _twoFacedCards.size());
  _targetPositions = TargetPositions(_cardsInPlay);
  for (size_t i = 0; i < _twoFacedCards.size(); ++i) {
    TwoFacedCard& card = *_twoFacedCards[i];
    // Slots beyond the spells are switched off and get no subscriptions, so they cannot add to the
    // count.
    card.Host().SetActive(i < _cardsInPlay);
    if (i >= _cardsInPlay) continue;
    card.AssignCardSpell(shuffled[i]);
    card.Clicked.Subscribe(this, &TwoFacedCardsManager::OnCardClickComplete);
    card.Mouse1ButtonDowned.Subscribe(this, &TwoFacedCardsManager::OnMouseButtonDown);
    card.Mouse1ButtonUpped.Subscribe(this, &TwoFacedCardsManager::OnMouseButtonUp);
    card.MouseEntered.Subscribe(this, &TwoFacedCardsManager::OnMouseEntered);
    card.MouseExited.Subscribe(this, &TwoFacedCardsManager::OnMouseExited);
  }
}

void TwoFacedCardsManager::OnEnable() {
  _turnedCount = 0;
  MoveCards();
}

void TwoFacedCardsManager::MoveCards() {
  for (size_t k = 0; k < _targetPositions.size() && k < _twoFacedCards.size(); ++k) {
    Object& container = _twoFacedCards[k]->Host();
    const Vec2 target = _targetPositions[k];
    // The sideways move takes the full 0.6 s and the upward one three quarters of it, 0.45 s. The
    // bobbing therefore waits for the sideways move, the later of the two.
    Tween::MoveLocalX(container, target.x, _cardsMoveTime)
        .Ease(Ease::OutBack)
        .OnComplete(&container, [&container] { container.Find<Levitate>()->SetEnabled(true); });
    Tween::MoveLocalY(container, target.y, 0.75f * _cardsMoveTime).Ease(Ease::OutCirc);
  }
}

void TwoFacedCardsManager::OnDisable() {
  // When the canvas above goes off, the row's own flag would stay on, and the next opening would
  // deal the cards before the deck has played.
  Host().SetActive(false);
  ResetCards();
  for (const auto& card : _twoFacedCards) {
    if (!card) continue;
    UnsubscribePointer(*card);
    card->Revealed.UnsubscribeAll(this);
  }
  _currentlySelected = {};
}

void TwoFacedCardsManager::ResetCards() {
  for (const auto& card : _twoFacedCards) {
    if (!card) continue;
    // Running moves are cancelled before the position is reset, or they would carry the card away
    // again. This also drops the completion that would switch the bobbing on.
    Tween::CancelAll(card->Host());
    card->Host().Find<Levitate>()->SetEnabled(false);
    ui::BoxOf(card->Host()).SetAnchoredPosition({0, 0});
    card->Host().SetLocalScale({CardScale, CardScale});
  }
}

float TwoFacedCardsManager::HideCards(float animationTime) {
  for (size_t i = 0; i < _cardsInPlay; ++i) {
    Object& card = _twoFacedCards[i]->Host();
    // The bobbing stops first, so that it does not work against the move off the screen.
    card.Find<Levitate>()->SetEnabled(false);
    Tween::MoveLocal(card, {0, HiddenY}, animationTime).Ease(Ease::InBack);
    Tween::Scale(card, HiddenScale, animationTime);
  }
  // The gap lets the tweens finish before the caller goes on: 0.25 s becomes 0.35 s.
  return animationTime + HideGap;
}

// Leaves `Revealed` alone, because a clicked card still has to report that it has turned. That
// subscription ends in `OnDisable`.
void TwoFacedCardsManager::UnsubscribePointer(TwoFacedCard& card) {
  card.Clicked.UnsubscribeAll(this);
  card.Mouse1ButtonDowned.UnsubscribeAll(this);
  card.Mouse1ButtonUpped.UnsubscribeAll(this);
  card.MouseEntered.UnsubscribeAll(this);
  card.MouseExited.UnsubscribeAll(this);
}

void TwoFacedCardsManager::OnMouseButtonDown(TwoFacedCard& card) {
  card.MakeCardGlow();
  _currentlySelected = Handle(card);
}

void TwoFacedCardsManager::OnMouseButtonUp(TwoFacedCard& card) {
  // Releasing another card than the one pressed leaves the selection as it is.
  if (_currentlySelected.Get() == &card) _currentlySelected = {};
}

// The glow follows the pressed card alone: it goes out when the pointer leaves and returns if the
// pointer comes back before the button is released.
void TwoFacedCardsManager::OnMouseEntered(TwoFacedCard& card) {
  if (_currentlySelected.Get() == &card) card.MakeCardGlow();
}

void TwoFacedCardsManager::OnMouseExited(TwoFacedCard& card) {
  if (_currentlySelected.Get() == &card) card.UnGlowCard();
}

// A card turns once: it stops listening to the pointer first.
void TwoFacedCardsManager::OnCardClickComplete(TwoFacedCard& card) {
  UnsubscribePointer(card);
  card.Revealed.Subscribe(this, &TwoFacedCardsManager::OnCardRevealed);
  card.RevealCard();
}

// The count is bound by the cards in play, so that a pack with fewer spells than slots ends too.
void TwoFacedCardsManager::OnCardRevealed() {
  ++_turnedCount;
  if (static_cast<size_t>(_turnedCount) == _cardsInPlay) AllCardsTurned.Raise();
  _log.Debug(fmt::format("Cards revealed: {}", _turnedCount));
}

}  // namespace zubo
