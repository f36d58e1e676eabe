#include "support/main_scene_test.h"

#include "app/entrance_scene.h"
#include "app_services/startup/first_session.h"
#include "ui/kit/kit.h"

namespace zubo {

void MainSceneTest::Launch() {
  BeginLaunch();
  if (!RunUntilMainScene()) throw std::runtime_error("The game did not reach the main scene");
  RunSeconds(1);
}

void MainSceneTest::BeginLaunch() {
  FirstSession::MarkBegun();
  Backend().Settings().TeachesNewPlayers = _teachesNewPlayers;
  LoadEntranceScene(Backend().Url());
}

void MainSceneTest::EnsurePanel(ContentType type) {
  PanelManager& panels = *Nav::Panel();
  if (!panels.Defines(type))
    panels.Definitions.Add(type, kit::AddScreen<PanelView>(panels, NameOf(type)));
}

std::string MainSceneTest::TakeNotice() {
  RunSeconds(1);
  if (!Shows("GeneralInformationNotification/Title")) return "none";
  std::string shown = fmt::format("{} / {}", TextOf("GeneralInformationNotification/Title"),
                                  TextOf("GeneralInformationNotification/Description"));
  Nav::Notification()->EmptyQueue();
  RunSeconds(5);
  return shown;
}

bool MainSceneTest::RunUntilMainScene() {
  return RunUntil([] { return ZuBo::Instance() != nullptr; });
}

}  // namespace zubo
