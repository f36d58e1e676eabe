// The row of cards on the card-pack opening: deals the drawn spells onto them in a random order,
// sends them flying out of the deck, lights the one pressed, and counts the revealed ones.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace zubo {

class TwoFacedCard;

class TwoFacedCardsManager final : public Component {
 public:
  static constexpr int CardsPerRow = 8;
  static constexpr float CardScale = 0.56f;

  // The colour of the effects of a card of that rarity.
  static Color GradientOf(Rarity rarity);
  // Where each of `count` cards lands, in rows of at most `CardsPerRow`, about the row's centre.
  static std::vector<Vec2> TargetPositions(size_t count);

  Event<> AllCardsTurned;

  // Only as many cards as there are spells take part; spells beyond the slots are left out.
  void AssignCards(const std::vector<SpellId>& spells);
  // Returns the time after which the cards are gone.
  float HideCards(float animationTime);
  void MoveCards();
  void ResetCards();
  size_t CardsInPlay() const { return _cardsInPlay; }
  int TurnedCount() const { return _turnedCount; }

  std::vector<Handle<TwoFacedCard>> _twoFacedCards;
  float _cardsMoveTime = 0.6f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnCardClickComplete(TwoFacedCard& card);
  void OnMouseButtonDown(TwoFacedCard& card);
  void OnMouseButtonUp(TwoFacedCard& card);
  void OnMouseEntered(TwoFacedCard& card);
  void OnMouseExited(TwoFacedCard& card);
  void OnCardRevealed();
  void UnsubscribePointer(TwoFacedCard& card);

  std::vector<Vec2> _targetPositions;
  size_t _cardsInPlay = 0;
  Handle<TwoFacedCard> _currentlySelected;
  int _turnedCount = 0;
  QenLog _log{"TwoFacedCardsManager", DebugLevels::Debug};
};

}  // namespace zubo
