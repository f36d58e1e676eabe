/*
 * Serves typed settings from a map in memory, which is loaded when the store is constructed. The
 * static functions pass through to that one store; its setters change only the map and raise
 * `_isChanged`. `Save` writes the whole map if the flag is up, and runs at the end of a frame, on
 * destruction and on request.
 */
#include "engine/storage/preferences.h"

#include <utility>

#include "engine/core/system.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences_file.h"
#include "engine/storage/protected_storage.h"

namespace engine {
namespace {

class PreferenceStore : public System {
 public:
  PreferenceStore() {
    // A missing file just leaves the map empty. One that does not parse is moved away, so that the
    // next save does not overwrite it.
    if (const auto text = ReadFile(_path)) {
      if (auto values = ParsePreferences(*text)) {
        _values = std::move(*values);
      } else {
        SetDamagedFileAside(_path);
      }
    }
  }

  // Catches changes made since the last frame ended.
  ~PreferenceStore() override { Save(); }

  void Run(Phase phase) override {
    if (phase == Phase::FrameEnd) Save();
  }

  template <class T>
  T Get(std::string_view key, const T& fallback) const {
    const auto found = _values.find(key);
    // `std::get_if` gives null for another type and converts nothing: an int 3 read as a float
    // gives the fallback.
    const T* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
  }

  void Set(std::string_view key, PreferenceValue value) {
    // Setting an equal value again, even in every frame, causes no write. The type counts too: an
    // int 1 replaces a float 1.
    if (const auto found = _values.find(key); found == _values.end() || found->second != value) {
      _values.insert_or_assign(std::string(key), std::move(value));
      _isChanged = true;
    }
  }

  bool Has(std::string_view key) const { return _values.contains(key); }

  // Deleting an absent key leaves the flag as it was, and `|=` keeps an earlier change pending.
  void Delete(std::string_view key) { _isChanged |= _values.erase(std::string(key)) > 0; }

  void Clear() {
    _values.clear();
    _isChanged = true;
  }

  // After a failure the next change tries again; trying in every frame would flood the log.
  void Save() {
    if (std::exchange(_isChanged, false)) {
      WriteFileAtomically(_path, FormatPreferences(_values), FileAccess::OwnerOnly);
    }
  }

 private:
  // Taken once, at construction: a later `DataFolder::SetPath` does not move a living store.
  std::filesystem::path _path = DataFolder::Path() / "preferences.txt";
  PreferenceMap _values;
  bool _isChanged = false;
};

PreferenceStore& Store() { return GetSystem<PreferenceStore>(); }

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Store().Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) {
  return Store().Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  // The copy makes `T` a `std::string`, the type that the variant holds.
  return Store().Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Store().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Store().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}

bool Preferences::GetFlag(std::string_view key, bool fallback) {
  return GetInt(key, fallback ? 1 : 0) == 1;
}

void Preferences::SetFlag(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool Preferences::HasKey(std::string_view key) { return Store().Has(key); }

void Preferences::DeleteKey(std::string_view key) { Store().Delete(key); }

void Preferences::DeleteAll() {
  Store().Clear();
  // This deletes files at once, while the emptied settings wait for the next save.
  ProtectedStorage::DeleteAll();
}

void Preferences::Save() { Store().Save(); }

}  // namespace engine
