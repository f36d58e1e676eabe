// Which build this is.
#pragma once

#include <string>

namespace zubo {

struct VersionProvider {
  // Read once from the asset "Version", which a release stamps with the commit and the build
  // number, apart by white space. Without it the defaults apply.
  static const VersionProvider& Instance();

  std::string Commit = "none-auto";
  int BuildNumber = 1;
};

}  // namespace zubo
