/*
 * Reads the reward from the session's config once, on start: 50 shows as "+50".
 */
#include "race/scenery/free_banana_count_script.h"

#include "engine/ui/label.h"
#include "race/race_context.h"

namespace zubo {

void FreeBananaCountScript::OnStart() {
  Host().Get<ui::Label>().SetText(
      fmt::format("+{}", RaceSession::Current().Config().RetentionBonusReward));
}

}  // namespace zubo
