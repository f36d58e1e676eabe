// What the victory panel's stars and its mascot play for each number of stars.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zubo {

struct StarAnimations {
  // Of the stars: the last of them lights up, and all of them are lit.
  std::string_view Lighting;
  std::string_view Lit;
  // Of the mascot.
  std::string_view Cheer;
  std::string_view Loop;

  static const StarAnimations& For(int stars) {
    static constexpr std::array<StarAnimations, 3> All{{
        {"OneStar", "OneStarLight", "WinScreenOneStar", "WinScreenOneStarLoop"},
        {"TwoStar", "TwoStarLight", "WinScreenTwoStar", "WinScreenTwoStarLoop"},
        {"ThreeStar", "ThreeStarLight", "WinScreenThreeStar", "WinScreenThreeStarLoop"},
    }};
    return All[std::clamp<int>(stars, 1, All.size()) - 1];
  }
};

}  // namespace zubo
