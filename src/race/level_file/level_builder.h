// Makes a level's objects from its definition.
#pragma once

#include <optional>
#include <span>

#include "race/level_file/level_definition.h"

namespace zubo {

class LevelArt;

// The inactive root, with its CampaignLevelData or MultiplayerLevelData. Without art nothing of the
// level is drawn, but it plays just the same.
Object& BuildLevel(const LevelDefinition& level, const LevelArt* art, Object* parent = nullptr);

// Sits on the root of a level that is built only once it is shown. An episode holds all of its
// levels and shows one at a time, so the others need not hold their objects.
class PendingLevel final : public Component {
 public:
  // Without an episode it is built without art.
  PendingLevel(LevelDefinition level, std::optional<EpisodeType> art)
      : _level(std::move(level)), _art(art) {}

  // What BuildLevel makes, into this inactive root.
  void Build();
  // Destroys what Build made, so that the root holds nothing but this until it is built again.
  void LetGo();

 private:
  LevelDefinition _level;
  std::optional<EpisodeType> _art;
  bool _isBuilt = false;
};

// The inactive root of BuildLevel, with nothing in it until ShowLevel shows it.
Object& AddPendingLevel(LevelDefinition level, std::optional<EpisodeType> art, Object* parent);

// Hides every level of `levels` and lets go of all but the one at `index`, then shows that one,
// built first if it is pending.
Object& ShowLevel(std::span<const Handle<Object>> levels, size_t index);

}  // namespace zubo
