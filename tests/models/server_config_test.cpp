/*
 * Checks the configuration that ships with the game and how its loader treats damage. The first
 * tests read one shared copy, held by Shipped(), and look at counts, the pace at which a free
 * player advances and what the tutorials rely on. The loader tests instead give LoadServerConfig a
 * folder source that alters one file as it is read, and expect a ConfigError that names the file
 * and the field. The last test builds deeply nested text to find where the reader stops.
 */
#include "models/config/server_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/json_depth.h"
#include "models/campaign/campaign_helpers.h"
#include "models/config/config_node.h"
#include "models/messages/session_messages.h"
#include "models/wire/codec.h"
#include "support/equipment_named.h"

namespace zubo {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Loaded on the first call and kept for the rest of the run. If loading throws, the static stays
// unset and the next call tries again.
const ServerConfig& Shipped() {
  static const ServerConfig config = LoadServerConfig();
  return config;
}

// The shipped files, with the first match of a pattern replaced in one of them.
class EditedAssets : public engine::FolderSource {
 public:
  EditedAssets(std::string path, const std::string& pattern, std::string replacement)
      : FolderSource(engine::Assets::Folder()),
        _path(std::move(path)),
        _pattern(pattern),
        _replacement(std::move(replacement)) {}

  std::optional<std::string> Read(std::string_view path) const override {
    // value() throws when the shipped folder lacks the file, so an edit cannot hide a missing
    // asset.
    const std::string text = FolderSource::Read(path).value();
    // A pattern that matches nothing returns the text unchanged; the load then succeeds and the
    // case fails for want of an exception, which exposes a pattern gone stale.
    return path == _path ? std::regex_replace(text, _pattern, _replacement,
                                              std::regex_constants::format_first_only)
                         : text;
  }

 private:
  std::string _path;
  std::regex _pattern;
  std::string _replacement;
};

// The stages that a new player finishes, always with the same stars, before reaching a level.
int StagesToReach(int targetLevel, int stars) {
  const ServerConfig& config = Shipped();
  // The new account carries the requirement for its first level, so the loop starts at 2. For
  // target level 4 the sum is that value plus the requirements of levels 2 and 3.
  int needed = config.NewAccount.ExperienceRequirement;
  for (int level = 2; level < targetLevel; ++level) {
    needed += CampaignHelpers::GetExperienceRequirementForLevel(level);
  }
  std::uint8_t levelId = 0;
  while (needed > 0) {
    const Stage& stage = config.Game.Stages.At(++levelId);
    // One star means using up the whole time limit, two means matching the best time, and three
    // adds all the bananas. Stage ids start at 1, since levelId is raised before the lookup.
    const FinishCampaignLevelRequest run{levelId, stars > 1 ? stage.BestTime : stage.TimeLimit,
                                         stars > 2 ? stage.BananaCount : std::uint8_t{0}};
    // Each stage is counted once, with no replays.
    needed -= ScoreStage(run, stage, {}, config.Campaign).Experience;
  }
  return levelId;
}

TEST(ShippedConfig, IsCompleteAndFitsTheLoginReply) {
  const LoginResponse reply = Clone(LoginResponse{.EncodedConfig = Encode(Shipped().Game)});
  const GameConfig config = reply.GameConfig().value();
  EXPECT_EQ(config.Equipments.size(), 240);
  EXPECT_EQ(config.Stages.size(), 60);
  EXPECT_EQ(config.Spells.size(), 24);
  EXPECT_EQ(config.Achievements.size(), 35);
  EXPECT_EQ(config.Equipments.At(EquipmentNamed("GraplaGlasses")).Slot, EquipmentSlot::Glasses);
  EXPECT_EQ(config.Equipments.At(EquipmentNamed("GraplaGlasses")).SetId, EquipmentSetId::Grapla);
  const TaskBase& task = *config.Achievements.At(AchievementId::FinishPvPUnder60sec).Task;
  // Sixty seconds, held in milliseconds.
  EXPECT_EQ(task.As<CompletePvPMatchesTask>().MaxDuration, 60000);
  EXPECT_EQ(task.As<CompletePvPMatchesTask>().MaxDeathCount, NoTaskLimit);
  for (const auto& [id, spell] : config.Spells) {
    // A spell's id name is its effect followed by its rarity, as in ShieldCommon, so renaming one
    // enum value without the others fails here.
    EXPECT_EQ(NameOf(id), NameOf(spell.EffectType) + NameOf(spell.Rarity));
  }
}

TEST(ShippedConfig, KeepsAPlayerWhoPaysNothingMoving) {
  for (const int stars : {1, 2, 3}) {
    // Allows 7 to 9 stages, whichever star count the player keeps to.
    EXPECT_NEAR(StagesToReach(GameConfig::MinPvPLevelGMDefault, stars), 8, 1) << stars << " stars";
  }
  // Half an hour at three quarters of a minute for each attempt.
  const int energy = Shipped().NewAccount.Resource.Energy;
  // Thirty minutes at 0.75 minutes each make 40 attempts. The integer division leaves out energy
  // still in progress: an interval of 4 minutes would add 7, not 7.5.
  EXPECT_GE(energy + 30 / Shipped().Game.IncreaseEnergyInterval, 40);

  const auto leagues = Shipped().Game.Leagues.Values();
  // The counter is an int because a one-byte one would wrap from 255 to 0 and the loop would not
  // end.
  for (int level = 1; level <= UINT8_MAX; ++level) {
    EXPECT_TRUE(std::ranges::any_of(leagues, [&](const League& league) {
      return league.IsOpenTo(level) && league.EntranceFee.Hard == 0;
    })) << level;
  }
}

// The tutorials point at the first jacket in the shop at level 3, and later expect an empty deck.
TEST(ShippedConfig, SuitsTheTutorials) {
  auto jackets = Shipped().Game.Equipments.Values();
  std::erase_if(jackets, [](const Equipment& item) { return item.Slot != EquipmentSlot::Jacket; });
  // min_element gives the first of equals, so among jackets with the same lowest level the order
  // of Values() decides.
  const Equipment& first = *std::ranges::min_element(jackets, {}, &Equipment::LevelRequirement);
  EXPECT_EQ(first.Id, EquipmentNamed("KarateJacket"));
  EXPECT_LE(first.LevelRequirement, 3);
  EXPECT_FALSE(first.Price.HasValue());
  for (const Reward& reward : Shipped().Game.DailyRewards) {
    EXPECT_TRUE(reward.SpellCards.empty());
  }
}

TEST(ConfigLoader, RefusesAFaultyFileAndNamesTheField) {
  // In a replacement, $01 is the first group written with two digits, so that more digits may
  // follow it: $010 puts back the field name and then 0, and $01256 gives 256, where $10 would
  // mean group ten. $1$1 writes the matched line twice.
  const struct {
    std::string File, Pattern, Replacement, Message;
  } cases[] = {
      {"equipment", "KarateBelt", "KarateHat", R"(Equipments.KarateHat: unknown id "KarateHat")"},
      {"equipment", R"( *"KarateBelt".*\n)", "", "Equipments: has no entry for KarateBelt"},
      {"equipment", R"(( *"KarateBelt".*\n))", "$1$1", "Equipments.KarateBelt: appears twice"},
      {"stages", R"((\{"LevelId": 2), )", "$1, \"LevelId\": 2, ",
       "Stages[1].LevelId: appears twice"},
      {"products", "BikerBelt", "BikerBoots",
       R"(InAppProducts.AngelsOfHell.Reward.Equipments[3]: unknown id "BikerBoots")"},
      {"rewards", "Frog", "None", R"(DailyRewards[4].CardPacks.None: unknown id "None")"},
      {"rewards", R"( *\{"Soft": \d+\},\n)", "", "DailyRewards: needs at least 15 days"},
      {"settings", R"((Rate": )\d+)", "$010",
       "CrystalToBananaRate: must be a whole number from 1 to 255"},
      {"settings", R"((EnergyInterval": )\d+)", "$010", "IncreaseEnergyInterval: must be"},
      {"settings", R"((MaximumEnergy": )\d+)", "$01256", "MaximumEnergy: must be"},
      {"settings", R"((MaximumEnergy": )\d+)", "$012.5", "MaximumEnergy: must be"},
      {"settings", "PartyLobbySize", "LobbySize", "PartyLobbySize: is missing"},
      {"settings", ",", "", "[json.exception.parse_error"},
      {"spells", R"((DropRate": )\d+)", "$010", "Spells.ShieldCommon.DropRate: must be"},
      {"spells", R"((DropRate": )\d+)", "$0165000", "Spells: the drop rates must add up"},
      {"spells", "Duration", "Durration", "Spells.ShieldCommon.Durration: unknown field"},
      {"leagues", R"( *\{"Soft": \d+, "Exp.*,\n)", "",
       "Leagues.Amateur.Rewards: needs a reward for each of 4 places"},
      {"leagues", R"("Duration": 1440)", R"("Duration": 0)",
       "Leaderboards.Amateur.Duration: must be"},
      {"stages", R"((BestTime": )\d+)", "$01999",
       "Stages[0].BestTime: must be below the time limit"},
      {"stages", R"((LevelId": )2)", "$013", "Stages[1].LevelId: must be 2"},
      {"achievements", R"((SubTargets": \[)\d+)", "$0199",
       "Achievements.LevelUp.SubTargets: needs 4 rising"},
      {"achievements", R"("Episode")", R"("InPvP")",
       "Achievements.CollectStarsRiver.Task.InPvP: unknown field"},
      {"quests", R"((QuestsPerDay": )\d+)", "$0199", "Quests: has too few for a player of level 1"},
  };
  for (const auto& [file, pattern, replacement, message] : cases) {
    const std::string path = "config/" + file + ".json";
    const EditedAssets assets(path, pattern, replacement);
    // The message is matched as a substring, so a case may give just its beginning; the path
    // before it proves that the error is blamed on the edited file.
    EXPECT_THAT([&] { LoadServerConfig(assets); },
                ThrowsMessage<ConfigError>(HasSubstr(path + ": " + message)));
  }
  EXPECT_THAT([] { LoadServerConfig(engine::FolderSource("nowhere")); },
              ThrowsMessage<ConfigError>(HasSubstr("config/settings.json: is missing")));
}

// Each step of depth opens an object and an array, so Nested(2) is {"a": [{"a": [1]}]}, four
// levels deep.
std::string Nested(int depth, std::string_view inner = "1") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"a": [)";
  text += inner;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

// A level or file from a server may nest as deep as it likes; a node is built by recursion, so the
// reader stops at a depth that every file of ours stays far below, and says where.
TEST(ConfigLoader, RefusesATextNestedTooDeeply) {
  EXPECT_EQ(engine::JsonDepth(Nested(2)), 4);
  // Brackets inside strings do not count, not even after an escaped quote; the object and its one
  // array leave 2.
  EXPECT_EQ(engine::JsonDepth(R"({"a": "[[[{{{", "b": ["\"[["]})"), 2);
  // The text is 40,000 levels deep, yet the result is capped one past the limit, which is enough
  // to tell that it is too deep.
  EXPECT_EQ(engine::JsonDepth(Nested(20'000)), engine::MaxJsonDepth + 1);
  EXPECT_TRUE(engine::NestsTooDeeply(Nested(20'000)));
  // Half the limit in pairs reaches the limit exactly, which is still allowed.
  EXPECT_FALSE(engine::NestsTooDeeply(Nested(engine::MaxJsonDepth / 2)));

  EXPECT_EQ(
      ConfigNode::FromJson("level.tmj", Nested(engine::MaxJsonDepth / 2 - 1)).Members().size(), 1);
  EXPECT_THAT([] { ConfigNode::FromJson("level.tmj", Nested(20'000)); },
              ThrowsMessage<ConfigError>(HasSubstr("level.tmj: a[0].a[0]")));
  EXPECT_THAT([] { ConfigNode::FromJson("level.tmj", Nested(20'000)); },
              ThrowsMessage<ConfigError>(HasSubstr("nests deeper than 64 levels")));
}

}  // namespace

}  // namespace zubo
