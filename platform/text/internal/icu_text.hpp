#pragma once

// Text of the Unicode library's strings, for the files of platform/text that use the library.
// Nothing outside platform/text includes it.

#include <unicode/unistr.h>

#include <string>

namespace platform::text::internal {

inline std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace platform::text::internal
