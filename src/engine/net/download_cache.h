// Keeps downloaded files in the data folder, one version of each address.
#pragma once

#include <string>

#include "engine/net/http.h"

namespace engine {

// A hash is `HashOf` the file's bytes. The server's name is no part of an address here, so a
// content server that moves costs no second download.
class DownloadCache {
 public:
  static bool IsCached(const std::string& url, const std::string& hash);

  // Answers from the cache without the network when it can. Otherwise it downloads and replaces
  // the cached version; bytes with another hash fail the request as a network error.
  [[nodiscard]] static HttpRequest LoadOrDownload(const std::string& url, const std::string& hash);

  static void Clear();
};

}  // namespace engine
