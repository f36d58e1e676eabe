// Holds the named values with which a service tunes the game without a new build.
#pragma once

#include "game_management/kit_prelude.h"
#include "game_management/utils/json_value.h"

namespace TollikGM {

// Most code reads it through a `RemoteVariable`. A missing key gives the caller's default, while a
// value of the wrong type gives zero or false.
class TolRemoteSettingsProvider : public Trackable {
 public:
  virtual ~TolRemoteSettingsProvider() = default;

  // True once it has settled, with values or without.
  bool IsInitialized() const { return _isInitialized; }
  bool IsRemoteSettingsReceived() const { return _isRemoteSettingsReceived; }
  void DoAfterInitialized(Action action);

  bool HasKey(std::string_view key) const { return Lookup(key).has_value(); }
  int GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
  bool GetBool(std::string_view key, bool fallback) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
  }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto value = Lookup(key);
    return value ? value->As<T>().value_or(T()) : std::move(fallback);
  }

  // Items that are no `T` are skipped; with none left the result is `fallback`.
  template <class T>
  std::vector<T> GetArray(std::string_view key, std::vector<T> fallback) const {
    const auto value = Lookup(key);
    if (value && !value->IsList()) _log.Error("Incoming object is NOT list!!!!");
    const std::vector<T> items = value.value_or(JsonValue()).ItemsAs<T>();
    return items.empty() ? fallback : items;
  }

  // One physics step after each `RemoteSettingsReceived`.
  Event<bool /*isSuccess*/> Initialized;
  // Settings were taken from the service or the cache, or there are none to take.
  Event<bool /*isSuccess*/> RemoteSettingsReceived;

 protected:
  virtual std::optional<JsonValue> Find(std::string_view key) const = 0;
  void SetRemoteSettingsReceived(bool isSuccess);

  TolLog _log{"TolRemoteSettingsProvider", DebugLevels::Info};

 private:
  std::optional<JsonValue> Lookup(std::string_view key) const;

  bool _isInitialized = false;
  bool _isRemoteSettingsReceived = false;
};

}  // namespace TollikGM
