#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::fs {

// What went wrong with a file operation, so a caller can branch on it.
enum class FsErrorKind {
  missing,       // the file or a folder on its path does not exist
  isLink,        // the final path component is a symbolic link
  notRegular,    // not a regular file (a folder, a device, a pipe ...)
  notDirectory,  // a folder was expected
  wrongOwner,    // owned by someone else than required
  wrongMode,     // has permission bits that are forbidden
  tooLarge,      // larger than the caller's size cap
  io,            // any other failure of the operating system
};

std::string_view fsErrorKindName(FsErrorKind kind);

// The one error type of the file layer: its kind, the operation that failed,
// the path it was about and the errno (0 when the refusal is ours).
class FsError : public std::runtime_error {
 public:
  FsError(FsErrorKind kind, std::string operation, std::filesystem::path path, int errorNumber = 0);

  // The error for a failed system call: ENOENT gives missing, ELOOP isLink,
  // ENOTDIR notDirectory, EISDIR notRegular, anything else io.
  static FsError fromErrno(std::string operation, std::filesystem::path path, int errorNumber);

  FsErrorKind kind() const noexcept { return kind_; }
  const std::string& operation() const noexcept { return operation_; }
  const std::filesystem::path& path() const noexcept { return path_; }
  int errorNumber() const noexcept { return errorNumber_; }

 private:
  FsErrorKind kind_;
  std::string operation_;
  std::filesystem::path path_;
  int errorNumber_;
};

}  // namespace platform::fs
