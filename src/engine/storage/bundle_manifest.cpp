/*
 * Converts between the line-based text of a manifest and a map keyed by bundle name, and answers
 * queries from that map. Parsing fills the map through the same `Add` that callers use, and then
 * checks that each dependency is itself listed; `Add` alone checks nothing. As the map is sorted,
 * the text and the lists of names come out in name order, whatever the order of adding.
 */
#include "engine/storage/bundle_manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

namespace engine {

std::optional<BundleManifest> BundleManifest::Parse(const std::string& text) {
  BundleManifest manifest;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    std::string hash;
    // A blank line fails here too, and refuses the whole text.
    if (!(words >> name >> hash)) return std::nullopt;
    manifest.Add(name, hash, {std::istream_iterator<std::string>(words), {}});
  }
  // The check waits for the last line, since a bundle may depend on one that is listed further
  // down.
  const auto isListed = [&manifest](const auto& name) { return manifest._entries.contains(name); };
  for (const auto& [name, entry] : manifest._entries) {
    if (!std::ranges::all_of(entry.Dependencies, isListed)) return std::nullopt;
  }
  return manifest;
}

std::string BundleManifest::Format() const {
  std::string text;
  for (const auto& [name, entry] : _entries) {
    // Without dependencies the line ends in a space, which `Parse` skips as whitespace.
    text += fmt::format("{} {} {}\n", name, entry.Hash, fmt::join(entry.Dependencies, " "));
  }
  return text;
}

void BundleManifest::Add(std::string name, std::string hash,
                         std::vector<std::string> dependencies) {
  _entries.insert_or_assign(std::move(name), Entry{std::move(hash), std::move(dependencies)});
}

std::vector<std::string> BundleManifest::Bundles() const {
  std::vector<std::string> names;
  names.reserve(_entries.size());
  for (const auto& [name, entry] : _entries) {
    names.push_back(name);
  }
  return names;
}

std::vector<std::string> BundleManifest::BundlesWithVariant() const {
  std::vector<std::string> names = Bundles();
  std::erase_if(names, [](const auto& name) { return name.find('.') == std::string::npos; });
  return names;
}

std::string BundleManifest::HashOfBundle(std::string_view name) const {
  const auto found = _entries.find(name);
  return found != _entries.end() ? found->second.Hash : std::string();
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view name) const {
  std::vector<std::string> reached = {std::string(name)};
  // `reached` is both the queue and the set of names seen. If a needs b and c, and b needs d, it
  // grows from a to a b c to a b c d, and b c d is returned.
  for (size_t next = 0; next < reached.size(); ++next) {
    const auto found = _entries.find(reached[next]);
    if (found == _entries.end()) continue;
    for (const std::string& dependency : found->second.Dependencies) {
      if (std::ranges::find(reached, dependency) == reached.end()) reached.push_back(dependency);
    }
  }
  // The start stayed in front until now so that a cycle back to it would not list it.
  reached.erase(reached.begin());
  return reached;
}

}  // namespace engine
