// Names a set of bundles, with the hash of each and the bundles that it needs.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Its text has a line `NAME HASH DEPENDENCY...` for each bundle, and travels as the file
// `FileName` in a bundle of its own.
class BundleManifest {
 public:
  static constexpr std::string_view FileName = "manifest.txt";

  // None when a line has no hash or a dependency is not listed.
  static std::optional<BundleManifest> Parse(const std::string& text);
  std::string Format() const;

  void Add(std::string name, std::string hash, std::vector<std::string> dependencies = {});

  std::vector<std::string> Bundles() const;
  // Those named `BASE.VARIANT`.
  std::vector<std::string> BundlesWithVariant() const;

  // Empty for a bundle that is not listed.
  std::string HashOfBundle(std::string_view name) const;

  // Direct and indirect, nearest first, each once and never the bundle itself.
  std::vector<std::string> AllDependencies(std::string_view name) const;

 private:
  struct Entry {
    std::string Hash;
    std::vector<std::string> Dependencies;
  };

  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
