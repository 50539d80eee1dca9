/*
 * Turns a person's identifier into a link address and back. Both directions apply the same check
 * to the plain identifier, before escaping on the way out and after unescaping on the way in, so a
 * slash hidden as %2F is refused too. Escaping goes byte by byte, so a character of several bytes
 * outside ASCII becomes several escapes, which decoding joins again.
 */
#include "agent/screens/chat/chat_mention.hpp"

#include "platform/text/unicode.hpp"

namespace MarvaneChat {

namespace {

// Well-formed, not empty, and free of the C0 and C1 controls, DEL and "/".
bool chatMentionIdAllowed(std::string_view id) {
  // Validity comes first: the C1 test below checks only the upper bound, relying on a C2 byte
  // being followed by one of 80 or more.
  if (id.empty() || !platform::text::isValidUtf8(id)) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const auto b = static_cast<unsigned char>(id[i]);
    if (b < 0x20 || b == 0x7F || b == '/') return false;
    // U+0080 to U+009F are C2 80 to C2 9F.
    if (b == 0xC2 && i + 1 < id.size() && static_cast<unsigned char>(id[i + 1]) <= 0x9F)
      return false;
  }
  return true;
}

// The characters a path keeps as they are, less "/" and ":".
bool chatMentionKeeps(unsigned char b) {
  if ((b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) return true;
  return std::string_view("-._~!$&'()*+,;=@").find(static_cast<char>(b)) != std::string_view::npos;
}

int chatMentionHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text with its %XX escapes decoded; none when an escape is malformed.
std::optional<std::string> chatMentionDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // An escape needs two more characters: in "u%2" the "%" is at 1 and the size is 3, so 1 + 2
    // reaches the end and decoding fails.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = chatMentionHexValue(text[i + 1]);
    const int lo = chatMentionHexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

}  // namespace

std::optional<std::string> MVChatMention::url(std::string_view userId) {
  if (!chatMentionIdAllowed(userId)) return std::nullopt;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = std::string(scheme) + ":";
  for (const char c : userId) {
    // Unsigned, so that the shift below gives an index from 0 to 15 for high bytes too: C3 becomes
    // %C3.
    const auto b = static_cast<unsigned char>(c);
    if (chatMentionKeeps(b)) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0xF]);
    }
  }
  return out;
}

std::optional<std::string> MVChatMention::linkUserId(std::string_view url) {
  if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme ||
      url[scheme.size()] != ':')
    return std::nullopt;
  const std::string_view rest = url.substr(scheme.size() + 1);
  // Text with a malformed escape is taken as written, so a link ending in "50%" names "50%",
  // though url() would write it as "50%25".
  std::string id = chatMentionDecoded(rest).value_or(std::string(rest));
  if (!chatMentionIdAllowed(id)) return std::nullopt;
  return id;
}

}  // namespace MarvaneChat
