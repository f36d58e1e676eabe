/*
 * Stores each download under the hash of its URL's path and accepts a stored file only while its
 * bytes match the expected hash. LoadOrDownload hands the HTTP system both the matching stored
 * body, if there is one, and a check that writes new bytes to the folder.
 */
#include "engine/net/download_cache.h"

#include <filesystem>

#include "engine/net/internal/http_system.h"
#include "engine/storage/crypto.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::filesystem::path Folder() { return DataFolder::Path() / "downloads"; }

std::filesystem::path FileOf(const std::string& url) { return Folder() / HashOf(PathOfUrl(url)); }

// A missing file and one with other bytes both give none, so an outdated version is fetched anew.
std::optional<std::string> ReadVersion(const std::string& url, const std::string& hash) {
  auto bytes = ReadFile(FileOf(url));
  return bytes && HashOf(*bytes) == hash ? std::move(bytes) : std::nullopt;
}

}  // namespace

bool DownloadCache::IsCached(const std::string& url, const std::string& hash) {
  return ReadVersion(url, hash).has_value();
}

HttpRequest DownloadCache::LoadOrDownload(const std::string& url, const std::string& hash) {
  // Gives an error text, or none once the file is written. It owns copies of the path and the hash
  // because the request can outlive this call.
  const auto keep = [file = FileOf(url), hash](const std::string& bytes) {
    if (HashOf(bytes) != hash) {
      return std::optional<std::string>("The download does not have the expected hash");
    }
    WriteFileAtomically(file, bytes);
    return std::optional<std::string>();
  };
  return GetSystem<HttpSystem>().Send(
      {.Url = url, .Inspect = keep, .KnownBody = ReadVersion(url, hash)});
}

// The error code keeps a removal that fails from throwing.
void DownloadCache::Clear() {
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace engine
