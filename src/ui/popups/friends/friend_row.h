// What the rows of the friends popup share: a plate with a player's picture, name and a second
// line, and room on the right for the row's buttons.
#pragma once

#include "engine/ui/list_cell.h"
#include "foundation/prelude.h"
#include "models/account/player_profile.h"

namespace engine::ui {
class Button;
class Image;
class Label;
class StackLayout;
}  // namespace engine::ui

namespace zubo {

class AvatarView;

struct FriendRow {
  static constexpr float Height = 136;

  Handle<ui::Image> Background;
  Handle<AvatarView> Avatar;
  Handle<ui::Label> Name;
  // When the player was last seen, or that they are online.
  Handle<ui::Label> When;
  // The buttons go here.
  Handle<ui::StackLayout> Buttons;
  // Over the picture and the texts, for the player's profile.
  Handle<ui::Button> PlayerButton;

  static FriendRow Build(ui::ListCell& row);

  // Name, picture and ring. A picture from a social network would be shown larger.
  void ShowLook(const PlayerProfile& profile) const;
  // Online in green, else how long ago in grey.
  void ShowWhen(bool isOnline, DateTime lastSeenAt) const;
  // Shows the player's profile in place of the friends popup, which comes back on `tab` after.
  static void ShowProfile(int64_t userId, int32_t tab);
};

}  // namespace zubo
