// A spell card on screen, and the dragging of one into a slot before an online race.
#pragma once

#include <array>

#include "engine/ui/build.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"
#include "spells/spell_card_info.h"

namespace engine::ui {
class Box;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class ChooseSpellsManager;

// Shows one kind of card: its picture, title, rarity, count and timings.
class SpellCard final : public Component, public ui::ClickHandler {
 public:
  static constexpr Vec2 Size{250, 350};

  static SpellCard& Build(ui::Parent parent);

  const SpellCardInfo& Info() const { return _info; }
  // An empty info only clears the picture: there is no spell to read the rest from.
  void SetInfo(const SpellCardInfo& info);
  void SetAccentColor(Color color);
  void ShowInDeckField(bool isShown);

  Event<SpellCard&> Clicked;
  Handle<ui::Label> QuantityText;
  Handle<ui::Label> CooldownText;
  Handle<ui::Label> AffectedPlayersText;
  Handle<ui::Label> TitleText;
  Handle<ui::Label> DescText;
  Handle<ui::Image> IconImage;
  Handle<Object> InDeckCheckContainer;
  std::vector<Handle<Object>> EpicBackground;
  std::vector<Handle<Object>> RareBackground;
  std::vector<Handle<ui::Image>> Borders;
  std::array<Handle<ui::Image>, 3> Stars;
  Handle<Object> QuantityContainer;
  Handle<Object> AffectedPlayersContainer;
  SpellId Id = SpellId::None;
  // A card of the spell choice's fan, never drawn larger than its own size, draws its spell's
  // medallion and its stars from their smaller copies.
  bool IsFanned = false;

 private:
  void OnClick(const ui::PointerEvent& event) override;

  SpellCardInfo _info;
};

// Picks a card of the deck up, lets it follow the finger and sends it back to its place.
class SpellCardInputControl final : public Component,
                                    public ui::PressHandler,
                                    public ui::DragHandler {
 public:
  // Between two pick-ups of any cards.
  static constexpr float PickUpInterval = 0.3f;

  // Puts the card back unless a slot under it is taking it.
  void OnReleaseCard();
  void ReturnToDeck();

  Handle<zubo::ChooseSpellsManager> ChooseSpellsManager;
  bool CanDrag = false;
  bool Selected = false;
  bool Snapped = false;
  bool ToBeRemoved = false;
  float ScaleMultiplier = 1.25f;
  Handle<zubo::SpellCard> SpellCard;

 private:
  void OnCreate() override;
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void PickUp(const ui::PointerEvent& event);
  void FollowPointer(const ui::PointerEvent& event);
  bool HasFanPlace() const;

  static inline DateTime _lastPickUpTime;
  static inline const StaticReset _reset{_lastPickUpTime};
  const QenLog _log{"SpellCardInputControl", DebugLevels::Info};
};

// One of the two places that a card is dropped on. It takes the card's spell, or swaps with it.
class SpellCardSlot final : public Component, public ui::HoverHandler, public ui::DropHandler {
 public:
  using Callback = std::function<void(const SpellCardInfo&)>;

  static SpellCardSlot& Build(ui::Parent parent, std::string_view name);

  void OnSlotOccupied(const SpellCardInfo& info);
  void SnapCard(SpellCardInputControl& card);

  // The slot's own parameters are given to these, and the manager answers through the callback.
  Event<SpellCardSlot&, SpellCardInputControl&, Callback> SelectSpell;
  Event<SpellCardSlot&, SpellCardInputControl&, Callback> ReplaceSpell;

  SpellCardInfo SelectedSpellInfo;
  Handle<zubo::ChooseSpellsManager> ChooseSpellsManager;
  // Ignores the pointer.
  bool WaitDeck = false;
  Handle<Object> Container;

 private:
  friend class SpellCardSlotBuilder;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerEnter(const ui::PointerEvent& event) override;
  void OnPointerExit(const ui::PointerEvent& event) override;
  void OnDrop(const ui::PointerEvent& event) override;
  // The card being dragged over the slot, if the slot listens now.
  SpellCardInputControl* HeldCard() const;

  Handle<ui::Image> _backgroundImage;
  Handle<ui::Image> _iconImage;
  Handle<Object> _textContainer;
  Color _initalColor{1, 1, 1, 1};
  // The snap's turn, which a quick exit must not let finish over the straightened card.
  Tween _snapTurn;
};

}  // namespace zubo
