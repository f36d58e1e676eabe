// Shows one player's character outside a race, dressed and named, and plays one-shot animations
// on it, after which it stands again.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/lobby/lobby_summary.h"

namespace engine::ui {
class Box;
class Label;
class SkeletonGraphic;
}  // namespace engine::ui

namespace zubo {

class PlayerHolderManager : public Component {
 public:
  using Outfit = OrderedMap<EquipmentSlot, EquipmentSetId>;

  // The undressed character.
  static const Outfit& NakedZubo();

  virtual void LoadPlayer(const PlayerProfile& playerInfo);
  virtual void CleanPlayerViewInfo();
  void ViewItems(const Outfit& equippedItems);
  void ShowNameText();
  void HideNameText();
  // -1 for a holder that shows no member.
  int64_t GetUserId() const;
  ui::Box& HolderRectTransform() const;

  // Whether the character does something other than stand.
  bool IsPlayingAnimation() const;
  bool IsPlayingThatAnimation(std::string_view animName) const;
  // Without `forcePlay`, only a standing character plays it, and then stands as before; with it,
  // the character then plays `defaultAnimName`.
  void PlayAnimationOnceNow(std::string_view animationName, bool forcePlay,
                            std::string_view defaultAnimName = "Stand");
  void PlayAnimationOnceNow(EmotionType emotion, bool forcePlay,
                            std::string_view defaultAnimName = "Stand");
  void CancelCurrentAnimation();
  void AddAnimationInQueueToPlay(std::string_view animationName, bool loops, float playingDelay);

  Handle<ui::Label> PlayerNickNameText;
  Handle<ui::SkeletonGraphic> PlayerSkeletonAnimation;
  std::optional<LobbyPeerSummary> HolderInfo;
};

}  // namespace zubo
