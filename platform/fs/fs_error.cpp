/*
 * Composes the file layer's error text once, at construction, and keeps the parts it was made from
 * for callers to branch on. A failed system call enters through fromErrno, which picks a kind from
 * the errno and then uses the same constructor as a refusal that has no errno.
 */
#include "platform/fs/fs_error.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

namespace platform::fs {

namespace {

// With missing, "open", "/a" and ENOENT (2 on Linux) this gives "open /a: missing (errno 2, No
// such file or directory)". With errno 0 the bracketed part is left out.
std::string describe(FsErrorKind kind, const std::string& operation,
                     const std::filesystem::path& path, int errorNumber) {
  std::string text = operation + " " + path.string() + ": " + std::string(fsErrorKindName(kind));
  if (errorNumber != 0) {
    text += " (errno " + std::to_string(errorNumber) + ", " +
            std::generic_category().message(errorNumber) + ")";
  }
  return text;
}

}  // namespace

std::string_view fsErrorKindName(FsErrorKind kind) {
  switch (kind) {
    case FsErrorKind::missing:
      return "missing";
    case FsErrorKind::isLink:
      return "is a symbolic link";
    case FsErrorKind::notRegular:
      return "not a regular file";
    case FsErrorKind::notDirectory:
      return "not a folder";
    case FsErrorKind::wrongOwner:
      return "wrong owner";
    case FsErrorKind::wrongMode:
      return "wrong mode";
    case FsErrorKind::tooLarge:
      return "too large";
    case FsErrorKind::io:
      return "input/output error";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new kind lacks a text.
  return "unknown";
}

// The base class is initialised before the members, so describe still reads operation and path
// before they are moved from.
FsError::FsError(FsErrorKind kind, std::string operation, std::filesystem::path path,
                 int errorNumber)
    : std::runtime_error(describe(kind, operation, path, errorNumber)),
      kind_(kind),
      operation_(std::move(operation)),
      path_(std::move(path)),
      errorNumber_(errorNumber) {}

FsError FsError::fromErrno(std::string operation, std::filesystem::path path, int errorNumber) {
  // An errno not listed below, such as EACCES, stays io; the number itself is kept in the error.
  FsErrorKind kind = FsErrorKind::io;
  switch (errorNumber) {
    case ENOENT:
      kind = FsErrorKind::missing;
      break;
    case ELOOP:
      kind = FsErrorKind::isLink;
      break;
    case ENOTDIR:
      kind = FsErrorKind::notDirectory;
      break;
    case EISDIR:
      kind = FsErrorKind::notRegular;
      break;
    default:
      break;
  }
  return FsError(kind, std::move(operation), std::move(path), errorNumber);
}

}  // namespace platform::fs
