#include "engine/storage/zip_archive.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// A bundle of ours unpacks to well under a megabyte, and what it unpacks to stays in memory: a
// few kilobytes that claim to unpack to hundreds of megabytes are refused before they are read.
constexpr zip_uint64_t MaxUnpackedSize = zip_uint64_t{32} << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Source SourceOf(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

// The archive takes a share of the source, so the caller's stays valid.
Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
  if (archive) zip_source_keep(source.get());
  return archive;
}

void Require(bool condition) {
  if (!condition) throw std::runtime_error("The archive could not be packed");
}

// Zip stores local times: this one reads 1 January 2000, 00:00, in every zone.
std::time_t FixedTime() {
  std::tm time{};
  time.tm_year = 100;
  time.tm_mday = 1;
  time.tm_isdst = -1;
  return std::mktime(&time);
}

std::optional<std::string> ReadEntry(const Archive& archive, const zip_stat_t& stat) {
  const Entry entry(zip_fopen_index(archive.get(), stat.index, 0), &zip_fclose);
  std::string bytes(stat.size, '\0');
  char beyond = 0;
  // The checksum is only compared by the read that meets the end.
  if (!entry || zip_fread(entry.get(), bytes.data(), stat.size) != std::ssize(bytes) ||
      zip_fread(entry.get(), &beyond, 1) != 0) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string PackZip(const ArchiveFiles& files) {
  const Source target = SourceOf({});
  Archive archive = Open(target, ZIP_TRUNCATE);
  Require(archive && !files.empty());
  for (const auto& [path, bytes] : files) {
    const Source source = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source.get(), 0);
    Require(index >= 0);
    zip_source_keep(source.get());
    zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), FixedTime(), 0);
  }
  // Closing frees the archive, unless it fails.
  zip_t* unclosed = archive.release();
  archive.reset(zip_close(unclosed) == 0 ? nullptr : unclosed);

  zip_stat_t stat;
  Require(!archive && zip_source_stat(target.get(), &stat) == 0);
  std::string bytes(stat.size, '\0');
  Require(zip_source_open(target.get()) == 0 &&
          zip_source_read(target.get(), bytes.data(), stat.size) == std::ssize(bytes));
  return bytes;
}

std::optional<ArchiveFiles> UnpackZip(std::string_view bytes) {
  const Source source = SourceOf(bytes);
  const Archive archive = Open(source, ZIP_RDONLY);
  if (bytes.empty() || !archive) return std::nullopt;
  ArchiveFiles files;
  zip_uint64_t room = MaxUnpackedSize;
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || stat.size > room) {
      return std::nullopt;
    }
    room -= stat.size;
    auto content = ReadEntry(archive, stat);
    if (!content) return std::nullopt;
    if (!std::string_view(stat.name).ends_with('/')) {
      files.insert_or_assign(stat.name, std::move(*content));
    }
  }
  return files;
}

}  // namespace engine
