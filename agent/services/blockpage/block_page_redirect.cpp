#include "agent/services/blockpage/block_page_redirect.hpp"

#include <algorithm>

#include "agent/services/blockpage/internal/ascii.hpp"
#include "lib/browsers/tab_messages.hpp"

namespace MarvaneBlockPage::BlockPageRedirect {

namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool isHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// The host of an http or https address (scheme in any case); none for any other address.
std::optional<std::string> hostOf(std::string_view address) {
  const auto colon = address.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string scheme = internal::asciiLowered(address.substr(0, colon));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string_view rest = address.substr(colon + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  if (rest.starts_with("[")) return std::nullopt;  // an address, never a blocked name
  rest = rest.substr(0, rest.find(':'));
  if (rest.empty()) return std::nullopt;
  return std::string(rest);
}

}  // namespace

std::optional<std::string> normalisedHost(std::string_view name) {
  return MacBrowsers::TabMessage::normalisedHost(name);
}

std::string siteKey(std::string_view host) {
  std::string key = internal::asciiLowered(host);
  const auto first = key.find_first_not_of('.');
  key = first == std::string::npos ? std::string()
                                   : key.substr(first, key.find_last_not_of('.') - first + 1);
  if (key.starts_with("www.")) key.erase(0, 4);
  return key;
}

bool sameSite(std::string_view address, std::string_view name) {
  const std::string_view trimmedAddress = trimmed(address);
  if (trimmedAddress.size() > 4096) return false;
  const auto tabHost = hostOf(trimmedAddress);
  const auto blocked = normalisedHost(name);
  return tabHost && blocked && siteKey(*tabHost) == siteKey(*blocked);
}

bool isErrorAddress(std::string_view address) {
  const std::string text = internal::asciiLowered(trimmed(address));
  if (text.size() > 200) return false;
  if (text.starts_with("safari-resource:") && text.find("errorpag") != std::string::npos)
    return true;
  return text.starts_with("chrome-error://");
}

bool mentions(std::string_view text, std::string_view name) {
  if (text.size() > 4096) return false;
  const auto host = normalisedHost(name);
  if (!host) return false;
  const std::string key = siteKey(*host);
  const std::string lowered = internal::asciiLowered(text);
  const auto separatorAt = [&](std::size_t at) { return !isHostCharacter(lowered[at]); };
  for (auto at = lowered.find(key); at != std::string::npos; at = lowered.find(key, at + 1)) {
    bool leftOk = at == 0 || separatorAt(at - 1);
    if (!leftOk && at >= 4 && lowered.compare(at - 4, 4, "www.") == 0) {
      leftOk = at == 4 || separatorAt(at - 5);
    }
    const std::size_t end = at + key.size();
    const bool rightOk =
        end == lowered.size() || separatorAt(end) ||
        (lowered[end] == '.' && (end + 1 == lowered.size() || separatorAt(end + 1)));
    if (leftOk && rightOk) return true;
  }
  return false;
}

bool isFilterErrorText(std::string_view text) {
  if (text.size() > 4096) return false;
  std::string cleaned;
  const std::string lowered = internal::asciiLowered(text);
  for (std::size_t i = 0; i < lowered.size(); ++i) {
    const std::string_view rest(lowered.data() + i, lowered.size() - i);
    if (rest.starts_with("\u00a0") || rest.starts_with("\u202f")) {
      i += rest.starts_with("\u00a0") ? 1 : 2;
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
  // "-1100" not followed by a further digit.
  for (auto at = cleaned.find("-1100"); at != std::string::npos;
       at = cleaned.find("-1100", at + 1)) {
    const std::size_t end = at + 5;
    if (end == cleaned.size() || cleaned[end] < '0' || cleaned[end] > '9') return true;
  }
  return false;
}

bool redirectedReason(std::string_view reason) {
  static constexpr std::array<std::string_view, 6> kReasons{
      "adultList", "familyResolver", "adultKeyword", "yourSite", "shortVideo", "siteSchedule"};
  return std::find(kReasons.begin(), kReasons.end(), reason) != kReasons.end();
}

bool Limiter::allow(const std::string& name, platform::Date now) {
  const double t = now.secondsSince1970();
  std::erase_if(recent, [&](platform::Date d) { return t - d.secondsSince1970() >= 60; });
  std::erase_if(last, [&](const auto& entry) { return t - entry.second.secondsSince1970() >= 60; });
  if (const auto found = last.find(name);
      found != last.end() && t - found->second.secondsSince1970() < perName) {
    return false;
  }
  if (static_cast<std::int64_t>(recent.size()) >= perMinute) return false;
  last[name] = now;
  recent.push_back(now);
  return true;
}

namespace {

// Keeps the entries less than 600 seconds before now and less than 60 seconds after it.
void keepRecent(std::map<std::string, platform::Date, std::less<>>& last, platform::Date now) {
  const double t = now.secondsSince1970();
  std::erase_if(last, [&](const auto& entry) {
    const double at = entry.second.secondsSince1970();
    return t - at >= Memory::kKeepSeconds || at - t >= Memory::kAheadSeconds;
  });
}

}  // namespace

void Memory::remember(std::string_view name, platform::Date now) {
  const auto host = normalisedHost(name);
  if (!host) return;
  last[siteKey(*host)] = now;
  keepRecent(last, now);
  while (static_cast<std::int64_t>(last.size()) > limit) {
    last.erase(std::min_element(last.begin(), last.end(), [](const auto& a, const auto& b) {
      return a.second.secondsSince1970() < b.second.secondsSince1970();
    }));
  }
}

std::vector<std::string> Memory::recentNames(platform::Date now) {
  keepRecent(last, now);
  std::vector<std::string> names;
  for (const auto& [key, at] : last) names.push_back(key);
  return names;  // the map keeps them in ascending order
}

std::optional<platform::Date> Memory::watchUntil() const {
  if (last.empty()) return std::nullopt;
  double latest = last.begin()->second.secondsSince1970();
  for (const auto& [key, at] : last) latest = std::max(latest, at.secondsSince1970());
  return platform::Date(latest + kKeepSeconds);
}

}  // namespace MarvaneBlockPage::BlockPageRedirect
