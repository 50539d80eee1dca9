#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace platform::codesign {

// A bundle may hold at most this many items, folders at most this deep:
// reading stops with SealError::Kind::tooLarge beyond them, so a crafted
// tree cannot keep a verifier busy without end.
inline constexpr std::size_t kMaxBundleItems = 200000;
inline constexpr std::size_t kMaxBundleDepth = 64;

// What a bundle holds, as a seal records it: the SHA-256 (lower-case hex) of
// every regular file and the target text of every symbolic link, keyed by
// path relative to the bundle. The seal file itself is left out.
struct BundleContents {
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> links;

  bool operator==(const BundleContents&) const = default;
};

// Reads the bundle folder without following any symbolic link (the bundle's
// own path included: a link there is refused). Every file is read through
// the descriptor that was checked to be a regular file. Throws SealError:
// unreadable for a missing or unreadable item, unexpectedItem for a pipe,
// socket or device, tooLarge past the limits.
BundleContents readBundleContents(const std::filesystem::path& bundle);

}  // namespace platform::codesign
