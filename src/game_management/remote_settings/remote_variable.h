// A value that the service may tune. It holds its default until remote settings arrive, and follows
// them from then on. It may be a member or a static, and may be made at any time.
#pragma once

#include "game_management/kit_prelude.h"
#include "game_management/remote_settings/tol_remote_settings_provider.h"

namespace TollikGM {

class RemoteVariable : public Trackable {
 public:
  RemoteVariable(const RemoteVariable&) = delete;
  RemoteVariable& operator=(const RemoteVariable&) = delete;
  virtual ~RemoteVariable();

  // With an empty key the variable never changes.
  const std::string& RemoteKey() const { return _remoteKey; }
  // Whether the value came from the settings.
  bool IsUpdated() const { return _isUpdated; }
  virtual std::string ConvertToString() const = 0;

  // For the provider, whenever it has taken settings.
  static void UpdateAll();

  Event<> ValueUpdated;

 protected:
  explicit RemoteVariable(std::string remoteKey);

  void TryUpdateValue();

 private:
  virtual void UpdateValue(const TolRemoteSettingsProvider& settings) = 0;
  virtual void RestoreDefault() = 0;

  static const StaticReset _reset;

  std::string _remoteKey;
  bool _isUpdated = false;
};

template <class T>
class RemoteValue final : public RemoteVariable {
 public:
  RemoteValue(std::string_view remoteKey, T defaultValue)
      : RemoteVariable(std::string(remoteKey)), _default(defaultValue), _value(defaultValue) {
    TryUpdateValue();
  }

  const T& Value() const { return _value; }
  const T& Default() const { return _default; }
  operator const T&() const { return _value; }

  std::string ConvertToString() const override {
    if constexpr (std::same_as<T, bool>) {
      return BoolText(_value);
    } else {
      return fmt::to_string(_value);
    }
  }

 private:
  void UpdateValue(const TolRemoteSettingsProvider& settings) override {
    _value = settings.Get(RemoteKey(), T());
  }
  void RestoreDefault() override { _value = _default; }

  T _default;
  T _value;
};

using RemoteInt = RemoteValue<int>;
using RemoteBool = RemoteValue<bool>;
using RemoteFloat = RemoteValue<float>;
using RemoteString = RemoteValue<std::string>;
using RemoteJsonString = RemoteString;

}  // namespace TollikGM
