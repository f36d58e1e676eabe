#include "app_services/social/facebook_controller.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/ui/image.h"
#include "progression/avatar_controller.h"
#include "progression/equipment_controller.h"
#include "stand_ins/social/social_script.h"
#include "stand_ins/stand_in_recorder.h"
#include "support/cached_account.h"
#include "support/equipment_named.h"
#include "support/event_trace.h"
#include "support/main_scene_test.h"
#include "ui/menus/avatar_view.h"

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
  // One racer wears the helmets in turn, so each must also undo the last: the Astronaut helmet has
  // to bring back the hair that the Aztec one hid.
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
  // The steps build on each other: each changes one condition and keeps those set before it.
  Client::GameConfig.Equipments.At(Hat).IsAvailable = false;
  EXPECT_EQ(status(Hat), Unavailable);
  // None stands for a bare head: equipped while no helmet is worn, and merely bought once one is.
  EXPECT_EQ(status(EquipmentId::None), Equipped);
  Client::GameConfig.Equipments.At(Hat).IsAvailable = true;
  EXPECT_EQ(status(Hat), NotBought);
  CachedAccount().Equipments.push_back(Hat);
  EXPECT_EQ(status(Hat), Bought);
  // The profile stores the set worn in a slot, not the item, so the Aztec set makes AztecHelmet
  // the equipped one.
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
    // The first call starts a fetch and has nothing to return yet; the second comes before the
    // picture does and must not start another, hence the single Saved(77).
    EXPECT_FALSE(avatars.LoadAvatar(stranger));
    EXPECT_FALSE(avatars.LoadAvatar(stranger));
    RunSeconds(2);
    EXPECT_EQ(trace.Take(), "Saved(77)");
    EXPECT_EQ(avatars.LoadAvatar(stranger).Size(), Vec2(128, 128));
    // After this the next round must fetch and save the picture anew, so no copy of it may be left
    // to be found.
    avatars.ClearAvatars();
  }
}

// Screens are kept when they close, to be shown again: the lobby's racers and the result's rows
// held their players' pictures through every race that followed.
TEST_F(AvatarTest, AViewOnAClosedScreenHoldsNoPicture) {
  Launch();
  RunSeconds(2);
  const PlayerProfile first{.UserId = 77};
  const PlayerProfile second{.UserId = 78};
  // Cached first, so that Show() has the pictures at hand and the test need not wait for them.
  for (const PlayerProfile& profile : {first, second})
    Scene().AvatarController->CacheAvatar(profile);
  RunSeconds(2);
  Object& screen = Object::Create("Screen");
  AvatarView& view = AvatarView::Build(screen, "Avatar", 100);
  const ui::Image& picture = screen.FindChild("Avatar/Disc/Picture")->Get<ui::Image>();
  const auto holdsPicture = [&picture] {
    return picture.GetSprite().Page()->Source() == Texture::Kind::Picture;
  };
  view.Show(first);
  ASSERT_TRUE(holdsPicture());
  // A weak pointer, because a shared one would itself keep the texture alive and expired() could
  // not become true.
  const std::weak_ptr<Texture> shown = picture.GetSprite().Page();

  screen.SetActive(false);
  EXPECT_TRUE(shown.expired());
  EXPECT_FALSE(holdsPicture());
  // As a list fills its rows before its screen shows.
  view.Show(second);
  EXPECT_FALSE(holdsPicture());
  // Show() is not called again, so the view must have remembered the profile while inactive and
  // take the picture now.
  screen.SetActive(true);
  EXPECT_TRUE(holdsPicture());
}

// A run that starts logged in to the network asks for the pictures wanted before the network was
// ready once it is, in the smaller size; later ones come in the larger.
TEST_F(AvatarTest, SocialPicturesThatWaitedForTheNetworkComeSmaller) {
  Launch();
  SocialScript::Change({.NextLogin = SocialScript::Answer::Pick, .User = "Mila"});
  Scene().FacebookController->Login();
  RunSeconds(4);
  ASSERT_EQ(Client::PlayerProfile.PlatformUserId, "SN100201");

  RestartClient();
  // Launched in steps, to ask for a picture before the network is initialized; the assertion on
  // IsInitialized() guards that order.
  BeginLaunch();
  ASSERT_TRUE(RunUntilMainScene());
  ASSERT_FALSE(Scene().FacebookController->IsInitialized());
  EventTrace trace;
  trace.Watch("Saved", AvatarController::AvatarSavedToDisk);
  const auto stranger = [](int64_t userId, std::string_view socialId) {
    return PlayerProfile{
        .UserId = userId, .PlatformUserId = std::string(socialId), .UseProfilePic = true};
  };
  // Requests recorded up to here do not count, so the scan below starts after them.
  const size_t before = StandInRecorder("social").Lines().size();
  Scene().AvatarController->CacheAvatar(stranger(501, "SN100203"));
  RunSeconds(3);
  ASSERT_TRUE(Scene().FacebookController->IsLoggedIn());
  Scene().AvatarController->CacheAvatar(stranger(502, "SN100204"));
  RunSeconds(2);

  std::vector<int> sizes;
  const std::vector<std::string> lines = StandInRecorder("social").Lines();
  for (size_t line = before; line < lines.size(); ++line) {
    const size_t at = lines[line].find("/picture?height=");
    // 16 is the length of the text searched for, and stoi stops at the first character after the
    // digits.
    if (at != std::string::npos) sizes.push_back(std::stoi(lines[line].substr(at + 16)));
  }
  // Other pictures may be asked for as well, so 60 may stand anywhere in the list, while the last
  // request must be for 128.
  EXPECT_THAT(sizes, testing::Contains(60));
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), 128);
  const std::string saved = trace.Take();
  EXPECT_NE(saved.find("Saved(501)"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Saved(502)"), std::string::npos) << saved;
}

}  // namespace
}  // namespace zubo
