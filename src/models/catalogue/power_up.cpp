/*
 * Passes a power-up's type and price to the wire.
 */
#include "models/catalogue/power_up.h"

#include "models/wire/wire.h"

namespace zubo {

void PowerUp::Fields(Wire& wire) { wire(Type, Price); }

}  // namespace zubo
