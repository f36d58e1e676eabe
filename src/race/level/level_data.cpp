/*
 * Measures a level and lists its obstacles whenever its root is enabled, and keeps the campaign's
 * collectables, which register themselves, so that they can be brought back.
 */
#include "race/level/level_data.h"

#include "race/layers.h"
#include "race/level/banana.h"
#include "race/spell_boxes/campaign_spell_box.h"

namespace zubo {
namespace {

template <class T>
void ListOnce(std::vector<Handle<T>>& list, T& item) {
  // Reactivating a banana makes it register again, possibly while `EnableCollectables` is still
  // looping over this list. A second entry would grow the vector under that loop.
  if (std::ranges::find(list, Handle(item)) == list.end()) list.emplace_back(item);
}

}  // namespace

Vec2 BaseLevelData::DropAreaCenter() const {
  const Object* const dropArea = EndPointTransform->FindChild(ObjectNames::DropArea);
  return dropArea ? dropArea->Position() : EndPointPosition();
}

void BaseLevelData::OnEnable() {
  ShownAt = Time::Game();
  LevelLength = EndPointPosition().x - StartPointPosition().x;
  LevelObstacles.clear();
  // Each tag takes a walk of the whole tree, so the list is grouped by tag and not by place.
  for (const std::string_view tag :
       {Tags::Block, Tags::Dead, Tags::Pendulum, Tags::Fire, Tags::Danger}) {
    CollectObstacles(Host(), tag);
  }
  for (const Handle<Object>& obstacle : LevelObstacles) obstacle->SetLayer(Layers::Obstacle);
}

// The parent itself is not tested, and a tagged child is still searched for more.
void BaseLevelData::CollectObstacles(const Object& parent, std::string_view tag) {
  for (Object* child : parent.Children()) {
    if (child->HasTag(tag)) LevelObstacles.emplace_back(child);
    CollectObstacles(*child, tag);
  }
}

float CampaignLevelData::FragilityMultiplier() const {
  constexpr float SuddenDeathFragility = 0.1f;
  return SuddenDeathMode ? SuddenDeathFragility : Fragility;
}

void CampaignLevelData::RegisterBanana(Banana& banana) { ListOnce(_bananas, banana); }

void CampaignLevelData::RegisterSpellBox(CampaignSpellBox& box) { ListOnce(_spellBoxes, box); }

void CampaignLevelData::EnableCollectables() {
  for (const Handle<Banana>& banana : _bananas) banana->Host().SetActive(true);
  for (const Handle<CampaignSpellBox>& box : _spellBoxes) box->Show();
}

}  // namespace zubo
