// The store's ticket page: a league and a pack size (5, 15 or 30 tickets) choose the product.
// Leagues that the player's level does not reach are greyed and cannot be chosen.
#pragma once

#include <array>

#include "foundation/prelude.h"
#include "models/enums/league_enums.h"
#include "models/enums/store_enums.h"

namespace engine::ui {
class Button;
class Image;
class Label;
class Toggle;
}  // namespace engine::ui

namespace zubo {

class ComplexBuyButton;
class PackQuantityToggleItem;
class QenToggleGroup;
struct League;

class TicketStorePanelView : public Component {
 public:
  static constexpr std::array<LeagueId, 5> LeagueIds{LeagueId::Amateur, LeagueId::Novice,
                                                     LeagueId::Professional, LeagueId::Legendary,
                                                     LeagueId::Fantastic};
  static constexpr Color LockedTone{0.2f, 0.2f, 0.2f, 1};

  // The ticket product of a league for the pack-size toggle at `index` (0, 1, 2).
  static StoreProductType TicketTypeOf(LeagueId league, int index);
  static bool IsUnlocked(const League& league, uint8_t playerLevel);
  // A league that the player has outgrown gives way to the next one, by one step only.
  static LeagueId Preselected(LeagueId selected, uint8_t playerLevel);

  static inline Event<uint8_t> QuantityChanged;
  // Raised before the page selects a quality (false) or a quantity (true) by itself, so that the
  // sound director leaves that selection silent.
  static inline Event<bool> SelectingByItself;
  static inline Event<LeagueId> QualityChanged;

  static TicketStorePanelView& Build(Object& page);

  void InitializeStoreProducts(LeagueId leagueId);
  void LeagueToggleGroupOnOnChange(ui::Toggle& toggle, int index);
  void PackQuantityToggleGroupOnChange(ui::Toggle& toggle, int index);
  void BuyTicketClicked();

  LeagueId SelectedLeague = LeagueId::Amateur;
  Handle<ui::Image> _leagueSelectionFrame;
  Handle<ui::Label> _ticketText;
  Handle<ui::Image> _ticketImage;
  Handle<ui::Label> _titleText;
  Handle<QenToggleGroup> _packQuantityToggleGroup;
  Handle<QenToggleGroup> _leagueToggleGroup;
  Handle<ComplexBuyButton> _buyButton;
  Handle<ui::Button> _buyButtonComponent;
  Color _defaultImageColor{1, 1, 1, 1};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowLeagueLocks();

  std::vector<Handle<PackQuantityToggleItem>> _toggledProductList;
  Handle<ui::Toggle> _toggledItem;
  Tween _frameMove;
  Tween _frameTint;
};

}  // namespace zubo
