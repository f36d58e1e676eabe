// A player's picture in a round frame. A stand-in shows until the picture has arrived.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "models/account/player_profile.h"

namespace engine::ui {
class Image;
}

namespace zubo {

class AvatarView : public Component {
 public:
  // Place it through `ui::BoxOf`.
  static AvatarView& Build(Object& parent, std::string_view name, float size);

  void Show(const PlayerProfile& profile);

  // The player's own picture, or a friend's while the social network is logged in as the
  // account's linked user, comes from that network and takes the rounded frames.
  static bool ShowsSocialPicture(const PlayerProfile& profile);

  // The disc under the picture: one of the container's avatar masks.
  Handle<ui::Image> Background;

 private:
  void OnAttach() override;
  // A screen that has closed is kept to be shown again: its players' pictures go until then, and
  // are read from disk again as it shows. One given a player while hidden reads it only then.
  void OnEnable() override;
  void OnDisable() override;
  void ShowPicture();

  Handle<ui::Image> _picture;
  Handle<ui::Image> _frame;
  std::optional<PlayerProfile> _profile;
};

}  // namespace zubo
