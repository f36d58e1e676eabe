/*
 * Reads whole files into memory, and replaces files by way of a draft beside them. The order of a
 * write matters: the draft is synced before the rename, so that the final name never leads to
 * bytes that are not yet on disk, and the folder is synced after it.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One `write` may take only a part: if it takes 4 of 10 bytes, the loop goes on with the other 6.
// A call that a signal interrupted is repeated.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// A rename is only durable once the folder that holds the name is.
void SyncFolder(const fs::path& path) {
  if (const FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      folder) {
    ::fsync(folder.Get());
  }
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Fails if the file has shrunk since its size was taken. An empty file gives an empty string,
  // not none.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
  // A sibling is on the same file system, which `rename` needs.
  const fs::path draft = fs::path(path) += ".new";
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  // A draft left by a killed process would keep its own permissions.
  fs::remove(draft, ignored);

  // The mode is set at creation, so a private file is at no moment open to others, and the rename
  // keeps it.
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  // `O_EXCL` fails if a draft is still there, rather than reusing it with its old mode.
  const FileDescriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  if (!file || !WriteAll(file, bytes) || ::fsync(file.Get()) != 0 ||
      ::rename(draft.c_str(), path.c_str()) != 0) {
    // The condition stops at its first failure, so `errno` tells of that step. It is read before
    // other calls can change it.
    const std::string reason = std::generic_category().message(errno);
    Log::Error("Could not write {}: {}", path.string(), reason);
    fs::remove(draft, ignored);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

void SetDamagedFileAside(const fs::path& path) {
  const fs::path aside = fs::path(path) += ".damaged";
  std::error_code ignored;
  fs::rename(path, aside, ignored);
  Log::Warning("{} is damaged. It was set aside as {}, and a new one is begun.", path.string(),
               aside.filename().string());
}

}  // namespace engine
