#include "agent/core/landing_and_legal.hpp"

#include <cmath>
#include <cstdio>

#include "agent/core/app_language.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

// The UTC time of day as "HH:MM:SS".
std::string timeOfDay(platform::Date now) {
  const double seconds = std::floor(now.secondsSince1970());
  const double inDay = seconds - std::floor(seconds / 86400) * 86400;
  const auto total = static_cast<int>(std::isfinite(inDay) ? inDay : 0);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
  return text;
}

// Only the tag's own characters go into the query; the supported tags hold
// nothing else.
std::string withLanguage(const std::string& root, std::string_view path,
                         const AppLanguage& language) {
  std::string tag;
  for (const char c : language.current()) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (plain) tag += c;
  }
  return root + std::string(path) + "?hl=" + tag;
}

}  // namespace

void LandingTrail::note(std::string_view step, platform::Date now) {
  logger_.info("%{public}s", {platform::logPublic(step)});
  std::vector<std::string> trail = lines();
  trail.push_back(timeOfDay(now) + " " + std::string(step));
  if (trail.size() > kMostLines) {
    trail.erase(trail.begin(), trail.end() - static_cast<std::ptrdiff_t>(kMostLines));
  }
  defaults_.set(kKey, platform::json::toJson(trail));
}

std::vector<std::string> LandingTrail::lines() const {
  return defaults_.stringList(kKey).value_or(std::vector<std::string>{});
}

std::string LegalLinks::terms(const AppLanguage& language) const {
  return withLanguage(root, "terms-of-service", language);
}

std::string LegalLinks::privacy(const AppLanguage& language) const {
  return withLanguage(root, "privacy-policy", language);
}

std::string LegalLinks::refunds(const AppLanguage& language) const {
  return withLanguage(root, "refund-policy", language);
}

}  // namespace MarvaneCore
