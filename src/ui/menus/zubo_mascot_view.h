// The one mascot of the menus. It follows the active screen, and is hidden where that has no stand.
#pragma once

#include <optional>

#include "foundation/collections/serializable_dictionary.h"
#include "foundation/prelude.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/op_result.h"
#include "ui_framework/content_type.h"

namespace engine {
struct TrackEvent;
}
namespace engine::ui {
class Box;
class SkeletonGraphic;
}  // namespace engine::ui

namespace zubo {

struct CharacterCustomization;
struct Reward;

struct MascotViewProperties {
  Handle<Object> ZuboParent;
  // Of the feet, from the middle of the parent.
  Vec2 ZuboPosition{0, 0};
  // At 1 the mascot is about 470 high, and faces right.
  float ZuboScale = 1;
  bool IsFlipped = false;
  bool IsTimeScaleless = true;
  // Played unseen; when it ends, the mascot is dressed as the player. A screen that dresses the
  // mascot itself leaves this empty.
  std::string ClearAnimation = "Clear";
};

// For a layout: adds the point on which the mascot stands while that screen is active. It is drawn
// at that place among the widgets, so a `ui::Mask` above it cuts it off.
ui::Box& AddMascotStand(Object& parent, ContentType screen, MascotViewProperties properties = {});

class ZuboMascotView : public Component {
 public:
  static inline Handle<ui::SkeletonGraphic> MascotSkeleton;

  // After the screens: it takes its placements from the stands below `scene`.
  static ZuboMascotView& Build(Object& scene);

  void ActiveViewChanged(ContentType type);
  // Gives a screen's placement another parent, and puts the mascot there.
  void ChangeParentTransform(ContentType type, Object& parent);
  void CustomizeCharacter(const CharacterCustomization& customization);
  // Unless forced, it interrupts nothing but standing, and returns to that.
  void PlayAnimationOnceNow(std::string_view animationName, bool forcePlay,
                            std::string_view defaultAnimName);

  // Subscribed to the purchase-result overlay's opening and closing, and to both kinds of
  // purchase that succeeded.
  void OnPurchaseOverlayOpened(bool isSuccess);
  void OnPurchaseOverlayClosed();
  void OnPurchaseSucceeded(const Reward& reward);
  // Dresses the mascot anew in the player's outfit, unless the screen shows another.
  void OnEquipmentEquipped(OpResult result, EquipmentSetId set, EquipmentSlot slot, EquipmentId id);

  SerializableDictionary<ContentType, MascotViewProperties> ZuboProperties;

 private:
  void OnCreate() override;
  void Place(const MascotViewProperties& properties);
  void SetAnimations(const std::string& clearAnimationName);
  void OnAnimationCompleted(const TrackEvent& entry);
  void OnClearAnimationComplete(const std::optional<std::string>& animationName);
  void HandleCampaignVictoryPanelState();
  void DressAsPlayer();

  const QenLog _log{"ZuboMascotView", DebugLevels::Debug};
  Handle<ui::SkeletonGraphic> _mascotSkeleton;
  ContentType _activePanel = ContentType::Unknown;
  ContentType _currentContent = ContentType::Unknown;
  std::string _clearAnimation;
};

}  // namespace zubo
