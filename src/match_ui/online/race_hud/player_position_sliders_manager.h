// The bar of the online race HUD on which every racer is a handle, and the local player's place.
// The progress itself is the match controller's, so that the bots have it without a HUD.
#pragma once

#include <array>

#include "foundation/prelude.h"
#include "models/common/ordered_map.h"

namespace engine::ui {
class Image;
class Label;
class Slider;
}  // namespace engine::ui

namespace zubo {

class PlayerControllerBase;
struct LobbyPeerSummary;

// One racer's handle. Its image's colour is the racer's colour on the HUD.
class PositionHandleViewItem final : public Component {
 public:
  PositionHandleViewItem(Handle<ui::Slider> slider, Handle<ui::Image> handle,
                         Handle<ui::Image> border)
      : _slider(slider), _handleImage(handle), _handleBorder(border) {}

  void AssignPlayer(PlayerControllerBase& player);
  void MakeDot();
  void MakeCross();
  float Value() const;
  Color SliderColor() const;
  // The marks' sprites are the manager's.
  bool ShowsCross() const;

  Handle<PlayerControllerBase> PlayerController;

 private:
  void OnFrame() override;
  void OnDisable() override;

  Handle<ui::Slider> _slider;
  Handle<ui::Image> _handleImage;
  Handle<ui::Image> _handleBorder;
  const QenLog _log{"PositionHandleViewItem", DebugLevels::Debug};
};

class PlayerPositionSlidersManager final : public Component {
 public:
  // By user id; made anew by each assignment.
  static OrderedMap<int64_t, Handle<PositionHandleViewItem>>& PlayerSliders() {
    return _playerSliders;
  }
  // The handle of a racer who has one, with its player.
  static PositionHandleViewItem* FindHandle(int64_t userId);
  // The dot, then the cross.
  static const std::array<std::string, 2>& HandleSpriteSet() { return _handleSpriteSet; }
  // With the local player's new place.
  static inline Event<int> PlayerOrderChanged;

  void AssignSliders();
  int GetPlayerOrder() const;
  void SetHandOrientation(bool leftHanded);
  bool CheckPlayersStarted() const;

  std::vector<Handle<PositionHandleViewItem>> PlayerHandles;
  std::vector<Handle<ui::Image>> ColorizedParts;
  Handle<ui::Label> PlayerOrderNumberText;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine TrackOrder();
  Routine WaitForStart();
  void ShowOrder(int order);
  void OnRacerFinished(int64_t userId);
  void OnPlayerLeft(int64_t userId);
  void OnPlayerJoined(const LobbyPeerSummary& peer);

  static inline OrderedMap<int64_t, Handle<PositionHandleViewItem>> _playerSliders;
  static inline std::array<std::string, 2> _handleSpriteSet;
  static inline const StaticReset _reset{_playerSliders, _handleSpriteSet};

  RoutineHandle _trackRoutine;
  Vec2 _anchorMin{};
  Vec2 _anchorMax{};
  Vec2 _anchoredPosition{};
  int _lastPlayerOrder = -1;
  // Ends early once the player has finished last of all.
  Trackable _finishEvent;
  Trackable _orderText;
  const QenLog _log{"PlayerPositionSlidersManager", DebugLevels::Debug};
};

}  // namespace zubo
