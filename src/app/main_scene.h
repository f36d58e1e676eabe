// Assembles the scene "Main": the root object with its controllers, the racers and every screen.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class ZuBo;
struct NavigationParts;

// It needs an authenticated session by the time it is activated.
void RegisterMainScene();

// The steps of the assembly, in order. Nothing is active yet while they run.
void AddRacers(ZuBo& root, Object& scene);
void AddControllers(ZuBo& root);
void AddScreens(ZuBo& root, Object& scene, const NavigationParts& navigation);

}  // namespace zubo
