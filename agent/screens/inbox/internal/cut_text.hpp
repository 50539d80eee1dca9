#pragma once

// The cut the confirmation's fields make to what is typed: the first `longest` user-perceived
// characters, or nothing when the text is already within them, so that a field writes its
// text back only when the cut changes it (its change handler would run again on its own
// write).

#include <optional>
#include <string>

#include "platform/text/unicode.hpp"

namespace MarvaneInbox::internal {

inline std::optional<std::string> cutTo(const std::string& text, std::size_t longest) {
  if (platform::text::characterCount(text) <= longest) return std::nullopt;
  return platform::text::prefix(text, longest);
}

}  // namespace MarvaneInbox::internal
