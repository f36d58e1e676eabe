/*
 * Keeps each secret in a sealed file of its own, in one folder that also holds the random key
 * file. The encryption key joins that file's text with the machine's id, so a secret opens only
 * while both stay the same. Deleting everything removes the key file too, and the next `Set` makes
 * a new one.
 */
#include "engine/storage/protected_storage.h"

#include <filesystem>

#include "engine/device/device.h"
#include "engine/storage/crypto.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t KeySize = 32;

fs::path Folder() { return DataFolder::Path() / "protected"; }

// Hashing lets a name hold characters that a file name cannot, such as a slash.
fs::path FileOf(std::string_view name) { return Folder() / (HashOf(name) + ".sealed"); }

std::optional<std::string> LoadOrMakeKey() {
  const fs::path path = Folder() / "key";
  std::optional<std::string> key = ReadFile(path);
  // 32 bytes make 64 digits. A file of another size is replaced, and what the old key sealed no
  // longer opens.
  if (!key || key->size() != KeySize * 2) {
    key = RandomHex(KeySize);
    // A key that is not on disk must not be used: the next run could not open what it sealed.
    if (!WriteFileAtomically(path, *key, FileAccess::OwnerOnly)) return std::nullopt;
  }
  return *key + Device::MachineId();
}

}  // namespace

std::optional<std::string> ProtectedStorage::Get(std::string_view name) {
  const auto sealed = ReadFile(FileOf(name));
  // Looking up an absent secret makes no key file.
  const auto key = sealed ? LoadOrMakeKey() : std::nullopt;
  if (!key) return std::nullopt;
  auto secret = Unseal(*sealed, *key);
  if (!secret) SetDamagedFileAside(FileOf(name));
  return secret;
}

bool ProtectedStorage::Set(std::string_view name, std::string_view secret) {
  const auto key = LoadOrMakeKey();
  return key && WriteFileAtomically(FileOf(name), Seal(secret, *key), FileAccess::OwnerOnly);
}

void ProtectedStorage::Delete(std::string_view name) {
  std::error_code ignored;
  fs::remove(FileOf(name), ignored);
}

void ProtectedStorage::DeleteAll() {
  std::error_code ignored;
  fs::remove_all(Folder(), ignored);
}

}  // namespace engine
