#include "lib/health/mac_facts_parsing.hpp"

#include <array>
#include <string>

#include "platform/text/unicode.hpp"

namespace MacHealth::MacFactsParsing {

namespace {

// The line breaks a status line ends at, as UTF-8: line feed, vertical tab,
// form feed, carriage return, next line, line separator, paragraph separator.
constexpr std::array<std::string_view, 7> kLineBreaks{
    "\n", "\v", "\f", "\r", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};

// The length of the line break that starts at `at`, or 0.
std::size_t lineBreakAt(std::string_view text, std::size_t at) {
  for (const std::string_view mark : kLineBreaks) {
    if (text.substr(at, mark.size()) == mark) return mark.size();
  }
  return 0;
}

// The first non-empty line that holds `needle`.
std::optional<std::string_view> firstLineWith(std::string_view text, std::string_view needle) {
  std::size_t start = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t mark = at < text.size() ? lineBreakAt(text, at) : 1;
    if (mark == 0) {
      ++at;
      continue;
    }
    const std::string_view line = text.substr(start, at - start);
    if (!line.empty() && line.find(needle) != std::string_view::npos) return line;
    at += mark;
    start = at;
  }
  return std::nullopt;
}

}  // namespace

std::optional<bool> sipEnabled(std::string_view csrutilOutput) {
  const std::string text = platform::text::lowercased(csrutilOutput);
  const auto line = firstLineWith(text, "system integrity protection status:");
  if (!line) return std::nullopt;
  if (line->find("status: disabled") != std::string_view::npos) return false;
  if (line->find("status: enabled.") != std::string_view::npos) return true;
  // Enabled with a custom configuration leaves parts of the protection off.
  if (line->find("status: enabled") != std::string_view::npos) return false;
  return std::nullopt;
}

std::optional<bool> safeBoot(std::string_view sysctlValue) {
  const std::string value = platform::text::trimmed(sysctlValue);
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

}  // namespace MacHealth::MacFactsParsing
