// Names an asset and the bundle that holds it.
#pragma once

#include <string>
#include <string_view>

#include "models/common/letter_case.h"

namespace zubo {

class AssetBundleInfo {
 public:
  AssetBundleInfo() = default;
  AssetBundleInfo(std::string assetName, std::string_view bundleName)
      : AssetName(std::move(assetName)), _bundleName(FoldCase(bundleName)) {}

  std::string AssetName;
  int Version = 0;
  int BundleSize = 0;

  // In lower case.
  const std::string& BundleName() const { return _bundleName; }

 private:
  std::string _bundleName;
};

}  // namespace zubo
