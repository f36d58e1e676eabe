// A friend's token on the map. It points at the friend's highest stage, and tells their name.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class AvatarView;
struct PlayerProfile;
struct PoolTemplate;

class FriendAvatar final : public Component {
 public:
  static const PoolTemplate& Template();

  void SetData(const PlayerProfile& profile, Color color, float zRotation);

 private:
  static void Build(Object& object);

  void OnFriendAvatarPressed();
  void CloseName();
  Routine CloseAfterWait();

  Handle<AvatarView> _avatar;
  Handle<ui::Image> _arrowImage;
  Handle<ui::Label> _friendName;
  Handle<Object> _friendNamePanel;
  bool _isNameShown = false;
};

}  // namespace zubo
