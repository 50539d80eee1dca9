#include "lib/browsers/marvane_copy.hpp"

#include <algorithm>
#include <charconv>

#include "lib/browsers/marvane_extension.hpp"

namespace MacBrowsers {

namespace {

std::optional<std::int64_t> decimal(std::string_view part) {
  // One optional sign, then digits.
  if (part.starts_with('+')) {
    part.remove_prefix(1);
    if (part.starts_with('-')) return std::nullopt;
  }
  if (part.empty() || part.starts_with('+')) return std::nullopt;
  std::int64_t value = 0;
  const auto* end = part.data() + part.size();
  const auto [stop, error] = std::from_chars(part.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<std::int64_t>> parseVersion(std::string_view text) {
  std::vector<std::int64_t> parts;
  while (true) {
    const auto dot = text.find('.');
    const auto part = text.substr(0, dot);
    if (!part.empty()) {
      const auto value = decimal(part);
      if (!value) return std::nullopt;
      parts.push_back(*value);
    }
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

bool isOlderVersion(std::string_view version, std::string_view than) {
  const auto mine = parseVersion(version);
  const auto theirs = parseVersion(than);
  if (!mine || !theirs) return false;
  const auto length = std::max(mine->size(), theirs->size());
  for (std::size_t i = 0; i < length; ++i) {
    const auto a = i < mine->size() ? (*mine)[i] : 0;
    const auto b = i < theirs->size() ? (*theirs)[i] : 0;
    if (a != b) return a < b;
  }
  return false;
}

bool MarvaneCopy::tooOldToConnect() const {
  return source != Source::development && version &&
         isOlderVersion(*version, MarvaneExtension::firstConnectingVersion);
}

}  // namespace MacBrowsers
