// Marks a toggle that is drawn as an on-off switch, which clicks unlike a tab when touched.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class Switch final : public Component {};

}  // namespace zubo
