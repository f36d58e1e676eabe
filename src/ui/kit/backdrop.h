// The jungle scenery behind the full-screen menus.
#pragma once

#include "ui/kit/kit.h"

namespace zubo::kit {

// Covers its parent, so add it first. A darker `shade` calms it behind a busy screen.
// A backdrop wider than the screen enlarges its scenery by `sceneryScale` to cover itself.
ui::Box& AddMenuBackdrop(Parent panel, Color shade = {1, 1, 1, 1}, float sceneryScale = 1);

}  // namespace zubo::kit
