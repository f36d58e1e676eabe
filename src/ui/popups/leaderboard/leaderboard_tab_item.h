// A tab of the leaderboard popup: one league's logo, and its name while it is the one shown.
// Exactly one tab is on, and every tab takes a dark tone of that league's hue.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/league_enums.h"

namespace engine::ui {
class Graphic;
class Image;
class Label;
class Toggle;
}  // namespace engine::ui

namespace zubo {

class LeaderboardTabItem : public Component {
 public:
  static inline Event<LeaderboardId> ToggleTurnedOn;
  static inline Event<LeaderboardId> LeaderboardChanged;
  // Its saturation and value tone the backgrounds.
  static constexpr Color ColorSV = Color::Bytes(10, 6, 6, 255);

  LeaderboardId GetLeaderboardId() const { return _leaderboardId; }
  void SetLeaderboard(LeagueId league);
  void SetLeaderboard(LeaderboardId id);
  // Only when the toggle already holds `active`.
  void ChangeState(bool active);
  void ForceChangeState(bool active);

  Handle<ui::Image> Background;
  Handle<ui::Label> LeagueName;
  Handle<ui::Image> LeagueImage;
  Handle<ui::Toggle> Toggle;
  std::vector<Handle<ui::Graphic>> ColorizedParts;

 private:
  void OnCreate() override;
  // Its parts are set after it is added.
  void OnStart() override;
  void StateChange(bool active);
  void OnToggleTurnedOn(LeaderboardId id);

  LeaderboardId _leaderboardId{};
};

}  // namespace zubo
