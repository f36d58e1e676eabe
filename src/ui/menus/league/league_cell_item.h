// One league's card on the league selection panel, and the list cells that carry the cards.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/list_cell.h"
#include "foundation/prelude.h"
#include "models/enums/league_enums.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
class PointerEventTracker;
struct League;
struct Reward;

class LeagueScrollerCellBase : public ui::ListCell {
 public:
  // Null for the padding ahead of the first league.
  virtual void SetData(const League* /*league*/) {}
};

// The empty cell ahead of the first league, so that the first card can be centred.
class LeagueScrollerPadding : public LeagueScrollerCellBase {
 public:
  static ui::CellTemplate<LeagueScrollerPadding> Template(float size);
};

class LeagueCellItem : public Component {
 public:
  // Builds an empty card, hidden until it is given a league.
  static LeagueCellItem& Build(Object& parent);

  static inline Event<LeagueCellItem&> InfoClicked;
  static inline Event<LeagueId> EnterClicked;

  LeagueId LeagueType{};

  void SetHolder(const League* league);
  // The three tones of the league's colour: as it is, and at 0.8 and at 0.45 of its brightness.
  void SetColorPattern(Color color);

  kit::PushButton& InfoButton() const { return *_infoButton; }
  kit::PushButton& TicketButton() const { return *_ticketButton; }
  Object& InfoButtonTransform() const;
  Object& ToolTipContainer() const { return *_toolTipContainer; }

 private:
  void OnEnable() override;

  void OnEnterClicked();
  void OnInfoPressed();
  void OnTicketClicked();
  void OnRewardClaimed(const Reward& reward);
  void OnClicked();
  void OnMouseUpped();
  void ScaleTo(Vec2 scale);

  void SetAvailability(bool isAvailable);
  void SetTicketButton(bool isActive);
  void SetTone(Color color);
  void ShowLockReason(std::string_view parameter, int value, std::string_view term);

  Color _mostBrightColor{1, 1, 1, 1};
  Color _someBrightColor{1, 1, 1, 1};
  Color _leastBrightColor{1, 1, 1, 1};
  Tween _currentTween;
  Vec2 _scaledScale{0.95f, 0.95f};
  const QenLog _log{"LeagueCellItem", DebugLevels::Debug};

  Handle<Object> _toolTipContainer;
  std::vector<Handle<ui::Graphic>> _colorizedParts;
  std::vector<Handle<ui::Graphic>> _notAffectedColorizedParts;
  Handle<Object> _container;
  Handle<ui::Label> _leagueName;
  Handle<ui::Label> _entryFee;
  Handle<ui::Label> _players;
  Handle<ui::Label> _firstPlaceReward;
  Handle<ui::Label> _scoreReward;
  Handle<ui::Label> _ticketCountText;
  Handle<ui::Label> _infoText;
  Handle<ui::Image> _leagueHead;
  Handle<ui::Image> _entryFeeCurrencyImage;
  Handle<ui::Image> _firstPlaceRewardImage;
  Handle<ui::Image> _ticketButtonBackgroundImage;
  Handle<ui::Image> _ticketButtonTicketImage;
  Handle<ui::Image> _glowImage;
  Handle<kit::PushButton> _enterButton;
  Handle<kit::PushButton> _infoButton;
  Handle<kit::PushButton> _ticketButton;
  Handle<Object> _contentField;
  Handle<Object> _notAvailableField;
  Handle<PointerEventTracker> _pointerEventTracker;
};

class LeagueColumnView : public LeagueScrollerCellBase {
 public:
  static ui::CellTemplate<LeagueColumnView> Template(float size);

  void SetData(const League* league) override;

  Handle<LeagueCellItem> LeagueCellItemCell;
};

}  // namespace zubo
