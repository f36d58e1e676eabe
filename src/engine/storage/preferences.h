// The key-value store for local settings, kept in the data folder.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Changes reach the disk by themselves at the end of the frame. A key holds one type at a time:
// reading it as another gives the fallback.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // A flag is an int, and is on only when that is 1.
  static bool GetFlag(std::string_view key, bool fallback = false);
  static void SetFlag(std::string_view key, bool value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  // Forgets every setting, and what `ProtectedStorage` holds with them.
  static void DeleteAll();

  // Writes pending changes now.
  static void Save();
};

}  // namespace engine
