/*
 * Passes a click on to the controller, with the kind that the button stands for.
 */
#include "spells/power_ups/power_up_entry.h"

#include "race/zubo.h"
#include "spells/power_ups/power_up_controller.h"

namespace zubo {

void PowerUpEntry::OnClick() const { ZuBo::Instance()->PowerUpController->ShowPowerUpPopup(Type); }

}  // namespace zubo
