#pragma once

// The payload of an update package: a tar archive holding "Payload/Marvane.app/..." only. It is
// read in place inside the package file (from its offset, never past its end) and unpacked only
// into a new folder, by rules that keep every item inside it:
//
//   auto plist = readPayloadFile(package, header, "Payload/Marvane.app/Contents/Info.plist");
//   auto problem = unpackPayload(package, header, staging, {});  // nothing: unpacked whole

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "guardian/update/signed_package.hpp"
#include "platform/core/bytes.hpp"

namespace MacUpdate {

// The bytes of the one regular file at `path` in the payload (at most maxBytes); nothing when
// there is none, more than one, or the archive cannot be read.
std::optional<platform::Bytes> readPayloadFile(const std::filesystem::path& package,
                                               const PackageHeader& header, std::string_view path,
                                               std::size_t maxBytes = 16 * 1024 * 1024);

struct UnpackLimits {
  std::uint64_t maxTotalBytes = std::uint64_t{4} << 30;  // of all files together
  std::size_t maxEntries = 200000;
};

// Unpacks the application into `bundle`, a folder that must not exist yet (it is created with
// mode 0755). Refused, with a short reason and nothing kept: an entry outside
// "Payload/Marvane.app", an absolute path, a "." or ".." part, a hard link, a device, pipe or
// socket, a symbolic link that is absolute or leads out of the application, set-id or sticky
// bits (but set-group-id on a program), a path through a symbolic link, a duplicate, more than
// the limits allow. Files get mode 0755 when executable, else 0644, folders 0755, all owned by
// the unpacker; a program marked set-group-id is a sealed caller, installed in the sealed
// programs' group with mode 2755 (platform/codesign/sealed_group.hpp). The payload keeps that
// mark on the programs of that group.
std::optional<std::string> unpackPayload(const std::filesystem::path& package,
                                         const PackageHeader& header,
                                         const std::filesystem::path& bundle,
                                         const UnpackLimits& limits);

// Writes the application folder as a payload archive to an open file (used when a package is
// made). Throws std::runtime_error.
void writePayload(const std::filesystem::path& app, int fd);

}  // namespace MacUpdate
