// Keeps the spell boxes of an online race where the server says they stand. A collected box waits
// in a queue for the next position that the server names.
#pragma once

#include <deque>

#include "foundation/prelude.h"

namespace zubo {

class MultiplayerLevelData;
class MultiplayerSpellBox;
class SpellBoxBase;
struct Spell;

class SpellBoxesManager final : public Component {
 public:
  // In the order in which they were made.
  const std::vector<Handle<MultiplayerSpellBox>>& AllBoxes() const { return _allBoxes; }
  // The box at each of the level's positions, or none.
  const std::vector<Handle<MultiplayerSpellBox>>& BoxesByPosition() const {
    return _boxesByPosition;
  }
  size_t CollectedCount() const { return _collectedBoxes.size(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine MakeBoxesWhenKnown();
  void InstantiateBoxes(const std::vector<uint8_t>& indexes);
  bool IsPosition(uint8_t index, std::string_view what) const;
  void RelocateBox(MultiplayerSpellBox& box, uint8_t index);
  void OnSpellCollected(uint8_t index);
  void OnBoxIndexReceived(uint8_t index);
  void OnBoxCollected(SpellBoxBase& box);
  void OnLocalPlayerRejoinedToMatch();
  void DestroyBoxes();
  static const MultiplayerLevelData* LevelData();

  std::vector<Handle<MultiplayerSpellBox>> _allBoxes;
  std::vector<Handle<MultiplayerSpellBox>> _boxesByPosition;
  std::deque<Handle<MultiplayerSpellBox>> _collectedBoxes;
  const QenLog _log{"SpellBoxesManager", DebugLevels::Debug};
};

}  // namespace zubo
