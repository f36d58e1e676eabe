// Typed names for single keys of the preferences. Every access goes to the store.
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/preferences.h"

namespace TollikUtils {

// The methods are const because setting a value changes the store, not this struct.
struct StoredText {
  std::string Get() const { return engine::Preferences::GetString(Key, Fallback); }
  void Set(std::string_view value) const { engine::Preferences::SetString(Key, value); }
  bool Exists() const { return engine::Preferences::HasKey(Key); }
  void Delete() const { engine::Preferences::DeleteKey(Key); }

  // A view does not own its characters, so the key's text must outlive the struct; a string
  // literal does.
  std::string_view Key;
  std::string_view Fallback{};
};

// Being an aggregate, it is filled in member order, key first, and the fallback may be left out.
struct StoredInt {
  int Get() const { return engine::Preferences::GetInt(Key, Fallback); }
  void Set(int value) const { engine::Preferences::SetInt(Key, value); }

  std::string_view Key;
  int Fallback = 0;
};

// Has no fallback of its own, so `Get` leaves the answer for an absent key to the store.
struct StoredFloat {
  float Get() const { return engine::Preferences::GetFloat(Key); }
  void Set(float value) const { engine::Preferences::SetFloat(Key, value); }

  std::string_view Key;
};

struct StoredFlag {
  bool Get() const { return engine::Preferences::GetFlag(Key, Fallback); }
  void Set(bool value) const { engine::Preferences::SetFlag(Key, value); }

  std::string_view Key;
  bool Fallback = false;
};

}  // namespace TollikUtils
