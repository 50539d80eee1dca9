#pragma once

// A model package is a zip of an ONNX model ("model.onnx") and its labels ("labels.txt", one a
// line). Both are read into memory at every load, from bytes already read and checked against
// the signed digest: what runs is exactly what was signed, and no copy of it lies where the user
// could change it. Any other entry is skipped unread.
//
//   auto entries = readPackage(bytes, {.maxEntryBytes = ModelManifest::maxSize});
//   if (!entries) return couldntLoad(entries.error());

#include <cstdint>
#include <string>

#include "platform/core/bytes.hpp"
#include "platform/core/outcome.hpp"

namespace MacAIShield {

struct PackageLimits {
  std::uint64_t maxEntryBytes = std::uint64_t{1} << 30;  // the model's and the labels', each
  std::size_t maxEntries = 64;
};

struct PackageEntries {
  platform::Bytes model;
  platform::Bytes labels;
};

// The model and its labels. Refused, with a short reason: an unreadable zip, an absolute path,
// a ".." part, a link of any kind, anything but files and folders, more entries than the limits
// allow, the model or the labels missing or there twice, or either larger than the limit (by the
// size the zip states, or else while inflating, before a byte past the limit is read).
platform::Outcome<PackageEntries, std::string> readPackage(platform::ByteView zip,
                                                           const PackageLimits& limits);

}  // namespace MacAIShield
