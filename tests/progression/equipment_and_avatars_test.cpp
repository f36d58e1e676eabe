#include "engine/animation/skeleton_animation.h"
#include "progression/avatar_controller.h"
#include "progression/equipment_controller.h"
#include "support/cached_account.h"
#include "support/equipment_named.h"
#include "support/event_trace.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

using EquipmentTest = MainSceneTest;
using AvatarTest = MainSceneTest;

TEST_F(EquipmentTest, AHelmetDecidesWhetherHairAndEarsShow) {
  auto& racer = Object::Create("Racer").Add<SkeletonAnimation>("racer");
  const std::tuple<EquipmentSetId, bool, bool> cases[]{{EquipmentSetId::Aztec, false, false},
                                                       {EquipmentSetId::Astronaut, true, false},
                                                       {EquipmentSetId::Angel, true, true},
                                                       {EquipmentSetId::None, true, true}};
  for (const auto& [set, hasHair, hasEars] : cases) {
    SCOPED_TRACE(NameOf(set));
    EquipmentController::EquipEquipment(racer, EquipmentSlot::Helmet, set);
    EXPECT_NE(racer.Skeleton().ShownAttachment("zuboHair").empty(), hasHair);
    EXPECT_NE(racer.Skeleton().ShownAttachment("zuboEair_1").empty(), hasEars);
    EXPECT_NE(racer.Skeleton().ShownAttachment("zuboEair_2").empty(), hasEars);
  }
}

TEST_F(EquipmentTest, AnItemGoesFromUnavailableToEquipped) {
  using enum EquipmentItemStatus;
  Launch();
  const EquipmentId Hat = EquipmentNamed("AztecHelmet");
  const auto status = [](EquipmentId id) {
    return Scene().EquipmentController->EquipmentStatus(EquipmentSlot::Helmet, id);
  };
  Client::GameConfig.Equipments.At(Hat).IsAvailable = false;
  EXPECT_EQ(status(Hat), Unavailable);
  EXPECT_EQ(status(EquipmentId::None), Equipped);
  Client::GameConfig.Equipments.At(Hat).IsAvailable = true;
  EXPECT_EQ(status(Hat), NotBought);
  CachedAccount().Equipments.push_back(Hat);
  EXPECT_EQ(status(Hat), Bought);
  CachedProfile().CharacterCustomization.ActiveEquipments[EquipmentSlot::Helmet] =
      EquipmentSetId::Aztec;
  EXPECT_EQ(status(Hat), Equipped);
  EXPECT_EQ(status(EquipmentId::None), Bought);
}

TEST_F(AvatarTest, AStrangerIsFetchedOnceUntilThePicturesAreCleared) {
  Launch();
  RunSeconds(2);
  EventTrace trace;
  trace.Watch("Saved", AvatarController::AvatarSavedToDisk);
  AvatarController& avatars = *Scene().AvatarController;
  const PlayerProfile stranger{.UserId = 77};

  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(avatars.LoadAvatar(stranger));
    EXPECT_FALSE(avatars.LoadAvatar(stranger));
    RunSeconds(2);
    EXPECT_EQ(trace.Take(), "Saved(77)");
    EXPECT_EQ(avatars.LoadAvatar(stranger).Size(), Vec2(128, 128));
    avatars.ClearAvatars();
  }
}

}  // namespace
}  // namespace zubo
