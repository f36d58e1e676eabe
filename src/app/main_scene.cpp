/*
 * Registers the builder of the main scene. The builder makes the root with its UI controller, has
 * the racers, the controllers and the screens added in turn, and hands the cameras and the canvas
 * of the navigation to the UI controller.
 */
#include "app/main_scene.h"

#include "app_services/resolution_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "progression/ui_controller.h"
#include "race/scenery/follow_camera.h"
#include "race/zubo.h"
#include "ui/entrance/loading_controller.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

void BuildMainScene() {
  Object& scene = Object::Create(std::string(MainSceneName));
  // Loading an episode replaces every open scene.
  scene.KeepAcrossScenes();

  auto& root = scene.AddChild("ZuBo").Add<ZuBo>();
  root.LocalizationParameters = root.Host().Add<LocalizationParameters>();
  root.UiController = root.Host().Add<UIController>();
  // Writes to root.UiController and sets root.PlayerCamera, so it stands after the first is
  // assigned and before the second is read.
  AddRacers(root, scene);
  AddControllers(root);

  auto& camera = root.PlayerCamera->Host().Get<Camera>();
  const NavigationParts navigation = BuildNavigation(scene, camera);
  root.UiController->MainCamera = camera;
  root.UiController->UICamera = navigation.Links.UiCamera;
  root.UiController->MainCanvas = navigation.Links.MainCanvas;
  AddScreens(root, scene, navigation);

  root.Host().Add<ResolutionController>();
  // Captures the Links object and not the local `navigation`, which is gone once the scene is
  // built.
  ResolutionController::ResolutionFinished.Subscribe(
      &navigation.Links, [&links = navigation.Links] { links.ResolutionFinished.Raise(); });
}

}  // namespace

void RegisterMainScene() {
  Scenes::Register(std::string(MainSceneName), {.Build = BuildMainScene});
}

}  // namespace zubo
