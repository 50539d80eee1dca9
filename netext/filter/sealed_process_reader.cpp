#include "netext/filter/sealed_process_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <exception>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/codesign/peer_process.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

// Older C library headers lack the name of this newer kernel interface.
#ifndef SYS_pidfd_open
#define SYS_pidfd_open 434
#endif

namespace netext::filter {
namespace {

using platform::codesign::CodeIdentity;
using platform::codesign::IdentityRefusal;
using platform::plist::Dictionary;

constexpr std::string_view kSystemPrefix = "com.apple.";
// Property lists a bundle carries are small; anything larger is not read.
constexpr std::size_t kMaxPlistBytes = 1024 * 1024;

std::string procPath(pid_t pid, std::string_view leaf) {
  return "/proc/" + std::to_string(pid) + "/" + std::string(leaf);
}

ExecutableStamp stampOf(const struct stat& status) {
  return ExecutableStamp{static_cast<std::uint64_t>(status.st_dev),
                         static_cast<std::uint64_t>(status.st_ino)};
}

// Owned by root and writable by no one else: only root can have put it there or change it.
std::string ownershipRefusal(const struct stat& status, const char* writable) {
  if (status.st_uid != 0) return "not_root_owned";
  if ((status.st_mode & 0022) != 0) return writable;
  return {};
}

// The folders from the executable's own up to its bundle, each as ownershipRefusal asks.
std::string foldersRefusal(const std::filesystem::path& executable,
                           const std::filesystem::path& bundle) {
  for (auto folder = executable.parent_path();; folder = folder.parent_path()) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return "no_executable";
    if (auto refused = ownershipRefusal(status, "folder_writable"); !refused.empty()) {
      return refused;
    }
    if (folder == bundle || folder == folder.parent_path()) return {};
  }
}

std::optional<Dictionary> dictionaryAt(const std::filesystem::path& path) {
  const auto bytes = platform::fs::readFileIfPresent(path, {.maxSize = kMaxPlistBytes});
  if (!bytes || !*bytes) return std::nullopt;
  auto value = platform::plist::parse(**bytes);
  if (!value || !value->dictionary()) return std::nullopt;
  return *value->dictionary();
}

}  // namespace

std::optional<std::uint64_t> processStartTime(pid_t pid) {
  if (pid <= 0) return std::nullopt;
  const auto bytes = platform::fs::readFile(procPath(pid, "stat"), {.maxSize = 4096});
  if (!bytes) return std::nullopt;
  const std::string text = platform::toString(*bytes);
  // The command name in parentheses may hold spaces and parentheses of its own: the fields
  // are counted after the last ")". The state is field 3, the start time field 22.
  const auto close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::size_t at = close + 1;
  for (int field = 3; field <= 22; ++field) {
    while (at < text.size() && text[at] == ' ') ++at;
    const auto end = text.find(' ', at);
    if (field == 22) {
      std::uint64_t value = 0;
      const char* last = text.data() + (end == std::string::npos ? text.size() : end);
      const auto [stop, error] = std::from_chars(text.data() + at, last, value);
      if (error != std::errc() || stop != last) return std::nullopt;
      return value;
    }
    if (end == std::string::npos) return std::nullopt;
    at = end;
  }
  return std::nullopt;
}

SealedProcessReader::SealedProcessReader(platform::codesign::CodeIdentityReader& codes,
                                         platform::settings::ContentFilterSettings settings)
    : codes_(codes), settings_(std::move(settings)) {}

std::optional<ExecutableStamp> SealedProcessReader::stamp(const ProcessToken& token) {
  if (token.pid <= 0) return std::nullopt;
  struct stat status {};
  if (::stat(procPath(token.pid, "exe").c_str(), &status) != 0) return std::nullopt;
  return stampOf(status);
}

SealedProcessReader::Check SealedProcessReader::check(const ProcessToken& token) {
  Check out;
  const auto refuse = [&out](std::string reason) {
    out.code.reset();
    out.refusal = std::move(reason);
    return out;
  };
  if (token.pid <= 0) return refuse("process_gone");
  const platform::fs::OwnedFd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, token.pid, 0)));
  if (!pidfd.valid()) return refuse(errno == ESRCH ? "process_gone" : "process_unreadable");
  const auto started = processStartTime(token.pid);
  if (!started) return refuse("process_gone");
  if (*started != token.startTime) return refuse("process_reused");

  const std::string exe = procPath(token.pid, "exe");
  const platform::fs::OwnedFd executable(
      ::open(exe.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!executable.valid()) return refuse("no_executable");
  std::error_code error;
  out.executable = std::filesystem::read_symlink(exe, error);
  struct stat status {};
  if (error || ::fstat(executable.get(), &status) != 0) return refuse("no_executable");
  // While the pidfd's process has not exited, its pid names no other: everything read above
  // belongs to the process the start time named.
  if (!platform::codesign::isRunning(pidfd.get())) return refuse("process_gone");
  out.stamp = stampOf(status);

  if (auto refused = ownershipRefusal(status, "writable_by_others"); !refused.empty()) {
    return refuse(std::move(refused));
  }
  const auto bundle = platform::codesign::enclosingBundle(out.executable);
  if (!bundle) return refuse("no_bundle");
  if (auto refused = foldersRefusal(out.executable, *bundle); !refused.empty()) {
    return refuse(std::move(refused));
  }
  auto identified = codes_.identify(executable.get(), out.executable);
  if (const auto* refused = std::get_if<IdentityRefusal>(&identified)) {
    return refuse(refused->reason);
  }
  out.code = std::get<CodeIdentity>(std::move(identified));
  return out;
}

SealedProcessReader::Reading SealedProcessReader::read(const ProcessToken& token) {
  const Check found = check(token);
  if (!found.code) return Reading{{}, found.stamp};
  return Reading{identityOf(*found.code, found.executable), found.stamp};
}

SigningIdentity::Identity SealedProcessReader::identityOf(
    const CodeIdentity& code, const std::filesystem::path& executable) const {
  SigningIdentity::Identity identity;
  identity.signingID = code.identifier;
  // The seal verified against this team's pinned key, so the team is proven; the product's own
  // identifiers keep it for that reason alone.
  identity.teamID = code.team;
  if (code.identifier.starts_with(kSystemPrefix) && settings_.systemTeam &&
      code.team == *settings_.systemTeam) {
    identity.apple = true;
    return identity;
  }
  identity.traits = traitsOf(executable);
  return identity;
}

verdict::AppTraits SealedProcessReader::traitsOf(const std::filesystem::path& executable) const {
  std::optional<Dictionary> entitlements;
  if (const auto bundle = platform::codesign::enclosingBundle(executable)) {
    entitlements = dictionaryAt(*bundle / settings_.entitlementsPath);
  }
  std::optional<Dictionary> info;
  if (const auto outer = verdict::AppTraits::outermostApp(executable.string())) {
    info = dictionaryAt(std::filesystem::path(*outer) / "Contents/Info.plist");
  }
  return verdict::AppTraits::read(entitlements, verdict::AppTraits::urlSchemes(info));
}

}  // namespace netext::filter
