#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/codesign/bundle_contents.hpp"
#include "platform/codesign/seal.hpp"
#include "platform/codesign/team_keys.hpp"

namespace platform::codesign {

// Why a bundle's seal was not believed.
enum class SealProblem {
  missing,           // "seal_missing": no seal file
  unreadable,        // "seal_unreadable": the seal file is a link, not a file, or unreadable
  malformed,         // "seal_malformed": the seal file or its payload does not decode
  unknownTeam,       // "team_unknown": the seal's team has no pinned key
  badSignature,      // "bad_signature": no pinned key of the team verifies the signature
  bundleUnreadable,  // "bundle_unreadable": an item of the bundle could not be read
  unexpectedItem,    // "unexpected_item": a pipe, socket or device in the bundle, or too many items
  fileModified,      // "file_modified": a file or link differs from the seal
  fileAdded,         // "file_added": an item the seal does not list
  fileRemoved,       // "file_removed": an item the seal lists is gone
};

// The snake_case word of a problem, for logs and refusals.
std::string_view sealProblemWord(SealProblem problem);

struct SealRefusal {
  SealProblem problem;
  // The item the problem is about, relative to the bundle; empty when it is
  // about the seal itself.
  std::string path;

  bool operator==(const SealRefusal&) const = default;
};

using SealCheck = std::variant<Seal, SealRefusal>;

// Reads the bundle's seal file and checks its signature against the pinned
// keys of the team it names; the bundle's items are not looked at.
SealCheck readSignedSeal(const std::filesystem::path& bundle, const TeamKeys& keys);

// The same check on the bytes of a seal file: the seal when it decodes and a
// pinned key of its team verifies it; otherwise malformed, unknownTeam or
// badSignature.
SealCheck checkSealFile(ByteView bytes, const TeamKeys& keys);

// The first difference between a seal and what a bundle holds, in path
// order; nothing when they agree exactly.
std::optional<SealRefusal> compareContents(const Seal& seal, const BundleContents& contents);

// The whole check: the signed seal, then every item of the bundle against
// it. The seal when everything agrees; otherwise the first problem found.
SealCheck verifyBundleSeal(const std::filesystem::path& bundle, const TeamKeys& keys);

}  // namespace platform::codesign
