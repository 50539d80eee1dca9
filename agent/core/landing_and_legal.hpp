#pragma once

// A short trail of named landing steps kept in the program's defaults, the
// links to the legal pages in the in-app language, and the platform's name.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.hpp"
#include "platform/defaults/defaults.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneCore {

class AppLanguage;

// Each note is logged and kept with its time of day, the newest 30 in order.
// Notes are not locked against each other: a caller that notes from several
// threads serialises them.
class LandingTrail {
 public:
  static constexpr std::string_view kKey = "landing.trail";
  static constexpr std::size_t kMostLines = 30;
  static constexpr std::string_view kSubsystem = "in.corvella.marvane";
  static constexpr std::string_view kCategory = "landing";

  // `defaults` is the program's own suite; `logger` logs under kSubsystem
  // and kCategory.
  LandingTrail(platform::Defaults defaults, platform::Logger logger)
      : defaults_(std::move(defaults)), logger_(std::move(logger)) {}

  // Logs the step and keeps "HH:MM:SS step" (UTC) as the newest line.
  void note(std::string_view step, platform::Date now);
  // The kept lines, oldest first; empty when absent or not a list of texts.
  std::vector<std::string> lines() const;

 private:
  platform::Defaults defaults_;
  platform::Logger logger_;
};

// The product's legal pages, with the in-app language as "hl".
struct LegalLinks {
  // The web site root: https, the product's host and a trailing "/"; configuration.
  std::string root = "https://marvane.corvella.in/";

  std::string terms(const AppLanguage& language) const;
  std::string privacy(const AppLanguage& language) const;
  std::string refunds(const AppLanguage& language) const;
};

namespace DevicePlatform {
// The platform's word in data, and its name for people.
inline constexpr std::string_view current = "macos";
inline constexpr std::string_view osName = "macOS";
}  // namespace DevicePlatform

}  // namespace MarvaneCore
