/*
 * Downloads a listed package into a hidden part file beside its destination, renames it into place
 * once the answer passes, then reads the kept file back for its length and SHA-256. The HTTP layer
 * drives the transfer through hooks that vet a hop's address, write the body to the part file's
 * descriptor and throttle progress. Trouble from the transport, the final answer or the file
 * system is folded into one Failure value. The order is fixed: transfer, fsync, close, rename,
 * hash.
 */
#include "guardian/update/package_download.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/random.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/http/https_download.hpp"

namespace MacUpdate::PackageDownload {
namespace {

namespace fs = std::filesystem;
using Kind = Failure::Kind;
constexpr std::size_t kChunk = 1024 * 1024;
// The whole transfer's outer limit; silence is what the idle limit catches.
constexpr double kWholeTransferSeconds = 6 * 3600;

// A write may take only part of the bytes, so the view shrinks by what was taken: 100 bytes with
// 60 written leaves 40 for the next round. An empty view succeeds without a write.
bool writeAll(int fd, platform::ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file beside the destination that nobody else can have opened: created here, mode
// 0600, never following a link.
std::optional<fs::path> newPartFile(const fs::path& destination, platform::fs::OwnedFd& fd) {
  // Only a name clash earns another random name; after eight clashes, or at once on another error,
  // there is no part file.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const auto name = "." + destination.filename().string() + ".part-" +
                      platform::crypto::toHex(platform::crypto::randomBytes(6));
    const auto path = destination.parent_path() / name;
    const int opened =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (opened >= 0) {
      fd = platform::fs::OwnedFd(opened);
      ::fchmod(opened, 0600);
      return path;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

Failure failureOf(const platform::http::Error& error) {
  using platform::http::ErrorKind;
  switch (error.kind) {
    case ErrorKind::redirectRefused:
      return {Kind::offHost};
    case ErrorKind::tooLarge:
      return {Kind::tooBig};
    default:
      return {Kind::transport};
  }
}

std::optional<Failure> judgeAnswer(const platform::http::DownloadAnswer& answer,
                                   const UpdateSettings& settings) {
  // Status comes first, so a 404 from a disallowed address is reported as status(404), not
  // offHost. The body is already in the part file by now; this verdict decides whether it is kept.
  if (answer.status != 200) return Failure{Kind::status, answer.status};
  if (!ReleaseManifest::allowed(answer.url, settings.mediaHost)) return Failure{Kind::offHost};
  return std::nullopt;
}

std::optional<Failure> transfer(const ReleaseManifest& manifest, int fd, const Context& context,
                                const std::function<void(double)>& progress) {
  ProgressThrottle throttle;
  const auto size = static_cast<std::uint64_t>(manifest.size);
  const platform::http::DownloadOptions options{
      .timeoutSeconds = kWholeTransferSeconds,
      .idleSeconds = context.settings.packageIdleSeconds,
      .maxBodyBytes = size,
      .caFile = context.settings.caFile,
      .connectTo = context.settings.connectTo,
  };
  const platform::http::DownloadHooks hooks{
      .allowHop =
          [&](const std::string& url) {
            return ReleaseManifest::allowed(url, context.settings.mediaHost);
          },
      .body = [fd](platform::ByteView chunk) { return writeAll(fd, chunk); },
      .progress =
          [&](std::uint64_t received, std::optional<std::uint64_t>) {
            // Without a callback the throttle is not asked, because asking it records a report as
            // made.
            if (!progress || !throttle.due(context.clock.continuousSeconds())) return;
            progress(std::min(1.0, static_cast<double>(received) / static_cast<double>(size)));
          },
      .cancel = context.cancel,
  };
  const auto result = platform::http::download(manifest.url, options, hooks);
  if (const auto* error = std::get_if<platform::http::Error>(&result)) return failureOf(*error);
  return judgeAnswer(std::get<platform::http::DownloadAnswer>(result), context.settings);
}

}  // namespace

std::string describe(const Failure& failure) {
  switch (failure.kind) {
    case Kind::status:
      return "status(" + std::to_string(failure.code) + ")";
    case Kind::transport:
      return "transport";
    case Kind::offHost:
      return "offHost";
    case Kind::tooBig:
      return "tooBig";
  }
  return "transport";
}

bool ProgressThrottle::due(double nowSeconds) {
  // With a report at 10.0, a call at 10.3 is refused and one at 10.5 passes. A time before the
  // last report passes too, so a clock that steps back cannot silence progress.
  if (reported_ && nowSeconds - *reported_ < 0.5 && nowSeconds >= *reported_) return false;
  reported_ = nowSeconds;
  return true;
}

Outcome fetch(const ReleaseManifest& manifest, const fs::path& destination, const Context& context,
              const std::function<void(double)>& progress) {
  std::error_code ignored;
  platform::fs::OwnedFd fd;
  const auto part = newPartFile(destination, fd);
  if (!part) {
    fs::remove(destination, ignored);
    return Failure{Kind::transport};
  }
  auto failure = transfer(manifest, fd.get(), context, progress);
  // The data is flushed to disk before the rename, so the final name is not given to bytes that a
  // crash could still lose.
  if (!failure && ::fsync(fd.get()) != 0) failure = Failure{Kind::transport};
  fd = platform::fs::OwnedFd();
  if (!failure) {
    fs::rename(*part, destination, ignored);
    if (ignored) failure = Failure{Kind::transport};
  }
  // This also clears a file that an earlier run left at the destination, so a stale package is not
  // mistaken for the new one.
  if (failure) {
    fs::remove(*part, ignored);
    fs::remove(destination, ignored);
    return *failure;
  }
  // The digest comes from the file now under the final name, not from the stream, so it covers
  // what was really stored.
  auto kept = hash(destination);
  if (!kept) return Failure{Kind::transport};
  return *kept;
}

std::optional<Fetched> hash(const fs::path& file) {
  const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (opened < 0) return std::nullopt;
  const platform::fs::OwnedFd fd(opened);
  platform::crypto::Sha256 hasher;
  std::vector<std::uint8_t> buffer(kChunk);
  std::int64_t count = 0;
  while (true) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    hasher.update(platform::ByteView(buffer.data(), static_cast<std::size_t>(got)));
    count += got;
  }
  return Fetched{count, platform::crypto::toHex(hasher.finish())};
}

}  // namespace MacUpdate::PackageDownload
