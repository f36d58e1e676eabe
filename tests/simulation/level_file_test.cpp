/*
 * Checks the way from a level's text to a playable level, and the pictures each episode needs. One
 * sample level is read as text; the failure test damages it in one place at a time and expects the
 * parser to refuse it, while the building test parses it whole, builds it and runs its hazards.
 * The last test compares each episode's look with the sprites that exist.
 */
#include <set>

#include "engine/storage/assets.h"
#include "models/common/letter_case.h"
#include "models/config/config_node.h"
#include "race/hazards/golden_mouth.h"
#include "race/hazards/golden_spear.h"
#include "race/layers.h"
#include "race/level/level_data.h"
#include "race/level_art/episode_look.h"
#include "race/level_file/level_builder.h"
#include "race/level_file/level_parser.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class LevelFileTest : public EngineTest {
 protected:
  // The sample is parsed as if it were this level, so errors name levels/swamp/stage_03.tmj and
  // the rules for stages apply.
  static constexpr LevelId Stage{EpisodeType::Swamp, LevelKind::Stage, 3};

  static std::string Sample() { return Assets::Read("levels/samples/everything.tmj").value(); }
};

TEST_F(LevelFileTest, ADamagedOrIncompleteFileIsRefusedWithItsNameAndTheReason) {
  const struct {
    // The first occurrence of From in the sample is replaced by To, and the error must contain
    // Reason. Turning Finish into Start leaves two Starts and no Finish, and the duplicate is what
    // gets reported.
    std::string_view From, To, Reason;
  } cases[] = {
      {"]}\n", "", "parse error"},
      {R"("Start")", R"("Banana")", "has no Start"},
      {R"("Finish")", R"("Banana")", "has no Finish"},
      {R"("Finish")", R"("Start")", "Start is there twice"},
      {R"("Perch")", R"("Rock")", "has no Perch"},
      {R"("Start","x":40)", R"("Start","x":90)", "the Start must lie under"},
      {R"("Banana")", R"("Bananna")", "Bananna is not a known type"},
      {R"("Banana")", R"("Rock")", "Rock must be a polygon"},
      {R"("Banana")", R"("BoxPosition")", "a stage cannot have"},
      {R"("polygon":[)", R"("polygon":[{"x":-50,"y":-500},{"x":-50,"y":-9},{"x":50,"y":-400},)",
       "crosses itself"},
      {R"("Blade")", R"("Balde")", "unknown property Balde"},
      {R"("value":45)", R"("value":1e9)", "must be a number from 0 to 85"},
      {"SpeedUpCommon", "Fireball", "unknown id"},
  };
  for (const auto& [from, to, reason] : cases) {
    std::string json = Sample();
    // From must occur in the sample: otherwise find returns npos and replace throws
    // std::out_of_range, which ends the test with an unrelated error.
    json.replace(json.find(from), from.size(), to);
    EXPECT_THAT([&] { ParseLevel(Stage, json); },
                ThrowsMessage<ConfigError>(
                    AllOf(StartsWith("levels/swamp/stage_03.tmj: "), HasSubstr(reason))));
  }

  // A rock of countless points is refused at once, before the checks that compare its edges.
  std::string points;
  // Points on a circle of radius 300. Comparing every pair of their edges would take some 20
  // billion steps, so a limit checked too late would show as a test that hardly ends.
  for (int i = 0; i < 200'000; ++i) {
    const double angle = i * 6.283185 / 200'000;
    points +=
        fmt::format(R"({{"x":{:.3f},"y":{:.3f}}},)", 300 * std::cos(angle), 300 * std::sin(angle));
  }
  std::string json = Sample();
  // 11 is the length of the text replaced. The rock's own points stay behind the new ones, so the
  // total is a little over 200,000 and the message is matched by its first digits.
  json.replace(json.find(R"("polygon":[)"), 11, R"("polygon":[)" + points);
  EXPECT_THAT([&] { ParseLevel(Stage, json); },
              ThrowsMessage<ConfigError>(HasSubstr("must have at most 256 points, not 2000")));
}

TEST_F(LevelFileTest, ABuiltStageHasItsDataAndItsHazardsMoveAsDrawn) {
  Object& root = BuildLevel(ParseLevel(Stage, Sample()), nullptr);
  // The level is handed over inactive, and the caller decides when it starts.
  EXPECT_FALSE(root.IsActive());
  root.SetActive(true);

  const auto& data = root.Get<CampaignLevelData>();
  EXPECT_FLOAT_EQ(data.LevelLength, 151.2f);
  EXPECT_EQ(data.FragilityMultiplier(), 0.5f);
  EXPECT_EQ(data.HorizontalSpeedMultiplier, 1.5f);
  EXPECT_TRUE(data.DisableVerticalMovement);
  EXPECT_NEAR(data.HeadStartTarget->Position().x, 20, 0.1);

  // Looks the collider up at each call, because the hazards move between the checks.
  const auto boundsOf = [&](std::string_view name) {
    return root.FindDescendant(name)->Get<Collider>().Bounds();
  };
  EXPECT_NEAR(boundsOf("UpperChin").Min.y, 4, 0.01);
  EXPECT_NEAR(boundsOf("Spear").Max.y, -1, 0.01);
  // By now the jaws have met, with the upper one still reaching above the ceiling so that no way
  // opens over it. The spear has sunk from -1 until its tip is level with the water.
  RunSeconds(4.5);
  EXPECT_NEAR(boundsOf("UpperChin").Min.y, boundsOf("LowerChin").Max.y, 0.01);
  EXPECT_GT(boundsOf("UpperChin").Max.y, LevelSpace::CeilingY);
  EXPECT_NEAR(boundsOf("Spear").Max.y, LevelSpace::WaterY, 0.01);
}

TEST_F(LevelFileTest, EachEpisodeIsDrawnFromPicturesOfItsOwn) {
  std::set<std::string_view> atlases;
  for (const EpisodeType episode : ValuesOf<EpisodeType>()) {
    if (episode == EpisodeType::None) continue;
    const EpisodeLook& look = EpisodeLook::Of(episode);
    EXPECT_EQ(look.Atlas, FoldCase(NameOf(episode)));
    atlases.insert(look.Atlas);

    std::vector<std::string_view> pictures{"growth", "ceiling", "water", "rock", "cap", "home"};
    // These six are needed by every episode; the pictures for the distance and for the floating
    // life come from the look itself.
    for (const auto& band : look.Distance) pictures.push_back(band.Picture);
    for (const auto& motes : look.Life) pictures.push_back(motes.Picture);
    for (const std::string_view picture : pictures) {
      const std::string name = fmt::format("{}/{}", look.Atlas, picture);
      // A picture may be a single sprite or a group of variants under its name followed by a
      // slash.
      EXPECT_TRUE(Sprite::Exists(name) || !Sprite::NamesStartingWith(name + "/").empty()) << name;
    }
    EXPECT_GE(look.Distance.size(), 4u) << look.Atlas << " has layers in the distance";
    EXPECT_FALSE(look.Life.empty()) << look.Atlas << " has some life";
  }
  // A set keeps equal names once, so five means that no two episodes share an atlas.
  EXPECT_EQ(atlases.size(), 5u);
}

}  // namespace
}  // namespace zubo
