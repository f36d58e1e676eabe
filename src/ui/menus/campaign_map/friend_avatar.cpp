/*
 * Shows a friend's token, whose name slides out at a press and back at the next one or after a
 * wait. `_isNameShown` turns true only once the slide out has ended, and that end also starts the
 * wait. Tokens are pooled, so `SetData` cancels any slide left from the friend before.
 */
#include "ui/menus/campaign_map/friend_avatar.h"

#include "engine/ui/ui.h"
#include "foundation/pool/qen_object_pool_manager.h"
#include "models/account/player_profile.h"
#include "ui/menus/avatar_view.h"

namespace zubo {
namespace {

// The panel's width in `Build`, negated; the two must change together.
constexpr float HiddenNameX = -160;
constexpr float SlideSeconds = 1;
constexpr float NameSeconds = 3;

}  // namespace

const PoolTemplate& FriendAvatar::Template() {
  static const PoolTemplate recipe{"FriendAvatar", Build};
  return recipe;
}

void FriendAvatar::SetData(const PlayerProfile& profile, Color color, float zRotation) {
  _avatar->Show(profile);
  _arrowImage->SetTint(color);
  _arrowImage->Host().SetLocalRotation(zRotation);
  _friendName->SetText(profile.UserName);
  _friendName->SetTint(color);
  Tween::CancelAll(_friendNamePanel);
  _friendNamePanel->SetLocalPosition({HiddenNameX, 0});
  _isNameShown = false;
}

void FriendAvatar::OnFriendAvatarPressed() {
  // Ends a wait still running, which would otherwise close the name a second time. A press during
  // a slide, in either direction, slides the name out.
  StopAllRoutines();
  if (Tween::IsTweening(_friendNamePanel)) {
    Tween::CancelAll(_friendNamePanel);
    _isNameShown = false;
  }
  if (_isNameShown) return CloseName();
  Tween::MoveLocalX(_friendNamePanel, 0, SlideSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
    _isNameShown = true;
    StartRoutine(CloseAfterWait());
  });
}

void FriendAvatar::CloseName() {
  Tween::MoveLocalX(_friendNamePanel, HiddenNameX, SlideSeconds)
      .Ease(Ease::OutBack)
      .OnComplete(this, [this] { _isNameShown = false; });
}

Routine FriendAvatar::CloseAfterWait() {
  co_await RealSeconds(NameSeconds);
  CloseName();
}

}  // namespace zubo
