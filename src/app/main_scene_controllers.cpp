#include "app/main_scene.h"
#include "progression/not_enough_currency_controller.h"
#include "progression/update_required_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/zubo.h"
#include "spells/power_ups/power_up_controller.h"

namespace zubo {

void AddControllers(ZuBo& root) {
  Object& host = root.Host();
  host.Add<UpdateRequiredController>();
  root.EpisodeController = host.Add<EpisodeController>();
  root.PowerUpController = PowerUpController::Build(host);
  root.NotEnoughCurrencyController = host.Add<NotEnoughCurrencyController>();
}

}  // namespace zubo
