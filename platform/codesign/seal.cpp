/*
 * Converts a seal and its signed envelope to and from JSON, and builds the message that the
 * signature covers. Reading a Seal first fills the fields and then checks them, and content out of
 * form ends in json::DecodeError. SealFile keeps the payload as raw bytes, so decoding it as a
 * Seal is a second step, and sealSigningMessage works on those same bytes.
 */
#include "platform/codesign/seal.hpp"

#include <algorithm>

#include "platform/codesign/identifier_text.hpp"
#include "platform/json/json.hpp"

namespace platform::codesign {
namespace {

// Upper-case hex is refused so that a digest has one spelling, as the verifier compares digests as
// plain strings.
bool isDigest(std::string_view text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

void requireIdentifier(const std::string& value, const char* what) {
  if (!isIdentifierText(value)) throw json::DecodeError(std::string("seal: bad ") + what);
}

void requirePaths(const std::map<std::string, std::string>& map, const char* what) {
  for (const auto& [path, value] : map) {
    if (!isSealPath(path)) throw json::DecodeError(std::string("seal: bad path in ") + what);
  }
}

}  // namespace

bool isSealPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  for (;;) {
    const auto end = path.find('/', start);
    // For the last part end is npos, and substr clamps the huge count to what is left. "a/b" gives
    // "a" then "b"; "a/" gives "a" then an empty part, which is refused.
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    // An embedded NUL would cut the path short wherever it is handed on as a C string.
    if (part.find('\0') != std::string_view::npos) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

void to_json(json::Json& out, const Seal& value) {
  out = json::Json::object();
  json::write(out, "format", value.format);
  json::write(out, "identifier", value.identifier);
  json::write(out, "team", value.team);
  json::write(out, "version", value.version);
  json::write(out, "executables", value.executables);
  json::write(out, "files", value.files);
  json::write(out, "links", value.links);
}

void from_json(const json::Json& in, Seal& value) {
  json::requireObject(in, "seal");
  value.format = json::read<std::int64_t>(in, "format");
  // Checked before the other fields are read, so a seal of another format is reported as that and
  // not as a missing field.
  if (value.format != kSealFormat) throw json::DecodeError("seal: unknown format");
  value.identifier = json::read<std::string>(in, "identifier");
  value.team = json::read<std::string>(in, "team");
  value.version = json::readOptional<std::string>(in, "version");
  value.executables = json::read<std::map<std::string, std::string>>(in, "executables");
  value.files = json::read<std::map<std::string, std::string>>(in, "files");
  value.links = json::read<std::map<std::string, std::string>>(in, "links");

  requireIdentifier(value.identifier, "identifier");
  requireIdentifier(value.team, "team");
  requirePaths(value.files, "files");
  requirePaths(value.links, "links");
  requirePaths(value.executables, "executables");
  for (const auto& [path, digest] : value.files) {
    if (!isDigest(digest)) throw json::DecodeError("seal: bad digest for " + path);
  }
  for (const auto& [path, identifier] : value.executables) {
    requireIdentifier(identifier, "executable identifier");
    // Only `files` carries digests, so a program missing there would have an identity but no
    // sealed content.
    if (!value.files.contains(path))
      throw json::DecodeError("seal: executable not sealed: " + path);
  }
}

void to_json(json::Json& out, const SealFile& value) {
  out = json::Json::object();
  json::write(out, "payload", value.payload);
  json::write(out, "signature", value.signature);
}

void from_json(const json::Json& in, SealFile& value) {
  json::requireObject(in, "seal file");
  value.payload = json::read<Bytes>(in, "payload");
  value.signature = json::read<Bytes>(in, "signature");
}

Bytes sealSigningMessage(ByteView payload) {
  Bytes message(kSealSigningPrefix.size() + payload.size());
  // std::copy returns the position after the prefix, where the payload goes: the prefix takes 21
  // bytes, so a 100-byte payload makes a message of 121.
  const auto after =
      std::copy(kSealSigningPrefix.begin(), kSealSigningPrefix.end(), message.begin());
  std::copy(payload.begin(), payload.end(), after);
  return message;
}

}  // namespace platform::codesign
