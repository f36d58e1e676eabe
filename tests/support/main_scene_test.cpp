#include "support/main_scene_test.h"

#include "app/entrance_scene.h"
#include "app_services/startup/first_session.h"

namespace zubo {

void MainSceneTest::Launch() {
  BeginLaunch();
  if (!RunUntilMainScene()) throw std::runtime_error("The game did not reach the main scene");
  RunSeconds(1);
}

void MainSceneTest::BeginLaunch() {
  FirstSession::MarkBegun();
  LoadEntranceScene(Backend().Url());
}

bool MainSceneTest::RunUntilMainScene() {
  return RunUntil([] { return ZuBo::Instance() != nullptr; });
}

}  // namespace zubo
