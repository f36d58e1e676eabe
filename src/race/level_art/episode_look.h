// What makes each episode a place of its own: which of its pictures lie where, and how they move.
#pragma once

#include <string_view>
#include <vector>

#include "models/enums/campaign_enums.h"
#include "race/level_art/backdrop.h"

namespace zubo {

// Pictures are named within the episode's atlas. Every atlas also has "growth", "ceiling",
// "water_far", "water", "water_near", "fringe", "rock", "cap", "camp", "sign", "gate", "home" and
// "home_front".
struct EpisodeLook {
  static const EpisodeLook& Of(EpisodeType episode);

  std::string_view Atlas;
  std::vector<Sky::Stop> SkyStops;
  // From back to front.
  std::vector<Band::Style> Distance;
  std::vector<Motes::Style> Life;

  // How fast the water, or what stands for it, flows.
  float Current = 1;
  Color RockShade;
  Color RockLight;
  Color RockLine;
  float RockRounding = 0.5f;
};

}  // namespace zubo
