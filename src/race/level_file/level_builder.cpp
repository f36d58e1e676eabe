/*
 * Builds the object tree of a level under an inactive root: its data component, the two platforms,
 * the boundaries, the rocks and the hazards. BuildLevel does so at once, while AddPendingLevel
 * leaves a PendingLevel on the root that does it when ShowLevel asks. Both go through Fill, so the
 * two ways give the same level. ShowLevel keeps at most one pending level of its list built.
 */
#include "race/level_file/level_builder.h"

#include "race/layers.h"
#include "race/level/banana.h"
#include "race/level/block.h"
#include "race/level/head_start_target.h"
#include "race/level/level_data.h"
#include "race/level_art/level_art.h"
#include "race/level_file/hazard_builder.h"
#include "race/level_file/level_parts.h"
#include "race/spell_boxes/campaign_spell_box.h"

namespace zubo {
namespace {

using namespace LevelSpace;

// The slabs grow away from the playing space: the ceiling fills y from 7 to 10 and the water from
// -9 to -6.
constexpr float BoundaryThickness = 3;
constexpr float BananaRadius = 0.75f;

void AddBoundaries(Object& root, const LevelDefinition& level) {
  const float left = level.Start.Min.x - Overhang;
  const float right = level.Finish.Max.x + Overhang;
  AddSolid(root, ObjectNames::Top, {}, {{left, CeilingY}, {right, CeilingY + BoundaryThickness}});
  AddSolid(root, ObjectNames::Bottom, Tags::Water,
           {{left, WaterY - BoundaryThickness}, {right, WaterY}});
}

// The trigger covers the space above the platform up to y = 0. The marker it returns stands at a
// fixed x, whatever the platform's extent.
Object& AddStart(Object& root, const Rect& platform) {
  AddSolid(root, Tags::Entrance, Tags::Entrance, platform);
  AddTrigger(root, ObjectNames::FirstShootArea, {},
             {{platform.Min.x, platform.Max.y}, {platform.Max.x, 0}});
  return AddPart(root, "StartPoint", {}, {StartMarkerX, 0});
}

// The marker stands at the platform's left edge and the other parts are its children. For a finish
// from x = 100 to 140, the drop area runs from 101 to 140 and the hide area is a strip from 122 to
// 123, both reaching up to the ceiling.
Object& AddFinish(Object& root, const Rect& platform) {
  const auto above = [&](float from, float to) {
    return Rect{{from, platform.Max.y}, {to, CeilingY}};
  };
  const float edge = platform.Min.x;
  Object& marker = AddPart(root, "EndPoint", {}, {edge, 0});
  AddSolid(marker, ObjectNames::FinishArea, Tags::FinishArea, platform);
  AddTrigger(marker, ObjectNames::DropArea, {}, above(edge + 1, platform.Max.x));
  AddTrigger(marker, ObjectNames::HideArea, {}, above(edge + WalkLength, edge + WalkLength + 1));
  return marker;
}

std::string_view TagOf(RockKind kind) {
  if (kind == RockKind::Spikes) return Tags::Dead;
  return kind == RockKind::Thorns ? Tags::Danger : Tags::Block;
}

// The outline is already relative to the centre, so it serves as the collider's local shape
// unchanged.
void AddRock(Object& root, const RockDefinition& rock, const LevelArt* art) {
  Object& object = AddPart(root, NameOf(rock.Kind), TagOf(rock.Kind), rock.Center);
  object.Add<PolygonCollider>(rock.Outline);
  object.Add<Block>();
  if (rock.Kind == RockKind::Perch) object.Add<HeadStartTarget>();
  if (art) art->DressRock(object, rock);
}

Object& AddCollectable(Object& root, std::string_view name, Vec2 position, float radius) {
  Object& object = AddPart(root, name, {}, position);
  object.Add<CircleCollider>(radius).SetTrigger(true);
  return object;
}

// A box without a spell leaves PossibleSpells as the component has it, and hides what it holds.
void AddSpellBox(Object& root, const SpellBoxDefinition& box) {
  Object& object = AddCollectable(root, "SpellBox", box.Position, SpellBoxBase::TriggerRadius);
  auto& spellBox = object.Add<CampaignSpellBox>();
  if (box.Spell) spellBox.PossibleSpells = {*box.Spell};
  spellBox.ShowSpellToUser = box.Spell.has_value();
  spellBox.ExcludeSpells = {SpellId::TimelessShield};
}

BaseLevelData& AddStageData(Object& root, const LevelDefinition& level, const LevelArt* art) {
  auto& data = root.Add<CampaignLevelData>();
  data.DisableVerticalMovement = level.DisableVerticalMovement;
  data.SuddenDeathMode = level.SuddenDeathMode;
  data.HorizontalSpeedMultiplier = level.HorizontalSpeedMultiplier;
  data.Fragility = level.Fragility;
  for (const Vec2& position : level.Bananas) {
    Object& banana = AddCollectable(root, ObjectNames::Banana, position, BananaRadius);
    banana.Add<Banana>();
    if (art) art->DressBanana(banana);
  }
  for (const SpellBoxDefinition& box : level.SpellBoxes) AddSpellBox(root, box);
  return data;
}

// The positions become bare marker objects, with no box on them.
BaseLevelData& AddRaceData(Object& root, const LevelDefinition& level) {
  auto& data = root.Add<MultiplayerLevelData>();
  data.HorizontalSpeedMultiplier = level.HorizontalSpeedMultiplier;
  data.FragilityMultiplier = level.Fragility;
  for (const Vec2& position : level.BoxPositions) {
    data.PossibleBoxPositions.emplace_back(AddPart(root, "BoxPosition", {}, position));
  }
  return data;
}

// The episode is not part of the name, so stage 3 has the same root name in all episodes.
std::string RootName(const LevelId& id) { return fmt::format("{}{}", id.Kind, id.Number); }

// The data component comes first, since the start and end markers are stored in it. DressLevel
// comes last, when all parts of the level are there. The root must be inactive and hold nothing of
// an earlier build.
void Fill(Object& root, const LevelDefinition& level, const LevelArt* art) {
  BaseLevelData& data =
      level.Id.IsStage() ? AddStageData(root, level, art) : AddRaceData(root, level);
  data.Id = level.Id;
  data.StartPointTransform = AddStart(root, level.Start);
  data.EndPointTransform = AddFinish(root, level.Finish);
  AddBoundaries(root, level);
  for (const RockDefinition& rock : level.Rocks) AddRock(root, rock, art);
  AddHazards(root, level, art);
  if (art) art->DressLevel(root, level);
}

}  // namespace

Object& BuildLevel(const LevelDefinition& level, const LevelArt* art, Object* parent) {
  Object& root = Object::CreateInactive(RootName(level.Id), parent);
  Fill(root, level, art);
  return root;
}

void PendingLevel::Build() {
  // A second call without a LetGo between does nothing, so the parts are not made twice.
  if (std::exchange(_isBuilt, true)) return;
  // This LevelArt lives only until the end of the call, so nothing that is dressed may keep a
  // pointer to it.
  const std::optional<LevelArt> art =
      _art ? std::optional<LevelArt>(std::in_place, *_art) : std::nullopt;
  Fill(Host(), _level, art ? &*art : nullptr);
}

void PendingLevel::LetGo() {
  // Does nothing to a level that is not built, and clears the flag so that the next Build runs
  // again.
  if (!std::exchange(_isBuilt, false)) return;
  Object& root = Host();
  // At once, so that a build that follows in the same frame finds nothing of the last one.
  const std::vector<Object*> children(root.Children().begin(), root.Children().end());
  for (Object* child : children) child->DestroyNow();
  // Gathered first, so that the root's list is not walked while components are being destroyed.
  // This component is left out, since it holds the definition for the next build.
  std::vector<Component*> made;
  for (const auto& component : root.Components()) {
    if (component.get() != this) made.push_back(component.get());
  }
  for (Component* component : made) component->DestroyNow();
}

Object& AddPendingLevel(LevelDefinition level, std::optional<EpisodeType> art, Object* parent) {
  Object& root = Object::CreateInactive(RootName(level.Id), parent);
  root.Add<PendingLevel>(std::move(level), art);
  return root;
}

Object& ShowLevel(std::span<const Handle<Object>> levels, size_t index) {
  // Checked before anything is hidden, so a bad index leaves the levels as they were. The handles
  // themselves must all point to living objects.
  if (index >= levels.size()) throw std::out_of_range(fmt::format("No level {}", index));
  Object& shown = *levels[index];
  // The shown one too, so that showing a level always enables it afresh.
  for (const Handle<Object>& level : levels) {
    level->SetActive(false);
    // Compared by object and not by index. The shown level keeps what it has built, so showing it
    // again does not build it anew.
    if (level.Get() == &shown) continue;
    if (auto* pending = level->Find<PendingLevel>()) pending->LetGo();
  }
  // Built while still inactive, so that the level is complete when it is enabled.
  if (auto* pending = shown.Find<PendingLevel>()) pending->Build();
  shown.SetActive(true);
  return shown;
}

}  // namespace zubo
