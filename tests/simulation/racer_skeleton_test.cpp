#include <filesystem>

#include "engine/animation/skeleton_animation.h"
#include "engine/storage/assets.h"
#include "foundation/prelude.h"
#include "models/enums/character_state.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/lobby_enums.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

// Whatever the skeleton or the atlases lack is a fault, which fails the test.
class RacerSkeletonTest : public engine::EngineTest {
 protected:
  engine::SkeletonAnimation& _racer =
      Object::Create("Racer").Add<engine::SkeletonAnimation>("racer");
};

TEST_F(RacerSkeletonTest, HasEveryStateAndEmotion) {
  for (const CharacterState state : ValuesOf<CharacterState>()) {
    _racer.Tracks().Set(0, NameOf(state), true);
  }
  for (const EmotionType emotion : ValuesOf<EmotionType>()) {
    if (emotion == EmotionType::None) continue;
    _racer.Tracks().Set(0, NameOf(emotion) + "(Emoji)", false);
    EXPECT_TRUE(engine::Sprite::Exists("racer/emotions/" + NameOf(emotion))) << NameOf(emotion);
  }
}

TEST_F(RacerSkeletonTest, CanWearEveryItem) {
  int worn = 0;
  for (const EquipmentSlot slot : ValuesOf<EquipmentSlot>()) {
    const std::string slotName = NameOf(slot);
    _racer.Skeleton().SetAttachment(slotName, slotName + "/None");
    for (const EquipmentId id : ValuesOf<EquipmentId>()) {
      const std::string item = NameOf(id);
      if (!item.ends_with(slotName)) continue;
      _racer.Skeleton().SetAttachment(slotName, slotName + "/" + item);
      EXPECT_TRUE(engine::Sprite::Exists("equipment_icons/" + item)) << item;
      ++worn;
    }
  }
  EXPECT_EQ(worn, 240);
}

TEST_F(RacerSkeletonTest, HasAPictureForEveryHelmetAndGlasses) {
  const auto choices = [](std::string_view slot) {
    std::vector<EquipmentId> ids = ValuesOf<EquipmentId>();
    std::erase_if(ids,
                  [&](auto id) { return id != EquipmentId::None && !NameOf(id).ends_with(slot); });
    return ids;
  };
  const std::filesystem::path folder = engine::Assets::Folder() / "content_server/avatars";
  for (const EquipmentId helmet : choices("Helmet")) {
    for (const EquipmentId glasses : choices("Glasses")) {
      const std::string file = fmt::format("{}-{}.png", helmet, glasses);
      ASSERT_TRUE(std::filesystem::exists(folder / file)) << file;
    }
  }
}

// A race draws the racers from a quarter-size copy of their page, which only a page whose sides
// four divides gets, and any shape of that page drawn finer makes the driver hold the whole page at
// that level too. What is drawn about a racer at a size of its own must thus be elsewhere.
TEST_F(RacerSkeletonTest, DrawsWhatHasASizeOfItsOwnFromAnotherPage) {
  const engine::TexturePtr racer = engine::Sprite::Named("racer/body/head").Page();
  EXPECT_EQ(racer->Width() % 4, 0);
  EXPECT_EQ(racer->Height() % 4, 0);
  for (const std::string_view apart :
       {"racer/auras/ice", "racer/auras/shock", "racer/mishaps/drop", "racer/mishaps/star",
        "racer/emotions/Laugh", "racer/emotions/Hello"}) {
    EXPECT_NE(engine::Sprite::Named(apart).Page(), racer) << apart;
  }
  for (const std::string_view worn :
       {"racer/body/torso", "racer/lids/happy", "racer/signs/heart"}) {
    EXPECT_EQ(engine::Sprite::Named(worn).Page(), racer) << worn;
  }
}

// The rope starts at this bone, so a race must not depend on which animation plays.
TEST_F(RacerSkeletonTest, NothingMovesTheShoulder) {
  const Vec2 shoulder = _racer.BoneWorldPosition("InverseBoneR_1");
  _racer.AimBone("ropeArm", Vec2(-3, 9));
  for (const auto& [name, animation] : _racer.Skeleton().Data().Animations) {
    _racer.Tracks().Set(0, name, true);
    RunSeconds(0.3);
    EXPECT_EQ(_racer.BoneWorldPosition("InverseBoneR_1"), shoulder) << name;
  }
}

}  // namespace
}  // namespace zubo
