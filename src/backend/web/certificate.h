// The backend's own self-signed certificate, which its clients are told to trust.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zubo::backend {

struct Certificate {
  // Keeps the one in `folder` while it is in date and valid for "localhost" and all of the IPv4
  // `addresses`. Otherwise makes a new one there, or throws.
  static Certificate LoadOrMake(const std::filesystem::path& folder,
                                const std::vector<std::string>& addresses);

  std::filesystem::path PublicFile;
  std::filesystem::path KeyFile;
};

}  // namespace zubo::backend
