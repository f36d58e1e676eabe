/*
 * Reads a fixed table of JSON files into one `ServerConfig` and checks it while doing so.
 * `LoadServerConfig` walks the table in order: it opens each file as a `ConfigNode`, hands it to
 * the reader named beside it, and then calls `RefuseUnread` on it. The readers all write into the
 * same `ServerConfig`, so a later one can use what an earlier one stored, and the order of the
 * table matters. After the last file, the encoded `GameConfig` is measured against the room in the
 * login reply.
 */
#include "models/config/server_config.h"

#include <algorithm>
#include <array>
#include <limits>

#include "models/campaign/campaign_helpers.h"
#include "models/config/config_parsers.h"
#include "models/wire/codec.h"

namespace zubo {

namespace {

// The daily reward's calendar has this many cells, and a race this many places.
constexpr std::size_t MinDailyRewards = 15;
constexpr std::size_t MinLeaguePlaces = 4;
// The largest number that 16 bits hold, 65535. A size of exactly that still passes.
constexpr std::size_t MaxEncodedBytes = std::numeric_limits<std::uint16_t>::max();

// The screens look entries up by id, so a catalogue must list every id that can be had.
template <class Key, class Entry>
void ReadCatalogue(const ConfigNode& node, OrderedMap<Key, Entry>& catalogue, Key unlisted = {}) {
  // Has to come first, since the loop below looks for the ids among the parsed entries.
  Parse(node, catalogue);
  for (const Key id : engine::ValuesOf<Key>()) {
    // The zero value of the key needs no entry. `unlisted` names one more id that may be absent,
    // and its default is that same zero value, so callers that leave it out exempt nothing else.
    if (id != Key{} && id != unlisted && !catalogue.Contains(id)) {
      node.Refuse(fmt::format("has no entry for {}", id));
    }
  }
}

void ReadSettings(const ConfigNode& file, ServerConfig& config) {
  GameConfig& game = config.Game;
  file.ReadPositive("PartyLobbySize", game.PartyLobbySize);
  file.ReadPositive("SpellChoosingDuration", game.SpellChoosingDuration);
  file.Read("RetentionBonusReward", game.RetentionBonusReward);
  file.ReadPositive("RetentionBonusInterval", game.RetentionBonusInterval);
  file.ReadPositive("IncreaseEnergyInterval", game.IncreaseEnergyInterval);
  file.ReadPositive("MaximumEnergy", game.MaximumEnergy);
  // Unlike its neighbours this is read with two bounds: 0, which asks for no stars, and
  // `EpisodeStarCount`.
  game.RequiredStarForEpisodes = static_cast<std::uint8_t>(
      file["RequiredStarForEpisodes"].Integer(0, CampaignHelpers::EpisodeStarCount));
  file.Read("StoryVideoUrl", game.StoryVideoUrl);
  file.ReadPositive("MaximumSpellDeckSize", game.MaximumSpellDeckSize);
  file.ReadPositive("CrystalToBananaRate", game.CrystalToBananaRate);
  file.Read("MinPvPLevel", game.MinPvPLevel);
  file.ReadPositive("HourlyRewardInterval", game.HourlyRewardInterval);
  file.ReadPositive("HourlyRewardConstant", game.HourlyRewardConstant);
  file.Read("PlayersFromLatestMatchesLimit", game.PlayersFromLatestMatchesLimit);
  file.ReadPositive("LeaderboardResetInterval", game.LeaderboardResetInterval);
  file.ReadPositive("CampaignAdFrequency", game.CampaignAdFrequency);
  file.ReadPositive("MultiplayerAdFrequency", game.MultiplayerAdFrequency);
  file.Read("SubscriptionPopupOffsetInSeconds", game.SubscriptionPopupOffsetInSeconds);
  file.Read("SubscriptionPopupOffsetInSecondsForFirstSession",
            game.SubscriptionPopupOffsetInSecondsForFirstSession);
  file.ReadPositive("MinimumExclusiveOfferPopupIntervalInSeconds",
                    game.MinimumExclusiveOfferPopupIntervalInSeconds);
}

void ReadProgression(const ConfigNode& file, ServerConfig& config) {
  const ConfigNode& account = file["NewAccount"];
  account.Read("Currency", config.NewAccount.Resource.Currency);
  account.Read("EnergyRefillCount", config.NewAccount.Resource.EnergyRefillCount);
  account.ReadPositive("ExperienceRequirement", config.NewAccount.ExperienceRequirement);
  // Comes from the settings and not from this file, so `MaximumEnergy` must have been read by now.
  config.NewAccount.Resource.Energy = config.Game.MaximumEnergy;

  const ConfigNode& campaign = file["Campaign"];
  campaign.Read("FirstStageExperience", config.Campaign.FirstStageExperience);
  campaign.Read("ExperiencePerStage", config.Campaign.ExperiencePerStage);
  campaign.Read("ExperiencePerStar", config.Campaign.ExperiencePerStar);
  campaign.Read("ReplayExperiencePercent", config.Campaign.ReplayExperiencePercent);
  campaign.Read("BananasPerFinish", config.Campaign.BananasPerFinish);
  campaign.Read("BananasPerStar", config.Campaign.BananasPerStar);
}

void ReadStages(const ConfigNode& file, ServerConfig& config) {
  const auto stages = file["Stages"].Items();
  file["Stages"].Require(stages.size() == CampaignHelpers::LevelCount,
                         fmt::format("needs {} stages", CampaignHelpers::LevelCount));
  // Stages must be listed by level without a gap, since the counter is both the expected `LevelId`
  // and the key of the stage. The third item must say 3 and is stored under 3; the increment in
  // `Add` then moves on to 4.
  for (std::uint8_t levelId = 1; const ConfigNode& stage : stages) {
    stage["LevelId"].Require(stage["LevelId"].As<int>() == levelId,
                             fmt::format("must be {}", levelId));
    config.Game.Stages.Add(levelId++, stage.As<Stage>());
  }
}

void ReadPowerUps(const ConfigNode& file, ServerConfig& config) {
  ReadCatalogue(file["PowerUps"], config.Game.PowerUps);
}

void ReadEquipment(const ConfigNode& file, ServerConfig& config) {
  ReadCatalogue(file["Equipments"], config.Game.Equipments);
}

void ReadProducts(const ConfigNode& file, ServerConfig& config) {
  ReadCatalogue(file["InAppProducts"], config.Game.InAppProducts);
  ReadCatalogue(file["StoreProducts"], config.Game.StoreProducts);
}

void ReadLeagues(const ConfigNode& file, ServerConfig& config) {
  ReadCatalogue(file["Leagues"], config.Game.Leagues);
  ReadCatalogue(file["Leaderboards"], config.Game.Leaderboards);
  // The larger of the two numbers: a lobby of 6 asks for 6 rewards per league, and a lobby of 2
  // still asks for 4. The lobby size is known here only because the settings were read earlier.
  const auto places = std::max<std::size_t>(MinLeaguePlaces, config.Game.PartyLobbySize);
  // Goes over the nodes and not the parsed leagues, so that the complaint is made on the very list
  // that is too short.
  for (const ConfigNode& league : file["Leagues"].Members()) {
    league["Rewards"].Require(league["Rewards"].Items().size() >= places,
                              fmt::format("needs a reward for each of {} places", places));
  }
}

void ReadSpells(const ConfigNode& file, ServerConfig& config) {
  // `TimelessShield` may be missing from the file; other spells, apart from the zero value, may
  // not.
  ReadCatalogue(file["Spells"], config.Game.Spells, SpellId::TimelessShield);
  ReadCatalogue(file["CardPacks"], config.Game.CardPacks);
  // Summed as an `int` so that a total that is too large can be seen: 70000 is refused below,
  // where a 16-bit sum would have wrapped to 4464.
  int totalRate = 0;
  for (const auto& [id, spell] : config.Game.Spells) {
    totalRate += spell.DropRate;
  }
  file["Spells"].Require(std::in_range<std::uint16_t>(totalRate),
                         "the drop rates must add up to 65535 at most");
}

void ReadRewards(const ConfigNode& file, ServerConfig& config) {
  GameConfig& game = config.Game;
  file.Read("DailyRewards", game.DailyRewards);
  file["DailyRewards"].Require(game.DailyRewards.size() >= MinDailyRewards,
                               fmt::format("needs at least {} days", MinDailyRewards));
  // Each day is parsed again on its own, so that the complaint is made on that day's node. A day
  // that holds only negative experience counts as empty, because `Reward::HasValue` asks for more
  // than zero.
  for (const ConfigNode& day : file["DailyRewards"].Items()) {
    day.Require(day.As<Reward>().HasValue(), "must grant something");
  }
  // A doubling ad repeats the last earning and has no reward of its own.
  ReadCatalogue(file["AdRewards"], game.AdRewards, AdReason::DoubleEarn);
  file.Read("ForcedUpdateReward", game.ForcedUpdateReward);
  file.Read("FacebookLoginReward", game.FacebookLoginReward);
}

void ReadAchievements(const ConfigNode& file, ServerConfig& config) {
  ReadCatalogue(file["Achievements"], config.Game.Achievements);
}

void ReadQuests(const ConfigNode& file, ServerConfig& config) {
  file.ReadPositive("QuestsPerDay", config.QuestsPerDay);
  file.Read("Quests", config.Quests);
  file.Read("DailyQuestRewards", config.DailyQuestRewards);
  file["DailyQuestRewards"].Require(!config.DailyQuestRewards.empty(), "must not be empty");
  // Tries levels 1 to 255. The counter is an `int` because an 8-bit one would wrap from 255 to 0
  // and the loop would never end.
  for (int level = 1; std::in_range<std::uint8_t>(level); ++level) {
    // `QuestsFor` works on `Quests`, so both it and `QuestsPerDay` must be read before this check.
    if (config.QuestsFor(static_cast<std::uint8_t>(level)).size() < config.QuestsPerDay) {
      file["Quests"].Refuse(fmt::format("has too few for a player of level {}", level));
    }
  }
}

void ReadRaceMaps(const ConfigNode& file, ServerConfig& config) {
  ReadCatalogue(file["BoxPositions"], config.RaceBoxPositions);
  // An episode with an empty list passes the catalogue check, since its key is there, so emptiness
  // is tested separately.
  for (const ConfigNode& episode : file["BoxPositions"].Members()) {
    episode.Require(!episode.Items().empty(), "needs at least one map");
  }
}

// Pairs a file with the function that reads it. The name has neither folder nor extension, which
// `Open` adds: `stages` becomes `config/stages.json`.
struct ConfigFile {
  std::string_view Name;
  void (*Read)(const ConfigNode& file, ServerConfig& config);
};

// The settings come first, since other files are checked against them.
constexpr std::array Files{
    ConfigFile{"settings", ReadSettings},   ConfigFile{"progression", ReadProgression},
    ConfigFile{"stages", ReadStages},       ConfigFile{"power_ups", ReadPowerUps},
    ConfigFile{"equipment", ReadEquipment}, ConfigFile{"products", ReadProducts},
    ConfigFile{"leagues", ReadLeagues},     ConfigFile{"spells", ReadSpells},
    ConfigFile{"rewards", ReadRewards},     ConfigFile{"achievements", ReadAchievements},
    ConfigFile{"quests", ReadQuests},       ConfigFile{"race_maps", ReadRaceMaps},
};

// No file of the table is optional: one that cannot be read ends the loading with a `ConfigError`.
ConfigNode Open(const engine::AssetSource& assets, std::string_view name) {
  const std::string path = fmt::format("config/{}.json", name);
  const std::optional<std::string> json = assets.Read(path);
  if (!json) {
    throw ConfigError(fmt::format("{}: is missing", path));
  }
  return ConfigNode::FromJson(path, *json);
}

// Encodes the whole `GameConfig` just to learn its size; the bytes are then dropped.
void RequireFitsLoginReply(const GameConfig& game) {
  const std::size_t size = Encode(game).size();
  if (size > MaxEncodedBytes) {
    throw ConfigError(
        fmt::format("config: takes {} bytes, and the login reply holds {}", size, MaxEncodedBytes));
  }
}

}  // namespace

// Filters a list of its own, so `Quests` keeps all its entries and the result keeps their order.
// The `Task` of each quest is dereferenced, so none may be null.
std::vector<QuestDefinition> ServerConfig::QuestsFor(std::uint8_t playerLevel) const {
  std::vector<QuestDefinition> quests = Quests.Values();
  std::erase_if(quests, [&](const auto& quest) { return !quest.Task->IsMeantFor(playerLevel); });
  return quests;
}

ServerConfig LoadServerConfig(const engine::AssetSource& assets) {
  ServerConfig config;
  for (const auto& [name, read] : Files) {
    const ConfigNode file = Open(assets, name);
    read(file, config);
    // Must follow the reader, since before it every field of the file would still be unread.
    file.RefuseUnread();
  }
  // Waits for the last file, because many readers add to `Game` and its size is final only then.
  RequireFitsLoginReply(config.Game);
  return config;
}

ServerConfig LoadServerConfig() {
  return LoadServerConfig(engine::FolderSource(engine::Assets::Folder()));
}

}  // namespace zubo
