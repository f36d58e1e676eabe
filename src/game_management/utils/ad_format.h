// The kinds of advertisement, shared by the kit's reports and its ad layer.
#pragma once

#include <cstdint>
#include <string_view>

namespace TollikUtils {
namespace Models {

enum class AdFormat : int32_t {
  None = 0,
  Banner = 1,
  Interstitial = 2,
  RewardedVideo = 3,
  Native = 4
};

}  // namespace Models

namespace AdFormatExtensions {

constexpr Models::AdFormat ToAdFormat(std::string_view text) {
  using enum Models::AdFormat;
  if (text.find("banner") != std::string_view::npos) return Banner;
  if (text.find("interstitial") != std::string_view::npos) return Interstitial;
  return text.find("rewarded") != std::string_view::npos ? RewardedVideo : None;
}

}  // namespace AdFormatExtensions
}  // namespace TollikUtils
