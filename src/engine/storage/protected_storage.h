// Keeps secrets, such as the session token, encrypted in files that only their owner can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The key comes from a random file in the data folder and from the machine's id, so a copy of the
// folder gives nothing away elsewhere. It is no defence against the user's own programs.
class ProtectedStorage {
 public:
  // None when nothing is stored under the name, or it cannot be decrypted.
  static std::optional<std::string> Get(std::string_view name);

  // On disk when the call returns true.
  static bool Set(std::string_view name, std::string_view secret);

  static void Delete(std::string_view name);
  static void DeleteAll();
};

}  // namespace engine
