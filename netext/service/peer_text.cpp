/*
 * Filters text one UTF-8 sequence at a time: clean() asks sequenceAt for the next sequence, skips
 * what does not decode or is a control character, and copies the others whole, so its result is
 * valid UTF-8 as well.
 */
#include "netext/service/peer_text.hpp"

#include <algorithm>
#include <cstdint>

namespace netext::service::PeerText {

namespace {

// The length of the valid UTF-8 sequence at text[at] and its code point, or 0 when the bytes
// there are not one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, point = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  // The minimum catches overlong forms: C0 AF decodes to 0x2F, which is below 0x80, so it is
  // refused.
  if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

bool isControl(char32_t point) {
  return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

}  // namespace

std::string clean(std::string_view text, std::size_t maxBytes) {
  std::string out;
  out.reserve(std::min(text.size(), maxBytes));
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t point = 0;
    const std::size_t length = sequenceAt(text, at, point);
    if (length == 0) {
      // Just one byte is skipped, so a good character after a broken one survives: E2 41 loses E2
      // and keeps "A".
      ++at;
      continue;
    }
    if (!isControl(point)) {
      // Stops at the first character that does not fit: with a limit of 4, "abcéd" gives "abc",
      // not "abcd".
      if (out.size() + length > maxBytes) break;
      out.append(text.substr(at, length));
    }
    at += length;
  }
  return out;
}

}  // namespace netext::service::PeerText
