/*
 * Parses the hexadecimal texts and joins the sample groups into one list, built on first use.
 */
#include "models/samples/wire_sample.h"

#include <sstream>

namespace zubo {

Hex::Hex(const std::string& text) {
  std::istringstream groups(text);
  for (std::string group; groups >> group;) {
    if (group.starts_with('#')) {
      group.erase(0, 1);
      // Taken before the count's own bytes are appended, so the offset points at them: "#0300
      // 616263" gives offset 0, width 2.
      Counts.push_back({Data.size(), group.size() / 2});
    }
    for (std::size_t i = 0; i < group.size(); i += 2) {
      Data.push_back(static_cast<std::uint8_t>(std::stoi(group.substr(i, 2), nullptr, 16)));
    }
  }
}

const WireSamples& AllWireSamples() {
  static const WireSamples all = [] {
    WireSamples samples;
    for (const WireSamples& group : {RecordSamples(), MessageSamples(), LobbySamples()}) {
      samples.insert(samples.end(), group.begin(), group.end());
    }
    return samples;
  }();
  return all;
}

}  // namespace zubo
