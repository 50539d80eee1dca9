#include "agent/services/blockpage/block_page_redirect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/browsers/tab_messages.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/http/url_policy.hpp"
#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneBlockPage::BlockPageRedirect {

namespace {

std::string withoutOuterDots(std::string text) {
  const auto first = text.find_first_not_of('.');
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of('.');
  return text.substr(first, last - first + 1);
}

bool isHostCharacter(char32_t c) {
  // The range test comes first because the cast keeps only the low byte: U+0161 would otherwise
  // pass as 'a'.
  return c < 128 && hostCharacters.find(static_cast<char>(c)) != std::string_view::npos;
}

// The text's Unicode scalars; invalid bytes are replaced first.
std::u32string scalars(std::string_view text) {
  const auto valid = platform::text::repairedUtf8(text);
  std::u32string out;
  for (std::size_t i = 0; i < valid.size();) {
    const auto b = static_cast<unsigned char>(valid[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte, and each following byte adds six: C3 A9
    // gives 3, then 3 * 64 + 41 = 233, which is U+00E9. This relies on the repair above, as
    // malformed bytes are not detected here.
    char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + k < valid.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(valid[i + k]) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

}  // namespace

const std::set<std::string, std::less<>>& redirectedReasons() {
  static const std::set<std::string, std::less<>> reasons = {
      "adultList", "familyResolver", "adultKeyword", "yourSite", "shortVideo", "siteSchedule"};
  return reasons;
}

// The one reading of a host name, shared with the browser-extension channel.
std::optional<std::string> normalisedHost(std::string_view host) {
  return MacBrowsers::TabMessage::normalisedHost(host);
}

std::string siteKey(std::string_view host) {
  auto text = withoutOuterDots(platform::text::lowercased(host));
  if (text.starts_with("www.")) text.erase(0, 4);
  return text;
}

std::optional<std::string> urlHost(std::string_view address) {
  const auto text = platform::text::trimmed(address);
  if (platform::text::characterCount(text) > 4096) return std::nullopt;
  const auto parts = platform::http::parseUrl(text);
  if (!parts || (parts->scheme != "http" && parts->scheme != "https")) return std::nullopt;
  if (parts->host.empty()) return std::nullopt;
  return siteKey(parts->host);
}

bool isOnHost(std::string_view address, std::string_view host) {
  const auto onPage = urlHost(address);
  const auto blocked = normalisedHost(host);
  // Both sides must yield a host; otherwise two unreadable inputs would compare as equal.
  return onPage && blocked && *onPage == siteKey(*blocked);
}

bool isErrorPageURL(std::string_view address) {
  const auto text = platform::text::lowercased(platform::text::trimmed(address));
  if (platform::text::characterCount(text) > 200) return false;
  if (text.starts_with("safari-resource:") && text.find("errorpage") != std::string::npos)
    return true;
  return text.starts_with("chrome-error://");
}

bool titleNamesHost(std::string_view title, std::string_view host) {
  if (title.size() > 4096) return false;
  const auto blocked = normalisedHost(host);
  if (!blocked) return false;
  const auto needle = scalars(siteKey(*blocked));
  const auto hay = scalars(platform::text::lowercased(title));
  if (needle.empty()) return false;
  // Indexes count whole characters, not bytes, so a non-ASCII letter or a dash next to the name is
  // one step away and counts as a boundary.
  const auto outside = [&](std::size_t i) { return !isHostCharacter(hay[i]); };
  for (auto at = hay.find(needle); at != std::u32string::npos; at = hay.find(needle, at + 1)) {
    const bool left =
        at == 0 || outside(at - 1) ||
        (at >= 4 && hay.compare(at - 4, 4, U"www.") == 0 && (at == 4 || outside(at - 5)));
    const auto end = at + needle.size();
    // A dot after the name may end a sentence, so it passes when no host character follows:
    // "example.com." matches, "example.com.au" does not.
    const bool right = end == hay.size() || outside(end) ||
                       (hay[end] == U'.' && (end + 1 == hay.size() || outside(end + 1)));
    if (left && right) return true;
  }
  return false;
}

bool isFilterError(std::string_view text) {
  if (text.size() > 4096) return false;
  auto lowered = platform::text::lowercased(text);
  std::string cleaned;
  // Strips what number formatting can put into the code, so "NSURLErrorDomain error −1,100."
  // becomes "nsurlerrordomainerror-1100". For the multi-byte characters `i` moves one byte less
  // than their length, as the loop adds the last step.
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    const std::string_view rest(lowered.data() + i, lowered.size() - i);
    if (rest.starts_with("\u00A0")) {
      i += 1;
      continue;
    }
    if (rest.starts_with("\u202F")) {
      i += 2;
      continue;
    }
    if (rest.starts_with("\u2212")) {
      cleaned += '-';
      i += 2;
      continue;
    }
    const char c = lowered[i];
    if (c == ',' || c == '.' || c == ' ' || c == '\'') continue;
    cleaned += c;
  }
  if (cleaned.find("nsurlerrordomain") == std::string::npos) return false;
  // The code -1100 not followed by a further digit.
  for (auto at = cleaned.find("-1100"); at != std::string::npos;
       at = cleaned.find("-1100", at + 1)) {
    const auto after = at + 5;
    // "-11001" is another code and is passed over, but the search goes on behind it.
    if (after == cleaned.size() || cleaned[after] < '0' || cleaned[after] > '9') return true;
  }
  return false;
}

void Memory::prune(platform::Date now) {
  std::erase_if(last, [&](const auto& entry) {
    const double age = now.since(entry.second);
    // Up to a minute in the future is tolerated, for small clock corrections. Entries further
    // ahead are dropped, or they would outlive their ten minutes.
    return !(age > -60 && age < rememberFor);
  });
}

void Memory::remember(std::string_view host, platform::Date now) {
  const auto normal = normalisedHost(host);
  if (!normal) return;
  last.insert_or_assign(siteKey(*normal), now);
  // Expired entries go before the size is checked, so they cannot push out a live one. A call adds
  // at most one host, so removing the single oldest restores the limit.
  prune(now);
  if (static_cast<std::int64_t>(last.size()) > limit) {
    const auto oldest = std::min_element(
        last.begin(), last.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    last.erase(oldest);
  }
}

std::vector<std::string> Memory::hosts(platform::Date now) {
  prune(now);
  std::vector<std::string> keys;
  for (const auto& entry : last) keys.push_back(entry.first);
  return keys;
}

// Does not prune, so the time returned may already have passed; the caller has to compare it with
// now.
std::optional<platform::Date> Memory::watchUntil() const {
  std::optional<platform::Date> latest;
  for (const auto& entry : last)
    if (!latest || entry.second > *latest) latest = entry.second;
  if (!latest) return std::nullopt;
  return latest->adding(watchFor);
}

bool Limiter::allow(std::string_view host, platform::Date now) {
  std::erase_if(recent, [&](platform::Date date) { return now.since(date) >= 60; });
  std::erase_if(last, [&](const auto& entry) { return !(now.since(entry.second) < 60); });
  const auto found = last.find(host);
  // With perName at 4, a host let through at second 0 is refused at second 3 and allowed again at
  // second 4. Names are compared as given, so callers must pass the same spelling each time.
  if (found != last.end() && now.since(found->second) < perName) return false;
  if (static_cast<std::int64_t>(recent.size()) >= perMinute) return false;
  // Recorded only once both limits are passed, so refused tries neither extend the wait nor use up
  // the minute's allowance.
  last.insert_or_assign(std::string(host), now);
  recent.push_back(now);
  return true;
}

}  // namespace MarvaneBlockPage::BlockPageRedirect
