// Names one of the game's levels, and tells where its file lies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "models/campaign/campaign_helpers.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

enum class LevelKind : uint8_t { Stage, Race };

struct LevelId {
  static constexpr int StagesPerEpisode = CampaignHelpers::EpisodeLevelCount;
  static constexpr int RacesPerEpisode = 2;

  // The stages in their order, and then the races.
  static std::vector<LevelId> AllOf(EpisodeType episode);
  static std::vector<LevelId> All();
  static std::optional<LevelId> Named(std::string_view name);

  // Such as "river/stage_03" or "swamp/race_1".
  std::string Name() const;
  std::string AssetPath() const { return "levels/" + Name() + ".tmj"; }
  bool IsStage() const { return Kind == LevelKind::Stage; }
  // Of a stage, from 1 to 60.
  int CampaignNumber() const { return (static_cast<int>(Episode) - 1) * StagesPerEpisode + Number; }
  bool operator==(const LevelId&) const = default;

  EpisodeType Episode = EpisodeType::River;
  LevelKind Kind = LevelKind::Stage;
  // From 1, within the episode.
  int Number = 1;
};

}  // namespace zubo
