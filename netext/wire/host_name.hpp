#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace netext::wire {

// The one canonical form of host names: every list, map and bundle of the filter is keyed by
// it. A canonical host is lower-case ASCII, 1 to 253 bytes, with no trailing dot, made of
// labels of 1 to 63 bytes of a-z, 0-9, "-" and "_".
struct HostName {
  static constexpr std::size_t maxLength = 253;
  static constexpr std::size_t maxLabelLength = 63;

  // The canonical host name for a text that claims to be one, or none: white space and line
  // breaks at both ends are trimmed, the text is lower-cased and one trailing "." removed.
  static std::optional<std::string> normalised(std::string_view text);

  // Room for a canonical host name, so that a caller on a hot path can normalise without
  // allocating.
  using Buffer = std::array<char, maxLength>;

  // The same as normalised(text), written into `buffer`; the view points into it. ASCII text
  // allocates nothing.
  static std::optional<std::string_view> normalised(std::string_view text, Buffer& buffer);

  // Whether a text is already canonical (normalised(text) == text), without allocating.
  static bool isNormalised(std::string_view host) noexcept;

  // The host itself, then each parent domain down to the last label alone; views into `host`.
  static std::vector<std::string_view> suffixes(std::string_view host);

  // The next entry of suffixes(): the part after the first ".", or none for a single label.
  // Walking with it visits the same suffixes without allocating.
  static constexpr std::optional<std::string_view> parent(std::string_view suffix) noexcept {
    const auto dot = suffix.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    return suffix.substr(dot + 1);
  }
};

}  // namespace netext::wire
