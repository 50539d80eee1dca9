/*
 * Unpacks a model package held in memory into two byte buffers, the model and its labels, writing
 * nothing to disk. readPackage walks the zip's entries in order and checks each one's path and
 * kind, even those it then skips, before readEntry inflates the two it wants under a byte limit.
 * The first problem ends the walk and is returned as a short reason.
 */
#include "agent/services/shield/model_package.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace MacAIShield {

namespace {

constexpr const char* kPackageModelEntry = "model.onnx";
constexpr const char* kPackageLabelsEntry = "labels.txt";

// Lets unique_ptr free the reader on every return path, the refusals included.
struct PackageReaderFree {
  void operator()(archive* a) const { archive_read_free(a); }
};

// Looks for ".." as a whole part between slashes: "a/../b" is refused at its second part, while
// "a..b" passes.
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

// The current entry's data, refused once it would pass `cap`: it asks the inflater for at most
// one byte beyond what is left, so no more than that is ever inflated.
std::optional<std::string> readEntry(archive* reader, archive_entry* entry, const std::string& path,
                                     std::uint64_t cap, platform::Bytes& out) {
  const std::string tooLarge = path + " is larger than the package may hold";
  // A stated size allows a refusal before anything is inflated, but it may be missing or untrue,
  // so the loop below counts for itself.
  if (archive_entry_size_is_set(entry) != 0) {
    const la_int64_t stated = archive_entry_size(entry);
    if (stated < 0 || static_cast<std::uint64_t>(stated) > cap) return tooLarge;
    out.reserve(static_cast<std::size_t>(stated));
  }
  constexpr std::uint64_t kPiece = 64 * 1024;
  std::vector<std::uint8_t> piece(kPiece);
  for (;;) {
    // Cannot wrap below zero: out starts empty and never grows past cap.
    const std::uint64_t left = cap - out.size();
    // With cap 100 and 100 bytes held, left is 0 and one byte is asked for: getting none means the
    // entry fits exactly, getting one means it is too large.
    const auto wanted = static_cast<std::size_t>(std::min(kPiece, left + 1));
    const la_ssize_t got = archive_read_data(reader, piece.data(), wanted);
    if (got < 0) return "not a zip";
    // Nothing means success here, as the value returned is the problem found.
    if (got == 0) return std::nullopt;
    if (static_cast<std::uint64_t>(got) > left) return tooLarge;
    out.insert(out.end(), piece.begin(), piece.begin() + got);
  }
}

}  // namespace

platform::Outcome<PackageEntries, std::string> readPackage(platform::ByteView zip,
                                                           const PackageLimits& limits) {
  std::unique_ptr<archive, PackageReaderFree> reader(archive_read_new());
  if (!reader) return std::string("unzip");
  archive_read_support_format_zip(reader.get());
  if (archive_read_open_memory(reader.get(), zip.data(), zip.size()) != ARCHIVE_OK) {
    return std::string("not a zip");
  }
  PackageEntries entries;
  bool haveModel = false;
  bool haveLabels = false;
  std::size_t count = 0;
  for (;;) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    // libarchive's warnings count as failures too.
    if (status != ARCHIVE_OK) return std::string("not a zip");
    // Folders and skipped entries count as well: with a limit of 64 the 65th header is refused.
    if (++count > limits.maxEntries) return std::string("too many entries");
    const char* raw = archive_entry_pathname(entry);
    // A missing name becomes empty text, which plainRelative refuses.
    const std::string path = raw != nullptr ? raw : "";
    if (!plainRelative(path)) return "entry outside the package: " + path;
    if (archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr) {
      return "link: " + path;
    }
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR) return "not a file: " + path;
    // Only the exact path counts, so "sub/model.onnx" or a folder called "model.onnx" is skipped.
    const bool isModel = type == AE_IFREG && path == kPackageModelEntry;
    const bool isLabels = type == AE_IFREG && path == kPackageLabelsEntry;
    if (!isModel && !isLabels) continue;  // the next header skips its data
    bool& seen = isModel ? haveModel : haveLabels;
    // This also guarantees readEntry an empty buffer.
    if (seen) return path + " twice";
    seen = true;
    if (auto problem = readEntry(reader.get(), entry, path, limits.maxEntryBytes,
                                 isModel ? entries.model : entries.labels)) {
      return std::move(*problem);
    }
  }
  // Asked only after the last entry, so the two may come in either order.
  if (!haveModel) return std::string("no ") + kPackageModelEntry;
  if (!haveLabels) return std::string("no ") + kPackageLabelsEntry;
  return entries;
}

}  // namespace MacAIShield
