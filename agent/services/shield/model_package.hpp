#pragma once

// A model package is a zip of an ONNX model and its labels. It is unpacked from bytes already
// read and checked against the signed digest, so what is unpacked is exactly what was checked,
// and only into a folder of its own, by rules that keep every item inside it.
//
//   if (auto problem = unpackPackage(bytes, folder, {})) return couldntLoad(*problem);

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/bytes.hpp"

namespace MacAIShield {

struct PackageLimits {
  std::uint64_t maxTotalBytes = std::uint64_t{1} << 30;  // unpacked, all files together
  std::size_t maxEntries = 64;
};

// Unpacks the zip into `folder`, which must exist and be empty. Refused, with a short reason:
// an unreadable zip, an absolute path, a ".." part, a link of any kind, anything but files and
// folders, more bytes or entries than the limits allow.
std::optional<std::string> unpackPackage(platform::ByteView zip,
                                         const std::filesystem::path& folder,
                                         const PackageLimits& limits);

}  // namespace MacAIShield
