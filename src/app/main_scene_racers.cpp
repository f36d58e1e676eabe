/*
 * Builds the local player, three opponents and three bots under one "Racers" object, then what
 * depends on them: the camera that follows the player and the level sign. It fills the root's
 * lists of racers, and needs root.UiController to be set already.
 */
#include "app/main_scene.h"
#include "engine/render/text_renderer.h"
#include "progression/main_hand_controller.h"
#include "progression/ui_controller.h"
#include "race/character/racer_builder.h"
#include "race/layers.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/moving_text.h"
#include "race/sync/synced_character_controller.h"
#include "race/zubo.h"
#include "ui/kit/theme.h"

namespace zubo {
namespace {

constexpr int RivalCount = 3;
constexpr Vec2 LevelSignPosition{-31.5f, -0.9f};

TextRenderer& AddLevelText(Object& parent) {
  Object& sign = parent.AddChild("LevelText");
  sign.SetPosition(LevelSignPosition);
  auto& text = sign.Add<TextRenderer>("", kit::Outlined(kit::FontSize::Huge));
  text.SortingLayer = SortingLayers::Collectables;
  return text;
}

}  // namespace

void AddRacers(ZuBo& root, Object& scene) {
  Object& racers = scene.AddChild("Racers");
  // Slots are handed out in the order of building. With S for LocalRacerSlot, the player gets S,
  // Opponent1 S+1, Bot1 S+2, Opponent2 S+3, and so on to Bot3 with S+6.
  int slot = LocalRacerSlot;
  root.Players.emplace_back(BuildRacerSlot<PlayerController>("Player1", slot++, &racers));
  for (int i = 1; i <= RivalCount; ++i) {
    auto& opponent =
        BuildRacerSlot<OpponentController>(fmt::format("Opponent{}", i), slot++, &racers);
    // Only the opponents get a synced character here, the bots do not.
    opponent.MultiplayerCharacterController = AttachCharacter<SyncedCharacterController>(opponent);
    root.Opponents.emplace_back(opponent);
    root.Bots.emplace_back(BuildRacerSlot<BotController>(fmt::format("Bot{}", i), slot++, &racers));
  }

  // Reads the player's character, so the player has to be built first.
  root.PlayerCamera = BuildPlayerCamera(root.Player1()->Character.Get(), &scene);
  root.UiController->LevelText = AddLevelText(racers);
  scene.AddChild("MovingText").Add<MovingText>();
  root.Host().Add<MainHandController>();
}

}  // namespace zubo
