// What the root of a level tells the rest of the game about it.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "race/level_file/level_id.h"

namespace zubo {

class Banana;
class CampaignSpellBox;

class BaseLevelData : public Component {
 public:
  Vec2 StartPointPosition() const { return StartPointTransform->Position() + StartDifference; }
  Vec2 EndPointPosition() const { return EndPointTransform->Position() + EndDifference; }
  Vec2 DropAreaCenter() const;

  LevelId Id;

  // These three are worked out each time the level is enabled. Hazards count from that game time.
  TimeSpan ShownAt;
  std::vector<Handle<Object>> LevelObstacles;
  float LevelLength = 0;

  Handle<Object> StartPointTransform;
  Handle<Object> EndPointTransform;
  Vec2 StartDifference{5, 0};
  Vec2 EndDifference{3.2f, 0};

 protected:
  BaseLevelData() = default;

  void OnEnable() override;

 private:
  void CollectObstacles(const Object& parent, std::string_view tag);
};

class CampaignLevelData final : public BaseLevelData {
 public:
  float FragilityMultiplier() const;

  // Each is listed once, however often it registers.
  void RegisterBanana(Banana& banana);
  void RegisterSpellBox(CampaignSpellBox& box);
  void RegisterHeadStart(const Component& target) { HeadStartTarget = target.Host(); }
  // Brings back every banana and spell box.
  void EnableCollectables();
  const std::vector<Handle<Banana>>& Bananas() const { return _bananas; }

  bool DisableVerticalMovement = false;
  bool SuddenDeathMode = false;
  float HorizontalSpeedMultiplier = 1;
  float Fragility = 1;
  Handle<Object> HeadStartTarget;

 private:
  std::vector<Handle<Banana>> _bananas;
  std::vector<Handle<CampaignSpellBox>> _spellBoxes;
};

class MultiplayerLevelData final : public BaseLevelData {
 public:
  int PossibleBoxPositionsCount() const { return static_cast<int>(PossibleBoxPositions.size()); }
  // Throws for an index at or beyond the count.
  Vec2 GetBoxPositionByIndex(uint8_t index) const {
    return PossibleBoxPositions.at(index)->Position();
  }

  float HorizontalSpeedMultiplier = 1;
  float FragilityMultiplier = 1;
  std::vector<Handle<Object>> PossibleBoxPositions;
};

}  // namespace zubo
