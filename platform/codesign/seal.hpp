#pragma once

// A bundle's seal: what the bundle holds and who it is, signed by its team.
//
// The seal lives inside the bundle at Contents/_CodeSeal/seal.json and is
// the only item of the bundle it does not cover. The file is
//
//   {"payload":"<Base64 of the seal's JSON>","signature":"<Base64, 64 bytes>"}
//
// where the signature is Ed25519 by a team key over kSealSigningPrefix
// followed by the payload bytes exactly as stored (so no re-encoding ever
// decides what was signed). The payload is the JSON of Seal:
//
//   {"executables":{"Contents/MacOS/Marvane":"in.corvella.marvane.mac", ...},
//    "files":{"Contents/Info.plist":"<SHA-256, lower-case hex>", ...},
//    "format":1,
//    "identifier":"in.corvella.marvane.mac",
//    "links":{"Contents/Frameworks/Current":"A", ...},
//    "team":"R5KX8WQ3TE",
//    "version":"412"}
//
// Paths are relative to the bundle, "/"-separated, without a leading
// separator. `files` lists every regular file, `links` every symbolic link
// with its target text (links are never followed); folders are implied.
// `executables` gives the identity of each program in the bundle that may
// run as a peer: its main executable under the bundle identifier and any
// helper tool under its own; every one of them is also in `files`.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace platform::codesign {

// Where the seal sits in a bundle.
inline constexpr std::string_view kSealFolder = "Contents/_CodeSeal";
inline constexpr std::string_view kSealPath = "Contents/_CodeSeal/seal.json";
// The only payload format there is.
inline constexpr std::int64_t kSealFormat = 1;
// Signed in front of the payload, so a team key's signature over a seal can
// never be taken for one over anything else.
inline constexpr std::string_view kSealSigningPrefix = "Marvane code seal v1\n";

struct Seal {
  std::int64_t format = kSealFormat;
  std::string identifier;
  std::string team;
  std::optional<std::string> version = std::nullopt;
  std::map<std::string, std::string> executables;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> links;

  bool operator==(const Seal&) const = default;
};

// Reading refuses another format, identifiers and team outside letters,
// digits, "-" and ".", digests that are not 64 lower-case hex digits, paths
// that are absolute, empty or hold "." or ".." parts, and an executable
// that is not among the files.
void to_json(json::Json& out, const Seal& value);
void from_json(const json::Json& in, Seal& value);

// The seal file as stored: the payload bytes and the signature over them.
struct SealFile {
  Bytes payload;
  Bytes signature;

  bool operator==(const SealFile&) const = default;
};

void to_json(json::Json& out, const SealFile& value);
void from_json(const json::Json& in, SealFile& value);

// The bytes a team key signs for a payload.
Bytes sealSigningMessage(ByteView payload);

// Whether a path is one a seal may list: relative, "/"-separated, no empty,
// "." or ".." part.
bool isSealPath(std::string_view path);

}  // namespace platform::codesign
