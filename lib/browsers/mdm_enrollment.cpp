#include "lib/browsers/mdm_enrollment.hpp"

#include <string>
#include <vector>

#include "platform/text/unicode.hpp"

namespace MacBrowsers {
namespace {

constexpr std::string_view kEnrollmentPrefix = "mdm enrollment:";

// The lines of a text, split at every line-break character (LF, VT, FF, CR,
// CR LF, NEL, LS, PS); empty lines dropped.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  std::size_t i = 0;
  const auto cut = [&](std::size_t breakLength) {
    if (i > start) out.push_back(text.substr(start, i - start));
    i += breakLength;
    start = i;
  };
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = [&](std::size_t k) {
      return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    if (c == '\n' || c == '\v' || c == '\f') {
      cut(1);
    } else if (c == '\r') {
      cut(next(1) == '\n' ? 2 : 1);
    } else if (c == 0xC2 && next(1) == 0x85) {
      cut(2);
    } else if (c == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
      cut(3);
    } else {
      ++i;
    }
  }
  if (i > start) out.push_back(text.substr(start, i - start));
  return out;
}

std::string_view trimmedSpacesAndTabs(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

platform::tools::ToolCall MDMEnrollment::profilesTool() {
  return {"/usr/bin/profiles", {"status", "-type", "enrollment"}};
}

std::optional<bool> MDMEnrollment::parse(std::string_view output) {
  for (const auto line : lines(output)) {
    const std::string lower = platform::text::lowercased(trimmedSpacesAndTabs(line));
    if (!lower.starts_with(kEnrollmentPrefix)) continue;
    const auto rest =
        trimmedSpacesAndTabs(std::string_view(lower).substr(kEnrollmentPrefix.size()));
    if (rest.starts_with("yes")) return true;
    if (rest.starts_with("no")) return false;
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<bool> MDMEnrollment::ask() {
  const auto result = tools_.run(call_, {.timeoutSeconds = toolTimeout, .captureOutput = true});
  if (result.status == platform::tools::kNotStarted || result.timedOut || result.status != 0) {
    return std::nullopt;
  }
  return parse(result.output);
}

bool MDMEnrollment::isEnrolled(platform::Date now) {
  const std::lock_guard guard(lock_);
  if (answer_) {
    const double age = now.since(answer_->at);
    if (age >= 0 && age < keep) return answer_->enrolled;
  }
  const bool enrolled = ask().value_or(false);
  answer_ = Answer{now, enrolled};
  return enrolled;
}

}  // namespace MacBrowsers
