/*
 * Keeps the race's spell boxes in step with the lobby's messages, reusing a set of boxes made once
 * the starting positions are known. _allBoxes holds the boxes made, _boxesByPosition tells which
 * one stands at each position index, and _collectedBoxes queues those waiting for a new place. A
 * collected spell empties its position, the box's own event puts it in the queue, and the next
 * received index takes the box at the front. A rejoin lays the same boxes out afresh from the
 * lobby summary.
 */
#include "match_ui/online/race_hud/spell_boxes_manager.h"

#include "progression/party_lobby_controller.h"
#include "race/level/level_data.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/spell_boxes/multiplayer_spell_box.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"

namespace zubo {

const MultiplayerLevelData* SpellBoxesManager::LevelData() {
  const ZuBo* const root = ZuBo::Instance();
  if (!root || !root->MultiplayerController) return nullptr;
  const Handle<MultiplayerLevelController>& levels =
      root->MultiplayerController->MultiplayerLevelController;
  return levels ? levels->CurrentLevelData.Get() : nullptr;
}

void SpellBoxesManager::OnEnable() {
  PartyLobbyClient::BoxIndexReceived.Subscribe(
      WhileEnabled(this), [this](uint8_t index) { OnBoxIndexReceived(index); });
  PartyLobbyClient::SpellCollected.Subscribe(
      WhileEnabled(this), [this](int64_t /*collector*/, uint8_t index, const Spell& /*spell*/) {
        OnSpellCollected(index);
      });
  const MultiplayerLevelData* const level = LevelData();
  // One slot per position of the level, null where no box stands. Without a level there are no
  // slots, so IsPosition turns every index away and LevelData is not dereferenced.
  _boxesByPosition.assign(level ? level->PossibleBoxPositionsCount() : 0, nullptr);
  _collectedBoxes.clear();
  // It ends with the HUD: a later HUD makes its own boxes.
  StartRoutine(MakeBoxesWhenKnown());
  if (const ZuBo* root = ZuBo::Instance(); root && root->PartyLobbyController) {
    root->PartyLobbyController->LocalPlayerRejoinedToMatch.Subscribe(
        WhileEnabled(this), [this] { OnLocalPlayerRejoinedToMatch(); });
  }
}

Routine SpellBoxesManager::MakeBoxesWhenKnown() {
  // The lobby or its indexes may come after the HUD is enabled, so the boxes wait for both.
  co_await Until(
      [] { return Client::PartyLobby && !Client::PartyLobby->LobbySummary->BoxIndexes.empty(); });
  InstantiateBoxes(Client::PartyLobby->LobbySummary->BoxIndexes);
}

bool SpellBoxesManager::IsPosition(uint8_t index, std::string_view what) const {
  if (index < _boxesByPosition.size()) return true;
  _log.Error(fmt::format("{}: the level has no box position {} of {}; skipping!", what, index,
                         _boxesByPosition.size()));
  return false;
}

void SpellBoxesManager::InstantiateBoxes(const std::vector<uint8_t>& indexes) {
  _log.Debug("Instantiating spellboxes");
  // Clears an earlier set, so that a second call does not leave two sets standing; the slots are
  // emptied but keep their number.
  DestroyBoxes();
  for (const uint8_t index : indexes) {
    if (!IsPosition(index, "Starting boxes")) continue;
    MultiplayerSpellBox& box = MultiplayerSpellBox::Build(nullptr);
    _allBoxes.emplace_back(box);
    box.SpellBoxCollected.Subscribe(
        this, [this](SpellBoxBase& collected, bool /*isCollected*/) { OnBoxCollected(collected); });
    RelocateBox(box, index);
  }
  _log.Debug("Spell boxes are instantiated");
}

// The index must have passed IsPosition. The slot the box held before is not cleared here; a
// caller that moves a standing box empties the slots first, as the rejoin does.
void SpellBoxesManager::RelocateBox(MultiplayerSpellBox& box, uint8_t index) {
  box.Hide();
  const Vec2 position = LevelData()->GetBoxPositionByIndex(index);
  box.AppearAt(position.x, position.y, index);
  _boxesByPosition[index] = box;
}

void SpellBoxesManager::OnSpellCollected(uint8_t index) {
  if (!IsPosition(index, "Collection")) return;
  const Handle<MultiplayerSpellBox> box = _boxesByPosition[index];
  // An empty slot means that the collection was already handled or that no box was placed there.
  if (!box) return _log.Error("The Box is already collected! skipping!");
  box->GetCollected();
  _boxesByPosition[index] = nullptr;
}

void SpellBoxesManager::OnBoxCollected(SpellBoxBase& box) {
  // The cast holds because InstantiateBoxes subscribes this handler to boxes of that type only.
  auto& collected = dynamic_cast<MultiplayerSpellBox&>(box);
  _log.Debug(fmt::format("spell box collected at index {} .", collected.PositionIndex));
  _collectedBoxes.emplace_back(collected);
}

void SpellBoxesManager::OnBoxIndexReceived(uint8_t index) {
  _log.Debug(fmt::format("Collection Info Recieved at {}", index));
  // With no box waiting, the index is dropped and not kept for later.
  if (_collectedBoxes.empty() || !IsPosition(index, "New box")) return;
  if (_boxesByPosition[index]) {
    return _log.Error(fmt::format("A box already stands at {}; skipping!", index));
  }
  // The longest waiting box goes first. With boxes at 2 and 5, collecting 5 queues its box, and a
  // received 7 then shows that same box at 7.
  const Handle<MultiplayerSpellBox> box = _collectedBoxes.front();
  _collectedBoxes.pop_front();
  if (!box) return;
  const Vec2 position = LevelData()->GetBoxPositionByIndex(index);
  box->AppearAt(position.x, position.y, index);
  _log.Debug(fmt::format("A new box is instantiated at {}", index));
  _boxesByPosition[index] = box;
}

// The summary of the rejoin is all that is known: the boxes that it leaves out wait for new places.
void SpellBoxesManager::OnLocalPlayerRejoinedToMatch() {
  if (!Client::PartyLobby) return;
  const std::vector<uint8_t>& indexes = Client::PartyLobby->LobbySummary->BoxIndexes;
  std::ranges::fill(_boxesByPosition, nullptr);
  _collectedBoxes.clear();
  for (size_t i = 0; i < _allBoxes.size(); ++i) {
    const Handle<MultiplayerSpellBox>& box = _allBoxes[i];
    if (!box) continue;
    // Boxes and indexes are paired by order, and a repeated index is used once: four boxes with
    // indexes 3, 3 and 8 put the first at 3 and the third at 8, while the second and fourth are
    // hidden and queued.
    if (i < indexes.size() && IsPosition(indexes[i], "Rejoin") && !_boxesByPosition[indexes[i]]) {
      RelocateBox(*box, indexes[i]);
    } else {
      box->Hide();
      _collectedBoxes.push_back(box);
    }
  }
}

void SpellBoxesManager::OnDisable() { DestroyBoxes(); }

void SpellBoxesManager::DestroyBoxes() {
  for (const Handle<MultiplayerSpellBox>& box : _allBoxes) {
    if (!box) {
      _log.Error("Spell box is NULL!!!");
      continue;
    }
    // Unsubscribed before the destruction, so that a box on its way out cannot put itself back in
    // the queue.
    box->SpellBoxCollected.UnsubscribeAll(this);
    box->Host().Destroy();
  }
  _allBoxes.clear();
  _collectedBoxes.clear();
  std::ranges::fill(_boxesByPosition, nullptr);
}

}  // namespace zubo
