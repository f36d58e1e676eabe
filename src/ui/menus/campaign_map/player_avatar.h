// The player's token on the map, which jumps from stone to stone.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

class AvatarView;
class EpisodeMapItem;
class StageItem;

class PlayerAvatar final : public Component {
 public:
  static inline Event<> JumpStarted;

  // Whenever it is on no tile, the token waits under `parent`.
  static PlayerAvatar& Build(Object& parent);

  // Stands it on a stone at once.
  void Initialize(EpisodeMapItem& tile, const StageItem& stone);
  void Jump(EpisodeMapItem& tile, const StageItem& stone);
  // Takes it off its tile, so that it is not recycled with that.
  void Freeze();
  bool IsDetached() const { return Host().Parent() == _restingPlace.Get(); }
  void RefreshView();

  // With the episode in which it has landed.
  Event<EpisodeType> JumpFinished;

 private:
  void OnEnable() override { RefreshView(); }
  void MoveOnto(const EpisodeMapItem& tile);

  Handle<Object> _restingPlace;
  Handle<AvatarView> _avatar;
};

}  // namespace zubo
