// A racer in an open level built in code, for tests of whatever happens in a race.
#pragma once

#include "race/character/character_controller.h"
#include "race/character/racer_builder.h"
#include "race/character/rope_controller.h"
#include "race/level/block.h"
#include "race/level/level_data.h"
#include "support/engine_test.h"

namespace zubo {

class PlainCharacter final : public CharacterController {};

class SwingFixture : public EngineTest {
 protected:
  // Heights and the finish line in world units: the racer has 13 between water and ceiling, and
  // starts at x -33.
  static constexpr float CeilingY = 7;
  static constexpr float WaterY = -6;
  static constexpr float PlatformY = -2.55f;
  static constexpr float FinishY = -5;
  static constexpr float EndX = 100;

  SwingFixture() { BuildWorld(); }

  // Also after `ResetEngine`, for another run.
  void BuildWorld() {
    ConfigureRacePhysics();
    BuildLevel();
    _player = BuildRacerSlot<PlayerController>("Player", LocalRacerSlot);
    _racer = AttachCharacter<PlainCharacter>(*_player);
    // Subscribed before the player is enabled, and again for each new racer. What enabling sets
    // off is cleared below, but a death while the racer settles for 0.2 seconds does count.
    _racer->Died.Subscribe(Forever, [this](DeathReason reason, int, PlayerControllerBase&) {
      _deaths.push_back(reason);
    });
    _racer->PlayerReachedEnd.Subscribe(Forever, [this] { ++_finishes; });
    _player->EnablePlayer();
    _deaths.clear();
    _finishes = 0;
    RunSeconds(0.2);
  }

  // Takes the area by its lower left and upper right corners: the ceiling, from (-60, 7) to (160,
  // 10), gets its centre at (50, 8.5) and a box of 220 by 3.
  Object& AddSolid(std::string_view name, std::string_view tag, const Rect& area) {
    Object& object = _level->Host().AddChild(std::string(name));
    object.SetTag(tag);
    object.SetPosition(area.Center());
    object.Add<BoxCollider>(area.Size());
    return object;
  }

  Object& AddTrigger(std::string_view name, std::string_view tag, const Rect& area) {
    Object& object = AddSolid(name, tag, area);
    object.Get<Collider>().SetTrigger(true);
    return object;
  }

  Object& AddRock(Vec2 center, Vec2 size, std::string_view tag = Tags::Block) {
    Object& rock = _level->Host().AddChild("Rock");
    const Vec2 half = size / 2.f;
    rock.SetTag(tag);
    rock.SetLayer(Layers::Obstacle);
    rock.SetPosition(center);
    // The corners are relative to the centre, counterclockwise from the lower left, so a caller
    // can still turn the rock. A size of (2, 4) gives (-1, -2), (1, -2), (1, 2) and (-1, 2).
    rock.Add<PolygonCollider>(
        std::vector{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
    rock.Add<Block>();
    return rock;
  }

  Rigidbody& Body() { return _racer->ActorRigidbody(); }
  RopeController& Rope() { return *_racer->RopeController(); }

  // Takes the racer off the start without gravity, and sends it on its way.
  void Launch(Vec2 position, Vec2 velocity) {
    // Gravity stays off until a test sets the scale again. The velocity comes last, after the
    // three frames, so the racer leaves from exactly `position`.
    Body().GravityScale = 0;
    Body().Velocity = {};
    Body().SetPosition(position);
    RunFrames(3);
    Body().Velocity = velocity;
  }

  Handle<CampaignLevelData> _level;
  Handle<PlayerController> _player;
  Handle<CharacterController> _racer;
  std::vector<DeathReason> _deaths;
  int _finishes = 0;

 private:
  void BuildLevel() {
    // Stays inactive until its points and areas are all in place, so that the level does not start
    // half built.
    Object& root = Object::CreateInactive("Level");
    _level = root.Add<CampaignLevelData>();
    _level->StartPointTransform = root.AddChild("Start");
    _level->StartPointTransform->SetPosition({-33, 0});
    _level->EndPointTransform = root.AddChild("End");
    _level->EndPointTransform->SetPosition({EndX, 0});
    AddSolid(ObjectNames::Top, "", {{-60, CeilingY}, {EndX + 60, CeilingY + 3}});
    AddSolid(ObjectNames::Bottom, Tags::Water, {{-60, WaterY - 3}, {EndX + 60, WaterY}});
    AddSolid("Entrance", Tags::Entrance, {{-36, WaterY}, {-26.5f, PlatformY}});
    AddTrigger(ObjectNames::FirstShootArea, "", {{-36, PlatformY}, {-26.5f, 0}});
    AddSolid(ObjectNames::FinishArea, Tags::FinishArea, {{EndX, WaterY}, {EndX + 50, FinishY}});
    // Begins 1 past the edge of the finish ground; the hide area is a strip 1 wide, 21 farther in.
    AddTrigger(ObjectNames::DropArea, "", {{EndX + 1, FinishY}, {EndX + 50, CeilingY}});
    AddTrigger(ObjectNames::HideArea, "", {{EndX + 22, FinishY}, {EndX + 23, CeilingY}});
    root.SetActive(true);
  }
};

}  // namespace zubo
