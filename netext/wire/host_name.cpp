/*
 * Turns text into canonical host names, and checks or splits such names. Both normalised() forms
 * trim, lower-case and drop one trailing dot, then let isNormalised() decide, so the rules on
 * length and bytes sit in that one check. The buffer form hands non-ASCII text to the string form.
 * suffixes() checks nothing and splits what it is given at the dots.
 */
#include "netext/wire/host_name.hpp"

#include <algorithm>

#include "platform/text/unicode.hpp"

namespace netext::wire {
namespace {

constexpr bool isAsciiSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool isLabelByte(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::string asciiLowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Trimmed and lower-cased. ASCII text, the usual case, takes a short path; other text goes
// through full Unicode trimming and case mapping, since a few non-ASCII characters lower-case
// to ASCII (the Kelvin sign becomes "k") and Unicode spaces at the ends must be trimmed.
std::string trimmedLowered(std::string_view text) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
  if (!ascii) return platform::text::lowercased(platform::text::trimmed(text));
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isAsciiSpace(text[begin])) ++begin;
  while (end > begin && isAsciiSpace(text[end - 1])) --end;
  return asciiLowered(text.substr(begin, end - begin));
}

}  // namespace

bool HostName::isNormalised(std::string_view host) noexcept {
  if (host.empty() || host.size() > maxLength) return false;
  std::size_t labelLength = 0;
  for (const char c : host) {
    if (c == '.') {
      if (labelLength == 0) return false;
      labelLength = 0;
      continue;
    }
    // The count rises only for an allowed byte, so the 64th byte of a label fails here.
    if (!isLabelByte(c) || ++labelLength > maxLabelLength) return false;
  }
  return labelLength != 0;
}

std::optional<std::string> HostName::normalised(std::string_view text) {
  std::string host = trimmedLowered(text);
  // Only one dot goes: "a.com.." becomes "a.com.", which the check refuses for its empty last
  // label.
  if (!host.empty() && host.back() == '.') host.pop_back();
  if (!isNormalised(host)) return std::nullopt;
  return host;
}

std::optional<std::string_view> HostName::normalised(std::string_view text, Buffer& buffer) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
  if (!ascii) {
    const auto host = normalised(text);
    if (!host) return std::nullopt;
    // A host that passed has at most 253 bytes, the size of the buffer. The copy is needed because
    // the string ends with this block while the view is returned.
    std::copy(host->begin(), host->end(), buffer.begin());
    return std::string_view(buffer.data(), host->size());
  }
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isAsciiSpace(text[begin])) ++begin;
  while (end > begin && isAsciiSpace(text[end - 1])) --end;
  if (end > begin && text[end - 1] == '.') --end;
  // Must come before the loop, which writes to the buffer without a bound of its own.
  if (end - begin > buffer.size()) return std::nullopt;
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    buffer[i - begin] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  const std::string_view host(buffer.data(), end - begin);
  if (!isNormalised(host)) return std::nullopt;
  return host;
}

// "a.b.com" gives "a.b.com", "b.com" and "com"; an empty host still gives one empty entry.
std::vector<std::string_view> HostName::suffixes(std::string_view host) {
  std::vector<std::string_view> out;
  std::optional<std::string_view> current = host;
  while (current) {
    out.push_back(*current);
    current = parent(*current);
  }
  return out;
}

}  // namespace netext::wire
