/*
 * Turns signed envelope bytes into a model manifest this build may use, and ties a file's bytes to
 * the digest that manifest states. ManifestVerifier::verify opens the envelope with its keys,
 * decodes the payload through the from_json functions, then asks isUsable; each step's failure
 * maps to one ManifestRefusal. The address, size, digest and label rules are shared by the main
 * model and the optional second one. FileHash needs no verifier, but its answer means only as much
 * as the size and digest it is given, so those should come from a verified manifest.
 */
#include "agent/services/shield/model_manifest.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <set>

#include "lib/policy/signed_envelope.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacAIShield {

namespace json = platform::json;

namespace {

// The cast to unsigned char matters: tolower is undefined for a negative char, which any byte
// above 127 may be.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An address in pieces: the scheme as written, the host in lower case without user part or port,
// the path without query or fragment.
struct UrlParts {
  std::string scheme;
  std::string host;
  std::string path;
};

// scheme "://" [userinfo "@"] host [":" port] path ["?" query] ["#" fragment]; nothing for text
// without a scheme and an authority.
std::optional<UrlParts> splitUrl(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  UrlParts parts;
  parts.scheme = std::string(url.substr(0, colon));
  for (char c : parts.scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
      return std::nullopt;
    }
  }
  std::string_view rest = url.substr(colon + 3);
  // The authority is cut off first, so an "@" or ":" later in the address cannot change the host:
  // "a/b@c" after the scheme gives host "a".
  const auto authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  // substr throws when its start lies past the end, so an address that ends with its authority
  // needs this case; its path is then empty.
  rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
  // The user part must go before the port is looked for: in "a:b@host" the last colon belongs to
  // the user part, and cutting there first would leave "a" as the host.
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority = authority.substr(at + 1);
  }
  if (const auto port = authority.rfind(':'); port != std::string_view::npos) {
    authority = authority.substr(0, port);
  }
  parts.host = lower(authority);
  parts.path = std::string(rest.substr(0, rest.find_first_of("?#")));
  // The whole text is checked, query and fragment too, although neither is kept in the parts.
  for (char c : url) {
    if (std::isspace(static_cast<unsigned char>(c)) ||
        std::iscntrl(static_cast<unsigned char>(c))) {
      return std::nullopt;
    }
  }
  return parts;
}

// Upper case is refused because FileHash::matches compares digests as text, and toHex writes lower
// case.
bool isLowerHex64(std::string_view text) {
  return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

bool inputUsable(const ModelManifest::Input& input) {
  return input.width >= 32 && input.width <= 2048 && input.height >= 32 && input.height <= 2048;
}

// The set drops repeats, so {"a", "b", "a"} gives 2 against 3 and is refused. Readings are kept by
// label name, where two scores under one name would merge.
bool labelsUsable(const std::vector<std::string>& labels) {
  return !labels.empty() &&
         std::set<std::string>(labels.begin(), labels.end()).size() == labels.size();
}

// Both ends count: 1 byte passes, and so does exactly maxSize (512 MiB); 0 and negative sizes do
// not.
bool sizeUsable(std::int64_t size) { return size >= 1 && size <= ModelManifest::maxSize; }

}  // namespace

bool isSafeVersion(std::string_view name) {
  // The character rule below lets dots through, so the two names that mean a folder itself or its
  // parent are refused here.
  if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

bool isModelAddress(std::string_view url, std::string_view storeHost) {
  const auto parts = splitUrl(url);
  // The scheme is compared as written, so "HTTPS" is refused.
  if (!parts || parts->scheme != "https" || parts->host.empty()) return false;
  // Leading dots are dropped, so ".ab.c" and "ab.c" name the same store. A store host with nothing
  // left allows no address at all.
  std::string suffix = lower(storeHost);
  while (!suffix.empty() && suffix.front() == '.') suffix.erase(suffix.begin());
  if (suffix.empty()) return false;
  // With the store "ab.c", the host "x.ab.c" passes: 6 characters are more than 4 + 1, and the one
  // at index 1 is a dot. "xyab.c" has "y" there and fails, and ".ab.c" is too short.
  const std::string& host = parts->host;
  const bool underStore =
      host == suffix || (host.size() > suffix.size() + 1 && host.ends_with(suffix) &&
                         host[host.size() - suffix.size() - 1] == '.');
  if (!underStore) return false;
  // In lower case one search finds both "%2E" and "%2e". The required path part is therefore
  // matched without regard to case as well.
  const std::string path = lower(parts->path);
  if (path.find(ModelManifest::pathPart) == std::string::npos) return false;
  // "..", and dots or slashes written as escapes ("%2e%2e", ".%2E", "%2f"), which a server may
  // decode into a step up.
  return path.find("..") == std::string::npos && path.find("%2e") == std::string::npos &&
         path.find("%2f") == std::string::npos && path.find('\\') == std::string::npos &&
         path.find("%5c") == std::string::npos;
}

// The second model keeps the same address, size, digest, input and label rules as the main one.
// Its label must be one the model gives, and its threshold lies above 0 and up to 1; a NaN fails
// the comparison.
bool ModelManifest::Verifier::isUsable(std::string_view storeHost) const {
  return format == packageFormat && isModelAddress(url, storeHost) && sizeUsable(size) &&
         isLowerHex64(sha256) && inputUsable(input) && labelsUsable(labels) &&
         std::find(labels.begin(), labels.end(), label) != labels.end() && threshold > 0 &&
         threshold <= 1;
}

bool ModelManifest::isUsable(std::int64_t build, std::string_view storeHost) const {
  if (schema != schemaTag || !isSafeVersion(version) || format != packageFormat) return false;
  if (!isModelAddress(url, storeHost) || !sizeUsable(size) || !isLowerHex64(sha256)) return false;
  if (!inputUsable(input)) return false;
  if (verifier && !verifier->isUsable(storeHost)) return false;
  if (!labelsUsable(labels)) return false;
  // A threshold for a label the model does not give could never be reached by a score, so it makes
  // the manifest unusable.
  for (const auto& [label, threshold] : likely) {
    if (std::find(labels.begin(), labels.end(), label) == labels.end()) return false;
  }
  // Builds the scoring only to see whether likely and strong can make one; the result is dropped,
  // and callers build it again through scoring().
  if (!scoring()) return false;
  // A missing count passes, and agreeCount() then gives 3. The range also keeps the cast to int
  // there from changing the value.
  if (agree && (*agree < 1 || *agree > 9)) return false;
  // The lowest build is itself allowed: minBuild 120 takes builds 120 and 121 but not 119.
  return build >= minBuild;
}

void to_json(json::Json& out, const ModelManifest::Input& input) {
  out = json::Json::object();
  json::write(out, "width", input.width);
  json::write(out, "height", input.height);
}

void from_json(const json::Json& in, ModelManifest::Input& input) {
  json::requireObject(in, "model input");
  input.width = json::read<std::int64_t>(in, "width");
  input.height = json::read<std::int64_t>(in, "height");
}

namespace {
// Checks the shape only: text that is no address fails the decoding, while a well-formed address
// on the wrong host or scheme is left to isUsable.
std::string readUrl(const json::Json& in) {
  auto url = json::read<std::string>(in, "url");
  if (!splitUrl(url)) throw json::DecodeError("url: not an address");
  return url;
}
}  // namespace

void to_json(json::Json& out, const ModelManifest::Verifier& verifier) {
  out = json::Json::object();
  json::write(out, "format", verifier.format);
  json::write(out, "url", verifier.url);
  json::write(out, "size", verifier.size);
  json::write(out, "sha256", verifier.sha256);
  json::write(out, "input", verifier.input);
  json::write(out, "labels", verifier.labels);
  json::write(out, "label", verifier.label);
  json::write(out, "threshold", verifier.threshold);
}

void from_json(const json::Json& in, ModelManifest::Verifier& verifier) {
  json::requireObject(in, "second model");
  verifier.format = json::read<std::string>(in, "format");
  verifier.url = readUrl(in);
  verifier.size = json::read<std::int64_t>(in, "size");
  verifier.sha256 = json::read<std::string>(in, "sha256");
  verifier.input = json::read<ModelManifest::Input>(in, "input");
  verifier.labels = json::read<std::vector<std::string>>(in, "labels");
  verifier.label = json::read<std::string>(in, "label");
  verifier.threshold = json::read<float>(in, "threshold");
}

// The key names must stay the ones from_json reads, or a written manifest would not read back.
void to_json(json::Json& out, const ModelManifest& manifest) {
  out = json::Json::object();
  json::write(out, "schema", manifest.schema);
  json::write(out, "version", manifest.version);
  json::write(out, "format", manifest.format);
  json::write(out, "url", manifest.url);
  json::write(out, "size", manifest.size);
  json::write(out, "sha256", manifest.sha256);
  json::write(out, "input", manifest.input);
  json::write(out, "labels", manifest.labels);
  json::write(out, "likely", manifest.likely);
  json::write(out, "strong", manifest.strong);
  json::write(out, "agree", manifest.agree);
  json::write(out, "verifier", manifest.verifier);
  json::write(out, "minBuild", manifest.minBuild);
  json::write(out, "licence", manifest.licence);
}

// Reads every field without judging its range; only agree, verifier and licence may be left out. A
// decoded manifest is not yet a usable one.
void from_json(const json::Json& in, ModelManifest& manifest) {
  json::requireObject(in, "model manifest");
  manifest.schema = json::read<std::string>(in, "schema");
  manifest.version = json::read<std::string>(in, "version");
  manifest.format = json::read<std::string>(in, "format");
  manifest.url = readUrl(in);
  manifest.size = json::read<std::int64_t>(in, "size");
  manifest.sha256 = json::read<std::string>(in, "sha256");
  manifest.input = json::read<ModelManifest::Input>(in, "input");
  manifest.labels = json::read<std::vector<std::string>>(in, "labels");
  manifest.likely = json::read<std::map<std::string, float>>(in, "likely");
  manifest.strong = json::read<float>(in, "strong");
  manifest.agree = json::readOptional<std::int64_t>(in, "agree");
  manifest.verifier = json::readOptional<ModelManifest::Verifier>(in, "verifier");
  manifest.minBuild = json::read<std::int64_t>(in, "minBuild");
  manifest.licence = json::readOptional<std::string>(in, "licence");
}

const char* refusalWord(ManifestRefusal refusal) {
  switch (refusal) {
    case ManifestRefusal::malformed:
      return "malformed";
    case ManifestRefusal::unknownKey:
      return "unknownKey";
    case ManifestRefusal::badSignature:
      return "badSignature";
    case ManifestRefusal::unusable:
      return "unusable";
  }
  // Reached only by a value outside the enum. With no default in the switch, compilers can warn
  // when a new refusal has no word.
  return "malformed";
}

std::vector<platform::Bytes> ManifestVerifier::keyList(
    bool includingModelKey, const platform::settings::ShieldSettings& settings) {
  std::vector<platform::Bytes> keys = MacPolicy::SigningKeys::pinned();
  if (includingModelKey && !settings.modelKey.empty()) {
    // A setting that is not Base64 adds no key and reports nothing; the pinned keys still stand.
    if (auto key = json::base64Decode(settings.modelKey)) keys.push_back(std::move(*key));
  }
  return keys;
}

platform::Outcome<ModelManifest, ManifestRefusal> ManifestVerifier::verify(
    platform::ByteView envelope, std::int64_t build, std::string_view storeHost) const {
  const auto decoded = json::decode<MacPolicy::SignedUnlock>(envelope);
  if (!decoded) return ManifestRefusal::malformed;
  const auto opened = MacPolicy::openEnvelope(*decoded, keys_);
  if (const auto* refusal = std::get_if<MacPolicy::EnvelopeRefusal>(&opened)) {
    switch (*refusal) {
      case MacPolicy::EnvelopeRefusal::malformed:
        return ManifestRefusal::malformed;
      case MacPolicy::EnvelopeRefusal::unknownKey:
        return ManifestRefusal::unknownKey;
      case MacPolicy::EnvelopeRefusal::badSignature:
        return ManifestRefusal::badSignature;
    }
  }
  // The manifest comes from the bytes openEnvelope hands back, so nothing in it is decoded before
  // the signature has been checked.
  auto manifest = json::decode<ModelManifest>(std::get<platform::Bytes>(opened));
  if (!manifest) return ManifestRefusal::malformed;
  if (!manifest->isUsable(build, storeHost)) return ManifestRefusal::unusable;
  return std::move(*manifest);
}

std::string FileHash::sha256(platform::ByteView bytes) {
  const auto digest = platform::crypto::sha256(bytes);
  return platform::crypto::toHex(platform::ByteView(digest.data(), digest.size()));
}

std::optional<std::string> FileHash::sha256(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  platform::crypto::Sha256 hasher;
  std::vector<std::uint8_t> buffer(1 << 20);
  bool failed = false;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    // A signal may interrupt a read before it delivers anything; that is no failure, so the same
    // read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failed = true;
      break;
    }
    if (got == 0) break;
    hasher.update(platform::ByteView(buffer.data(), static_cast<std::size_t>(got)));
  }
  ::close(fd);
  // After a failed read the hasher holds only part of the file, and its digest would look like a
  // real one.
  if (failed) return std::nullopt;
  const auto digest = hasher.finish();
  return platform::crypto::toHex(platform::ByteView(digest.data(), digest.size()));
}

bool FileHash::matches(const std::filesystem::path& file, std::int64_t size,
                       std::string_view sha256) {
  // The cheap test goes first: a missing file, a folder or a wrong size is turned down without
  // hashing up to 512 MiB.
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != size) {
    return false;
  }
  // The qualified name is needed, since the parameter sha256 hides the function here.
  const auto digest = FileHash::sha256(file);
  return digest && *digest == sha256;
}

}  // namespace MacAIShield
