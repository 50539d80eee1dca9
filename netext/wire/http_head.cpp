#include "netext/wire/http_head.hpp"

#include <algorithm>

#include "netext/wire/host_name.hpp"
#include "platform/text/unicode.hpp"

namespace netext::wire {
namespace {

using HostIssue = HTTPRequestHost::Issue;
using HostOutcome = std::variant<std::optional<std::string>, HostIssue>;

constexpr std::size_t kMaxMethodLength = 8;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool isAscii(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
}

// The text as well-formed UTF-8: views ASCII text as it is, else repairs into `storage`.
std::string_view decoded(std::string_view text, std::string& storage) {
  if (isAscii(text)) return text;
  storage = platform::text::repairedUtf8(text);
  return storage;
}

// The length of the white space (space, tab, or another Unicode space separator) that starts
// the well-formed UTF-8 text, or 0.
std::size_t leadingSpaceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 == ' ' || b0 == '\t') return 1;
  if (text.size() >= 2 && b0 == 0xC2 && static_cast<unsigned char>(text[1]) == 0xA0) return 2;
  if (text.size() < 3) return 0;
  const auto b1 = static_cast<unsigned char>(text[1]);
  const auto b2 = static_cast<unsigned char>(text[2]);
  const bool space =
      (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80) ||                  // U+1680
      (b0 == 0xE2 && b1 == 0x80 && (b2 <= 0x8A || b2 == 0xAF)) ||  // U+2000-200A, 202F
      (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F) ||                  // U+205F
      (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80);                    // U+3000
  return space ? 3 : 0;
}

// The same for the white space that ends the text.
std::size_t trailingSpaceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto last = static_cast<unsigned char>(text.back());
  if (last == ' ' || last == '\t') return 1;
  for (const std::size_t length : {std::size_t{2}, std::size_t{3}}) {
    if (text.size() >= length && leadingSpaceLength(text.substr(text.size() - length)) == length) {
      return length;
    }
  }
  return 0;
}

std::string_view trimmedSpaces(std::string_view text) {
  while (const std::size_t n = leadingSpaceLength(text)) text.remove_prefix(n);
  while (const std::size_t n = trailingSpaceLength(text)) text.remove_suffix(n);
  return text;
}

bool equalsIgnoringASCIICase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() &&
         std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
           return (isCapital(a) ? static_cast<char>(a - 'A' + 'a') : a) == b;
         });
}

bool startsWithIgnoringASCIICase(std::string_view text, std::string_view lower) {
  return text.size() >= lower.size() &&
         equalsIgnoringASCIICase(text.substr(0, lower.size()), lower);
}

// The missing line end ends the wait only once the head has reached its limit.
HostOutcome missingLineEnd(std::string_view head) {
  return head.size() >= HTTPRequestHost::maxHead ? HostIssue::notHTTP : HostIssue::needsMore;
}

// The request line's three pieces, split at every single space; none unless there are exactly
// three and the last names HTTP/1.x.
bool splitRequestLine(std::string_view line, std::string_view& method, std::string_view& target) {
  const std::size_t first = line.find(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t second = line.find(' ', first + 1);
  if (second == std::string_view::npos) return false;
  const std::string_view version = line.substr(second + 1);
  if (version.find(' ') != std::string_view::npos) return false;
  if (version.substr(0, 7) != "HTTP/1.") return false;
  method = line.substr(0, first);
  target = line.substr(first + 1, second - first - 1);
  return true;
}

// The authority of an absolute target with the scheme http or https, or none.
std::optional<std::string_view> absoluteAuthority(std::string_view target) {
  if (!startsWithIgnoringASCIICase(target, "http://") &&
      !startsWithIgnoringASCIICase(target, "https://")) {
    return std::nullopt;
  }
  std::string_view rest = target.substr(target.find('/'));
  rest.remove_prefix(std::min<std::size_t>(2, rest.size()));
  return rest.substr(0, rest.find_first_of("/?#"));
}

// The value of the first Host header among the lines after the request line, or none.
std::optional<std::string_view> hostHeader(std::string_view lines, std::string& storage) {
  std::size_t start = lines.find(kLineEnd);
  while (start != std::string_view::npos) {
    start += kLineEnd.size();
    const std::size_t end = lines.find(kLineEnd, start);
    const std::string_view line =
        lines.substr(start, end == std::string_view::npos ? end : end - start);
    start = end;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string nameStorage;
    const std::string_view name = trimmedSpaces(decoded(line.substr(0, colon), nameStorage));
    if (!equalsIgnoringASCIICase(name, "host")) continue;
    return trimmedSpaces(decoded(line.substr(colon + 1), storage));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> HTTPRequestHost::hostFromAuthority(std::string_view authority) {
  const std::size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (!authority.empty() && authority.front() == '[') return std::nullopt;
  authority = authority.substr(0, authority.find(':'));
  HostName::Buffer buffer;
  const auto host = HostName::normalised(authority, buffer);
  if (!host) return std::nullopt;
  // A canonical name holds only a-z, 0-9, "-", "_" and dots: digits and dots alone are a dotted
  // IPv4 address (or a bare number), not a host name.
  const bool numeric = std::all_of(host->begin(), host->end(),
                                   [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
  if (numeric) return std::nullopt;
  return std::string(*host);
}

std::variant<std::optional<std::string>, HTTPRequestHost::Issue> HTTPRequestHost::parse(
    platform::ByteView bytes) {
  const std::string_view head(reinterpret_cast<const char*>(bytes.data()),
                              std::min(bytes.size(), maxHead));
  std::size_t tokenLength = 0;
  while (tokenLength < std::min(head.size(), kMaxMethodLength) && isCapital(head[tokenLength])) {
    ++tokenLength;
  }
  const std::string_view token = head.substr(0, tokenLength);
  const auto isMethod = [&](std::string_view method) { return method == token; };
  if (tokenLength == head.size()) {
    const bool couldBe = std::any_of(methods.begin(), methods.end(), [&](std::string_view method) {
      return method.substr(0, token.size()) == token;
    });
    return couldBe ? HostIssue::needsMore : HostIssue::notHTTP;
  }
  if (head[tokenLength] != ' ' || std::none_of(methods.begin(), methods.end(), isMethod)) {
    return HostIssue::notHTTP;
  }

  const std::size_t lineEnd = head.find(kLineEnd);
  if (lineEnd == std::string_view::npos) return missingLineEnd(head);
  std::string_view method;
  std::string_view target;
  if (!splitRequestLine(head.substr(0, lineEnd), method, target)) return HostIssue::notHTTP;
  const std::size_t headEnd = head.find(kHeadEnd);
  if (headEnd == std::string_view::npos) return missingLineEnd(head);

  std::string storage;
  std::optional<std::string_view> authority;
  if (method == "CONNECT") {
    authority = target;
  } else if (const auto absolute = absoluteAuthority(target)) {
    authority = absolute;
  } else {
    authority = hostHeader(head.substr(0, headEnd), storage);
  }
  if (!authority) return std::optional<std::string>();
  std::string repaired;
  return hostFromAuthority(decoded(*authority, repaired));
}

}  // namespace netext::wire
