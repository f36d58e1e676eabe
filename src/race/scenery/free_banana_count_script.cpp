#include "race/scenery/free_banana_count_script.h"

#include "engine/ui/label.h"
#include "server_client/client.h"

namespace zubo {

void FreeBananaCountScript::OnStart() {
  Host().Get<ui::Label>().SetText(fmt::format("+{}", Client::GameConfig.RetentionBonusReward));
}

}  // namespace zubo
