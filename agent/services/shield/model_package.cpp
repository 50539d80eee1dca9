#include "agent/services/shield/model_package.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <vector>

namespace MacAIShield {

namespace {

struct ReaderFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct WriterFree {
  void operator()(archive* a) const { archive_write_free(a); }
};

bool plainRelative(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto part = path.substr(start, slash == std::string::npos ? slash : slash - start);
    if (part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> unpackPackage(platform::ByteView zip,
                                         const std::filesystem::path& folder,
                                         const PackageLimits& limits) {
  std::unique_ptr<archive, ReaderFree> reader(archive_read_new());
  std::unique_ptr<archive, WriterFree> writer(archive_write_disk_new());
  if (!reader || !writer) return "unzip";
  archive_read_support_format_zip(reader.get());
  if (archive_read_open_memory(reader.get(), zip.data(), zip.size()) != ARCHIVE_OK) {
    return "not a zip";
  }
  // libarchive's own guards, beside the checks below: no "..", nothing written through a link,
  // nothing replaced; no owners, modes beyond the plain ones or times taken from the zip. (The
  // zip's paths are refused when absolute before they are put under the folder, which makes
  // them absolute.)
  archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                   ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                   ARCHIVE_EXTRACT_NO_OVERWRITE);
  std::uint64_t total = 0;
  std::size_t entries = 0;
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status != ARCHIVE_OK) return "not a zip";
    if (++entries > limits.maxEntries) return "too many entries";
    const char* raw = archive_entry_pathname(entry);
    const std::string path = raw != nullptr ? raw : "";
    if (!plainRelative(path)) return "entry outside the package: " + path;
    if (archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr) {
      return "link: " + path;
    }
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR) return "not a file: " + path;
    archive_entry_set_pathname(entry, (folder / path).c_str());
    archive_entry_set_perm(entry, type == AE_IFDIR ? 0700 : 0600);
    if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) {
      return "can't write " + path + ": " + archive_error_string(writer.get());
    }
    for (;;) {
      const la_ssize_t got = archive_read_data(reader.get(), buffer.data(), buffer.size());
      if (got < 0) return "not a zip";
      if (got == 0) break;
      total += static_cast<std::uint64_t>(got);
      if (total > limits.maxTotalBytes) return "more than the package may hold";
      if (archive_write_data(writer.get(), buffer.data(), static_cast<std::size_t>(got)) != got) {
        return "can't write " + path;
      }
    }
    if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) return "can't write " + path;
  }
  if (archive_write_close(writer.get()) != ARCHIVE_OK) return "can't finish the unpacking";
  return std::nullopt;
}

}  // namespace MacAIShield
