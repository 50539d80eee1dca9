#include "guardian/update/release_manifest.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/text/internet_date.hpp"

namespace MacUpdate {
namespace {

namespace json = platform::json;

// Every piece between dots, empty ones kept.
std::vector<std::string_view> pieces(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const auto dot = text.find('.', start);
    out.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) return out;
    start = dot + 1;
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexLower(char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); }

// A decimal integer with an optional sign that is not negative.
std::optional<long> nonNegative(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), isDigit)) {
    return std::nullopt;
  }
  long value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  if (negative && value != 0) return std::nullopt;
  return value;
}

// The address up to its query or fragment, split after "https://".
struct Address {
  std::string_view authority;
  std::string_view path;
};

std::optional<Address> httpsAddress(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (!url.starts_with(scheme)) return std::nullopt;
  // Bytes a URL cannot hold unescaped: the address is refused rather than guessed at.
  for (unsigned char c : url) {
    if (c <= 0x20 || c >= 0x7f) return std::nullopt;
  }
  url.remove_prefix(scheme.size());
  url = url.substr(0, url.find_first_of("?#"));
  const auto slash = url.find('/');
  if (slash == std::string_view::npos) return Address{url, {}};
  return Address{url.substr(0, slash), url.substr(slash)};
}

bool hasPackageExtension(std::string_view path) {
  const auto name = path.substr(path.rfind('/') + 1);
  const auto dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0 && name.substr(dot + 1) == "pkg";
}

ReleaseManifest decode(const json::Json& in) {
  json::requireObject(in, "release manifest");
  ReleaseManifest out;
  out.schema = json::read<std::int64_t>(in, "schema");
  out.version = json::read<std::string>(in, "version");
  out.build = json::read<std::int64_t>(in, "build");
  out.minimumOS = json::readOptional<std::string>(in, "minimum_macos");
  out.url = json::read<std::string>(in, "url");
  out.size = json::read<std::int64_t>(in, "size");
  out.sha256 = json::read<std::string>(in, "sha256");
  if (const auto published = json::readOptional<std::string>(in, "published")) {
    out.published =
        platform::text::readInternetDate(*published, platform::text::SecondFractions::refused);
    if (!out.published) throw json::DecodeError("published: not an internet date");
  }
  return out;
}

}  // namespace

bool isReleaseVersion(std::string_view version) {
  const auto parts = pieces(version);
  if (parts.empty() || parts.size() > 4) return false;
  return std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
    return !part.empty() && part.size() <= 6 && std::all_of(part.begin(), part.end(), isDigit);
  });
}

std::string ReleaseManifest::feedUrl(std::string_view mediaHost) {
  return "https://" + std::string(mediaHost) + std::string(feedPath);
}

std::optional<ReleaseManifest> ReleaseManifest::read(platform::ByteView bytes,
                                                     std::string_view mediaHost) {
  const auto parsed = json::tryParse(bytes);
  if (!parsed) return std::nullopt;
  try {
    auto manifest = decode(*parsed);
    if (!manifest.isUsable(mediaHost)) return std::nullopt;
    return manifest;
  } catch (const json::DecodeError&) {
    return std::nullopt;
  }
}

bool ReleaseManifest::isUsable(std::string_view mediaHost) const {
  return schema == currentSchema && isReleaseVersion(version) && build > 0 &&
         allowed(url, mediaHost) && size >= 1 && size <= maxSize && sha256.size() == 64 &&
         std::all_of(sha256.begin(), sha256.end(), isHexLower);
}

bool ReleaseManifest::allowed(std::string_view url, std::string_view mediaHost) {
  const auto address = httpsAddress(url);
  // The authority must be the host alone: a user part ("@") or a port (":") makes it differ.
  return address && !mediaHost.empty() && address->authority == mediaHost &&
         address->path.starts_with(packagePath) && hasPackageExtension(address->path);
}

bool ReleaseManifest::runs(const SystemVersion& system) const {
  if (!minimumOS) return true;
  const auto parts = pieces(*minimumOS);
  if (parts.empty() || parts.size() > 3) return false;
  std::array<long, 3> minimum{0, 0, 0};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto value = nonNegative(parts[i]);
    if (!value) return false;
    minimum[i] = *value;
  }
  return std::array<long, 3>{system.major, system.minor, system.patch} >= minimum;
}

platform::Bytes ReleaseManifest::encoded() const {
  try {
    json::Json out = json::Json::object();
    out["schema"] = schema;
    out["version"] = version;
    out["build"] = build;
    if (minimumOS) out["minimum_macos"] = *minimumOS;
    out["url"] = url;
    out["size"] = size;
    out["sha256"] = sha256;
    if (published) out["published"] = platform::text::internetDateText(*published);
    const std::string text = out.dump(2);
    return platform::Bytes(text.begin(), text.end());
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace MacUpdate
