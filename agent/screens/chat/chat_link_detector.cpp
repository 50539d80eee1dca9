#include "agent/screens/chat/chat_link_detector.hpp"

#include <libpsl.h>

#include <algorithm>
#include <optional>

#include "platform/text/unicode.hpp"

namespace MarvaneChat {

namespace {

unsigned char chatLinkByte(std::string_view s, std::size_t i) {
  return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

bool chatLinkAlnum(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

// The bytes at `i` that end an address: white space and controls, the marks that never stand
// in one, and the ideographic space, comma and full stop that follow one in CJK text. Zero
// when the address may go on.
std::size_t chatLinkSeparator(std::string_view s, std::size_t i) {
  const unsigned char b = chatLinkByte(s, i);
  if (b <= 0x20 || b == 0x7F || b == '<' || b == '>' || b == '"' || b == '`') return 1;
  const unsigned char b1 = chatLinkByte(s, i + 1);
  const unsigned char b2 = chatLinkByte(s, i + 2);
  if (b == 0xC2 && (b1 == 0xA0 || b1 == 0x85)) return 2;  // no-break space, next line
  if (b == 0xE2 && b1 == 0x80 &&
      ((b2 >= 0x80 && b2 <= 0x8B) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF))
    return 3;  // the spaces of U+2000 to U+200B, the line and paragraph separators
  if (b == 0xE3 && b1 == 0x80 && b2 >= 0x80 && b2 <= 0x82) return 3;
  return 0;
}

bool chatLinkStartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = s[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// Where an http or https address starts in the token, if one does: at its start or after a
// mark, never inside a word ("xhttps://…").
std::optional<std::size_t> chatLinkSchemeStart(std::string_view token) {
  for (std::size_t p = 0; p < token.size(); ++p) {
    if (p > 0 && chatLinkAlnum(chatLinkByte(token, p - 1))) continue;
    const std::string_view rest = token.substr(p);
    if (chatLinkStartsWithNoCase(rest, "http://") || chatLinkStartsWithNoCase(rest, "https://"))
      return p;
  }
  return std::nullopt;
}

// The end of the token without trailing punctuation and closing brackets that close nothing
// opened within it.
std::size_t chatLinkTrimmedEnd(std::string_view token) {
  std::size_t e = token.size();
  while (e > 0) {
    const char c = token[e - 1];
    if (std::string_view(".,:;!?'*").find(c) != std::string_view::npos) {
      --e;
      continue;
    }
    const std::size_t k = std::string_view(")]}").find(c);
    if (k == std::string_view::npos) break;
    const std::string_view inside = token.substr(0, e);
    const auto opened = std::count(inside.begin(), inside.end(), "([{"[k]);
    const auto closed = std::count(inside.begin(), inside.end(), c);
    if (opened >= closed) break;
    --e;
  }
  return e;
}

// A host of dot-separated labels of letters, digits and hyphens (any script), none empty and
// none starting or ending with a hyphen.
bool chatLinkHostLabels(std::string_view host, std::size_t& labels) {
  if (host.empty() || !platform::text::isValidUtf8(host)) return false;
  labels = 0;
  std::size_t start = 0;
  while (start <= host.size()) {
    const std::size_t dot = std::min(host.find('.', start), host.size());
    const std::string_view label = host.substr(start, dot - start);
    if (label.empty() || label.front() == '-' || label.back() == '-') return false;
    for (const char ch : label) {
      const auto b = static_cast<unsigned char>(ch);
      if (!(chatLinkAlnum(b) || b == '-' || b >= 0x80)) return false;
    }
    ++labels;
    start = dot + 1;
  }
  return true;
}

struct ChatLinkAuthority {
  std::string_view host;
};

// The host of an address's authority (up to the path, query or fragment), with an optional
// all-digit port; none with a user part or any other colon.
std::optional<ChatLinkAuthority> chatLinkAuthority(std::string_view rest) {
  const std::string_view authority =
      rest.substr(0, std::min(rest.find_first_of("/?#"), rest.size()));
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  const std::size_t colon = authority.find(':');
  if (colon == std::string_view::npos) return ChatLinkAuthority{authority};
  const std::string_view port = authority.substr(colon + 1);
  if (port.empty() ||
      !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return ChatLinkAuthority{authority.substr(0, colon)};
}

}  // namespace

std::shared_ptr<const MVChatLinkDetector> MVChatLinkDetector::make() {
  if (const psl_ctx_t* latest = psl_latest(nullptr); latest && psl_suffix_count(latest) > 0)
    return std::shared_ptr<const MVChatLinkDetector>(new MVChatLinkDetector(latest, true));
  else if (latest)
    psl_free(const_cast<psl_ctx_t*>(latest));
  if (const psl_ctx_t* builtin = psl_builtin(); builtin && psl_suffix_count(builtin) > 0)
    return std::shared_ptr<const MVChatLinkDetector>(new MVChatLinkDetector(builtin, false));
  return nullptr;
}

MVChatLinkDetector::~MVChatLinkDetector() {
  if (owned_) psl_free(const_cast<psl_ctx_t*>(list_));
}

bool MVChatLinkDetector::endsInPublicSuffix(std::string_view host) const {
  const std::string lower = platform::text::lowercased(host);
  const std::size_t dot = lower.rfind('.');
  const std::string last = dot == std::string::npos ? lower : lower.substr(dot + 1);
  if (last.empty()) return false;
  // Without the list's catch-all rule, which takes any last label for a suffix.
  return psl_is_public_suffix2(list_, last.c_str(), PSL_TYPE_ANY | PSL_TYPE_NO_STAR_RULE) != 0;
}

std::vector<MVChatLink> MVChatLinkDetector::links(std::string_view words) const {
  std::vector<MVChatLink> out;
  if (words.find_first_of(".:") == std::string_view::npos) return out;
  std::size_t i = 0;
  while (i < words.size()) {
    if (const std::size_t sep = chatLinkSeparator(words, i)) {
      i += sep;
      continue;
    }
    std::size_t j = i;
    while (j < words.size() && chatLinkSeparator(words, j) == 0) ++j;
    const std::string_view token = words.substr(i, j - i);
    const std::size_t tokenAt = i;
    i = j;

    const std::optional<std::size_t> schemeAt = chatLinkSchemeStart(token);
    std::size_t start = schemeAt.value_or(0);
    if (!schemeAt) {
      while (start < token.size() &&
             std::string_view("([{'").find(token[start]) != std::string_view::npos)
        ++start;
      const unsigned char first = chatLinkByte(token, start);
      if (!(chatLinkAlnum(first) || first >= 0x80)) continue;
    }
    const std::string_view candidate = token.substr(start, chatLinkTrimmedEnd(token.substr(start)));
    std::string_view rest = candidate;
    if (schemeAt) {
      rest.remove_prefix(rest.find("://") + 3);
    } else if (candidate.find("://") != std::string_view::npos) {
      continue;  // another scheme
    }
    const auto authority = chatLinkAuthority(rest);
    std::size_t labels = 0;
    if (!authority || !chatLinkHostLabels(authority->host, labels)) continue;
    if (!schemeAt && (labels < 2 || !(chatLinkStartsWithNoCase(authority->host, "www.") ||
                                      endsInPublicSuffix(authority->host))))
      continue;
    out.push_back({tokenAt + start, tokenAt + start + candidate.size(),
                   schemeAt ? std::string(candidate) : "https://" + std::string(candidate)});
  }
  return out;
}

}  // namespace MarvaneChat
