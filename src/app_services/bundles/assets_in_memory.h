// The few large pictures that several screens share, and the component that shows one.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/prelude.h"

namespace zubo {

enum class ContainedSprites : uint8_t {
  MainMenuBackground,
  PvpLobbyBackground,
  FriendInvitationPopupBackground,
  LimitedTimeOfferHeadStatue,
};

class AssetsInMemory : public Component {
 public:
  static inline Handle<AssetsInMemory> Instance;

  // From lines of an id and a sprite's name. Other lines are skipped.
  explicit AssetsInMemory(const std::string& table);

  // Empty when there is none.
  Sprite GetSprite(ContainedSprites containedSprite) const;

  SerializableDictionary<ContainedSprites, Sprite> Definitions;

 private:
  void OnCreate() override;

  const QenLog _log{"AssetsInMemory", DebugLevels::Debug};
};

// When enabled, gives the image or sprite renderer on its object a picture, unless it has one.
class ContainedSpriteLoader : public Component {
 public:
  explicit ContainedSpriteLoader(ContainedSprites sprite) : Sprite(sprite) {}

  ContainedSprites Sprite;

 private:
  void OnEnable() override;

  const QenLog _log{"ContainedSpriteLoader", DebugLevels::Debug};
};

}  // namespace zubo
