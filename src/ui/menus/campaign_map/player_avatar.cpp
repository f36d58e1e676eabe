/*
 * Moves the token between stones by making it a child of the tile it stands on, so that stone and
 * token positions share one space. Initialize places it at once, while Jump runs one sideways
 * tween beside a rise and a fall, and marks the tile and raises JumpFinished only on landing.
 * Freeze stops all of that and returns the token to its resting place.
 */
#include "ui/menus/campaign_map/player_avatar.h"

#include "server_client/client.h"
#include "ui/menus/avatar_view.h"
#include "ui/menus/campaign_map/episode_map_item.h"
#include "ui/menus/campaign_map/stage_item.h"

namespace zubo {
namespace {

constexpr float TokenScale = 1.3f;
// Above the stone's centre.
constexpr float StandingHeight = 60;
constexpr float JumpHeight = 100;
constexpr float JumpSeconds = 1;

}  // namespace

void PlayerAvatar::MoveOnto(const EpisodeMapItem& tile) {
  Host().SetParent(tile.StageItemContainer.Get(), Keep::World);
  Host().SetLocalScale(TokenScale);
  Host().SetActive(true);
}

void PlayerAvatar::Initialize(EpisodeMapItem& tile, const StageItem& stone) {
  MoveOnto(tile);
  Host().SetLocalPosition(stone.Host().LocalPosition() + Vec2(0, StandingHeight));
  tile.IsAvatarHere = true;
}

void PlayerAvatar::Jump(EpisodeMapItem& tile, const StageItem& stone) {
  // Reparenting comes first, because the local position read for the peak must be measured in the
  // new tile's container.
  MoveOnto(tile);
  const Vec2 destination = stone.Host().LocalPosition();
  // From y 160 to a stone at y 300 the peak is 400, and the token then falls to 360, its standing
  // height.
  const float peak = std::max(Host().LocalPosition().y, destination.y) + JumpHeight;
  const auto land = [this, &tile] {
    tile.IsAvatarHere = true;
    JumpFinished.Raise(tile.EpisodeType);
  };
  Tween::MoveLocalX(this, destination.x, JumpSeconds).OnStart([] { JumpStarted.Raise(); });
  Tween::MoveLocalY(this, peak, JumpSeconds / 2)
      .Ease(Ease::OutCirc)
      .OnComplete(this, [this, destination, land] {
        Tween::MoveLocalY(this, destination.y + StandingHeight, JumpSeconds / 2)
            .Ease(Ease::InCirc)
            .OnComplete(this, land);
      });
}

// Hidden too, since it no longer moves with the map.
void PlayerAvatar::Freeze() {
  if (!_restingPlace) return;
  Tween::CancelAll(this);
  Host().SetActive(false);
  Host().SetParent(_restingPlace.Get(), Keep::World);
}

void PlayerAvatar::RefreshView() { _avatar->Show(Client::PlayerProfile); }

}  // namespace zubo
