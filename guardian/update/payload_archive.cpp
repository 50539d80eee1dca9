/*
 * Reads, unpacks and writes the tar payload of an update package through libarchive. Both reading
 * paths describe the payload's byte range in a Source and let libarchive pull from it through
 * callbacks; one looks for a single file, the other feeds the entries to an Unpacker. The Unpacker
 * works from a descriptor of the new folder, checks and creates items as they arrive, and judges
 * the links again after the last entry. A refusal travels up as a short text and the half-filled
 * folder is removed. Packing walks an application folder and writes entries under the same payload
 * path.
 */
#include "guardian/update/payload_archive.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/codesign/seal.hpp"
#include "platform/codesign/sealed_group.hpp"
#include "platform/fs/owned_fd.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
using platform::fs::OwnedFd;

// The payload's bytes inside the package file, handed to libarchive in pieces.
struct Source {
  int fd = -1;
  // Both positions are absolute offsets in the package file, and the end is the first byte after
  // the payload: an offset of 1000 and a size of 500 give 1000 and 1500.
  std::uint64_t at = 0;
  std::uint64_t end = 0;
  std::vector<char> buffer = std::vector<char>(64 * 1024);
};

// Returns the number of bytes put in the buffer, 0 at the end and -1 on an error. A read is capped
// at the bytes left, so with 1000 left only 1000 are asked for and nothing behind the payload is
// read. The data handed out is valid until the next call overwrites the buffer.
la_ssize_t readSource(archive* reader, void* data, const void** out) {
  auto& source = *static_cast<Source*>(data);
  if (source.at >= source.end) return 0;
  const auto want = static_cast<std::size_t>(
      std::min<std::uint64_t>(source.buffer.size(), source.end - source.at));
  ssize_t got = -1;
  do {
    got = ::pread(source.fd, source.buffer.data(), want, static_cast<off_t>(source.at));
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    archive_set_error(reader, errno, "read failed");
    return -1;
  }
  source.at += static_cast<std::uint64_t>(got);
  *out = source.buffer.data();
  return got;
}

la_int64_t skipSource(archive*, void* data, la_int64_t request) {
  auto& source = *static_cast<Source*>(data);
  // A skip stops at the payload's end: with 50 bytes left, a request for 80 moves 50 and reports
  // 50. A negative request counts as 0.
  const auto step = std::min<std::uint64_t>(
      static_cast<std::uint64_t>(std::max<la_int64_t>(request, 0)), source.end - source.at);
  source.at += step;
  return static_cast<la_int64_t>(step);
}

struct ReaderFree {
  void operator()(archive* reader) const { archive_read_free(reader); }
};
using Reader = std::unique_ptr<archive, ReaderFree>;

// A tar reader over the payload of an open package; nothing when it cannot be opened.
Reader openPayload(Source& source) {
  Reader reader(archive_read_new());
  if (!reader) return nullptr;
  // Only the tar format is enabled and no decompression filter, so a compressed payload is not
  // recognised. The reader keeps a pointer to source, which must stay in place and outlive it.
  archive_read_support_format_tar(reader.get());
  archive_read_set_read_callback(reader.get(), readSource);
  archive_read_set_skip_callback(reader.get(), skipSource);
  archive_read_set_callback_data(reader.get(), &source);
  if (archive_read_open1(reader.get()) != ARCHIVE_OK) return nullptr;
  return reader;
}

OwnedFd openPackage(const fs::path& package) {
  return OwnedFd(::open(package.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
}

// The entry's path with a folder's trailing "/" dropped.
std::string entryPath(archive_entry* entry) {
  const char* raw = archive_entry_pathname(entry);
  std::string path = raw != nullptr ? raw : "";
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Where an entry goes inside the application: "" for the application folder itself, the
// relative path for an item in it; nothing for an entry outside it or a path that is not plain.
std::optional<std::string> placeInApp(const std::string& path) {
  const std::string app(kPayloadApp);
  if (path == app) return std::string();
  // The added slash keeps out neighbours that merely share the prefix, such as
  // "Payload/Marvane.app2/x".
  if (!path.starts_with(app + "/")) return std::nullopt;
  auto relative = path.substr(app.size() + 1);
  if (!platform::codesign::isSealPath(relative)) return std::nullopt;
  return relative;
}

// Empty parts are kept: "a//b" gives "a", "" and "b". A path without a slash is its own single
// part.
std::vector<std::string> parts(std::string_view path) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    out.emplace_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return out;
}

// Whether a relative link target, read from the link's folder, stays inside the application.
bool staysInside(const std::string& linkPath, std::string_view target) {
  if (target.empty() || target.front() == '/') return false;
  auto where = parts(linkPath);
  where.pop_back();  // the link's own name
  // Walks the target as a stack of folders. For the link "Contents/a/l" the stack starts as
  // Contents, a: "../../x" ends at x in the application, while a third ".." finds the stack empty
  // and is refused, even if later parts would lead back in.
  for (const auto& part : parts(target)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (where.empty()) return false;
      where.pop_back();
    } else {
      where.push_back(part);
    }
  }
  return true;
}

// Opens the folder that holds `relative` below root, making missing folders; never through a
// link.
std::optional<OwnedFd> parentOf(int root, const std::vector<std::string>& path) {
  // The root is duplicated because current closes the descriptor it holds at each step, and root
  // belongs to the caller.
  OwnedFd current(::fcntl(root, F_DUPFD_CLOEXEC, 0));
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    // Opening one part at a time, relative to the folder before it, makes O_NOFOLLOW apply to each
    // part; on a whole path it would guard only the last.
    int next = ::openat(current.get(), path[i].c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0 && errno == ENOENT) {
      if (::mkdirat(current.get(), path[i].c_str(), 0755) != 0) return std::nullopt;
      next = ::openat(current.get(), path[i].c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (next < 0) return std::nullopt;
    current = OwnedFd(next);
  }
  return current;
}

bool writeAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Whether the path, every link on it followed, resolves beneath the folder `root`; a link
// that leads to nothing there yet (ENOENT) is harmless.
bool resolvesBeneath(int root, const std::string& relative) {
  open_how how{};
  how.flags = O_PATH | O_CLOEXEC;
  how.resolve = RESOLVE_BENEATH;
  const long fd = ::syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how);
  if (fd >= 0) {
    ::close(static_cast<int>(fd));
    return true;
  }
  // Every other error counts as leaving: EXDEV for a real escape, but also ELOOP for links in a
  // circle or ENOSYS on a kernel without openat2.
  return errno == ENOENT;
}

// Applies the entry rules to one archive in stream order. A header must be handled before the
// reader moves on, since a file's data is pulled from the same reader, and linksStayInside belongs
// after the last entry. The reader, root descriptor and limits are borrowed and must outlive the
// object.
class Unpacker {
 public:
  Unpacker(archive* reader, int root, const UnpackLimits& limits)
      : reader_(reader),
        root_(root),
        limits_(limits),
        sealedGroup_(platform::codesign::findSealedGroup()) {}

  // Each link read alone stays inside, but links may lead through each other ("y" -> "." and
  // "x" -> "y/.."): once all are made, each is resolved by the kernel beneath the root.
  std::optional<std::string> linksStayInside() const {
    for (const auto& link : links_) {
      if (!resolvesBeneath(root_, link))
        return "link leaves: " + std::string(kPayloadApp) + "/" + link;
    }
    return std::nullopt;
  }

  std::optional<std::string> entry(archive_entry* entry) {
    // The count goes up before the other checks, so the bare Payload folder counts too; with a
    // limit of 3 the fourth entry is refused.
    if (++entries_ > limits_.maxEntries) return "too many entries";
    const auto path = entryPath(entry);
    if (path == "Payload") return std::nullopt;
    const auto relative = placeInApp(path);
    if (!relative) return "entry outside the application: " + path;
    if (archive_entry_hardlink(entry) != nullptr) return "hard link: " + path;
    const auto type = archive_entry_filetype(entry);
    // The one special bit a package may carry: set-group-id on a program, which marks a sealed
    // caller (platform/codesign/sealed_group.hpp).
    const auto mode = archive_entry_mode(entry);
    const bool sealedCaller = type == AE_IFREG && (mode & S_ISGID) != 0 && (mode & 0111) != 0;
    // 07000 covers the three special bits, 05000 only set-user-id and sticky. So 02755 on a
    // regular file passes, while 04755, 02644 and a folder with 02755 are refused.
    if ((mode & 07000) != 0 && ((mode & 05000) != 0 || !sealedCaller)) {
      return "set-id or sticky bits: " + path;
    }
    // The application folder is the root that is already open, so there is nothing to make; its
    // entry only has to be a folder.
    if (relative->empty()) {
      return type == AE_IFDIR ? std::nullopt : std::optional<std::string>("not a folder: " + path);
    }
    const auto pieces = parts(*relative);
    const auto parent = parentOf(root_, pieces);
    if (!parent) return "path through a link or unwritable: " + path;
    const auto& name = pieces.back();
    switch (type) {
      case AE_IFDIR:
        return folder(parent->get(), name, path);
      case AE_IFREG:
        return file(parent->get(), name, path,
                    sealedCaller         ? Mode::sealedCaller
                    : (mode & 0111) != 0 ? Mode::executable
                                         : Mode::plain);
      case AE_IFLNK: {
        const char* target = archive_entry_symlink(entry);
        if (target == nullptr || !staysInside(*relative, target)) return "link leaves: " + path;
        // symlinkat does not replace an existing name, so a second item there fails. The path is
        // recorded afterwards because the target may pass through links that come later in the
        // archive.
        if (::symlinkat(target, parent->get(), name.c_str()) != 0) return "duplicate: " + path;
        links_.push_back(*relative);
        return std::nullopt;
      }
      default:
        return "not a file, folder or link: " + path;
    }
  }

 private:
  std::optional<std::string> folder(int parent, const std::string& name, const std::string& path) {
    // EEXIST is accepted because parentOf may have made the folder for an item that came before
    // the folder's own entry. The open that follows tells a real folder from a file or link of
    // that name.
    if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) return "cannot make " + path;
    const int fd = ::openat(parent, name.c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return "not a folder: " + path;
    ::fchmod(fd, 0755);
    ::close(fd);
    return std::nullopt;
  }

  enum class Mode { plain, executable, sealedCaller };

  // A sealed caller is installed in the sealed programs' group, set-group-id; where this machine
  // has no such group it is installed as any program, and the services refuse it.
  std::optional<std::string> file(int parent, const std::string& name, const std::string& path,
                                  Mode kind) {
    const mode_t mode = kind == Mode::plain ? 0644 : 0755;
    // O_EXCL refuses a name already taken, be it by a file, folder or link. The mode given here is
    // reduced by the umask, hence the fchmod that sets it exactly.
    const OwnedFd fd(
        ::openat(parent, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd.valid()) return "duplicate or unwritable: " + path;
    ::fchmod(fd.get(), mode);
    // The owner changes first: a change of owner takes the set-group-id bit away.
    if (kind == Mode::sealedCaller && sealedGroup_ &&
        (::fchown(fd.get(), 0, *sealedGroup_) != 0 || ::fchmod(fd.get(), 02755) != 0)) {
      return "cannot make a sealed caller of " + path;
    }
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    while (true) {
      const int status = archive_read_data_block(reader_, &block, &size, &offset);
      if (status == ARCHIVE_EOF) return std::nullopt;
      if (status != ARCHIVE_OK) return "unreadable: " + path;
      // total_ stays within the limit, so the subtraction cannot wrap, whereas total_ + size
      // could. With a limit of 100 and 90 written, a block of 20 exceeds the 10 left and is
      // refused before it is written.
      if (size > limits_.maxTotalBytes - total_) return "larger than allowed";
      total_ += size;
      // Sparse entries come with offsets; the file is written where each block belongs.
      if (::lseek(fd.get(), offset, SEEK_SET) < 0 || !writeAll(fd.get(), block, size)) {
        return "cannot write " + path;
      }
    }
  }

  archive* reader_;
  int root_;
  const UnpackLimits& limits_;
  std::vector<std::string> links_;
  std::size_t entries_ = 0;
  std::uint64_t total_ = 0;
  std::optional<gid_t> sealedGroup_;
};

std::optional<std::string> unpackInto(const fs::path& package, const PackageHeader& header,
                                      int root, const UnpackLimits& limits) {
  const auto fd = openPackage(package);
  if (!fd.valid()) return "package unreadable";
  Source source{fd.get(), header.payloadOffset, header.payloadOffset + header.payloadSize};
  const auto reader = openPayload(source);
  if (!reader) return "payload unreadable";
  Unpacker unpacker(reader.get(), root, limits);
  archive_entry* entry = nullptr;
  while (true) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) return unpacker.linksStayInside();
    if (status != ARCHIVE_OK) return "payload unreadable";
    if (auto problem = unpacker.entry(entry)) return problem;
  }
}

}  // namespace

std::optional<platform::Bytes> readPayloadFile(const fs::path& package, const PackageHeader& header,
                                               std::string_view path, std::size_t maxBytes) {
  const auto fd = openPackage(package);
  if (!fd.valid()) return std::nullopt;
  Source source{fd.get(), header.payloadOffset, header.payloadOffset + header.payloadSize};
  const auto reader = openPayload(source);
  if (!reader) return std::nullopt;
  std::optional<platform::Bytes> found;
  archive_entry* entry = nullptr;
  while (true) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) return found;
    if (status != ARCHIVE_OK) return std::nullopt;
    if (entryPath(entry) != path) continue;
    // The scan goes on after a hit, so a second entry with the same path makes the result empty
    // instead of one of the two being picked.
    if (found || archive_entry_filetype(entry) != AE_IFREG) return std::nullopt;
    const auto size = archive_entry_size(entry);
    if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) return std::nullopt;
    platform::Bytes bytes(static_cast<std::size_t>(size));
    if (archive_read_data(reader.get(), bytes.data(), bytes.size()) != size) return std::nullopt;
    found = std::move(bytes);
  }
}

std::optional<std::string> unpackPayload(const fs::path& package, const PackageHeader& header,
                                         const fs::path& bundle, const UnpackLimits& limits) {
  // mkdir fails on an existing name, a link included, so the removal below is reached only for a
  // folder this call made.
  if (::mkdir(bundle.c_str(), 0755) != 0) return "staging folder exists or cannot be made";
  std::optional<std::string> problem;
  {
    const OwnedFd root(::open(bundle.c_str(), O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    problem = root.valid() ? unpackInto(package, header, root.get(), limits)
                           : std::optional<std::string>("staging folder unreadable");
    if (root.valid()) ::fchmod(root.get(), 0755);
  }
  if (problem) {
    std::error_code ignored;
    fs::remove_all(bundle, ignored);
  }
  return problem;
}

void writePayload(const fs::path& app, int fd) {
  struct WriterFree {
    void operator()(archive* writer) const { archive_write_free(writer); }
  };
  std::unique_ptr<archive, WriterFree> writer(archive_write_new());
  if (!writer || archive_write_set_format_pax_restricted(writer.get()) != ARCHIVE_OK ||
      archive_write_open_fd(writer.get(), fd) != ARCHIVE_OK) {
    throw std::runtime_error("payload: cannot start the archive");
  }
  const auto sealedGroup = platform::codesign::findSealedGroup();
  std::vector<fs::path> items{app};
  for (const auto& item : fs::recursive_directory_iterator(app)) items.push_back(item.path());
  // The application folder stays first. Sorting puts a folder ahead of its contents, as "Contents"
  // comes before "Contents/Info.plist", and makes the order independent of how the file system
  // lists them.
  std::sort(items.begin() + 1, items.end());
  for (const auto& item : items) {
    struct stat status {};
    if (::lstat(item.c_str(), &status) != 0) throw std::runtime_error("payload: cannot read item");
    const auto relative = item == app ? std::string() : "/" + item.lexically_relative(app).string();
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                        archive_entry_free);
    archive_entry_set_pathname(entry.get(), (std::string(kPayloadApp) + relative).c_str());
    // A sealed caller keeps its set-group-id bit: the installer makes it one again.
    const bool sealedCaller = S_ISREG(status.st_mode) && (status.st_mode & S_ISGID) != 0 &&
                              sealedGroup && status.st_gid == *sealedGroup;
    // Other special bits are dropped: 04755 is stored as 0755. Owner and times are not copied into
    // the entry either.
    archive_entry_set_perm(entry.get(), (status.st_mode & 0777) | (sealedCaller ? S_ISGID : 0));
    std::string target;
    if (S_ISDIR(status.st_mode)) {
      archive_entry_set_filetype(entry.get(), AE_IFDIR);
    } else if (S_ISLNK(status.st_mode)) {
      target = fs::read_symlink(item).string();
      archive_entry_set_filetype(entry.get(), AE_IFLNK);
      archive_entry_set_symlink(entry.get(), target.c_str());
    } else if (S_ISREG(status.st_mode)) {
      archive_entry_set_filetype(entry.get(), AE_IFREG);
      // Tar puts the size in the header ahead of the data, so it must be known before the header
      // is written.
      archive_entry_set_size(entry.get(), status.st_size);
    } else {
      throw std::runtime_error("payload: not a file, folder or link: " + item.string());
    }
    if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK) {
      throw std::runtime_error("payload: cannot write an entry");
    }
    if (S_ISREG(status.st_mode)) {
      const OwnedFd in(::open(item.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
      std::vector<char> buffer(64 * 1024);
      ssize_t got = 0;
      while (in.valid() && (got = ::read(in.get(), buffer.data(), buffer.size())) > 0) {
        archive_write_data(writer.get(), buffer.data(), static_cast<std::size_t>(got));
      }
    }
  }
  // Closing writes the end of the archive and reports an error, which would be lost if it were
  // left to the deleter. The descriptor stays open for the caller.
  if (archive_write_close(writer.get()) != ARCHIVE_OK) {
    throw std::runtime_error("payload: cannot finish the archive");
  }
}

}  // namespace MacUpdate
