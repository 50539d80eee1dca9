#pragma once

// The platforms whose marks the get-the-apps page draws, in their order, each with the word
// that identifies it and the title shown for it (as written, not translated).
//
//   for (auto p : platform::allCases<MVPlatformMarks::Platform>()) show(MVPlatformMarks::title(p));
//   platform::fromRawValue<MVPlatformMarks::Platform>("mac");   // mac; "Mac" gives none

#include <string_view>

#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

struct MVPlatformMarks {
  enum class Platform { android, iphone, mac, windows, chrome };
  static constexpr platform::RawValueTable<Platform, 5> words{{
      {Platform::android, "android"},
      {Platform::iphone, "iphone"},
      {Platform::mac, "mac"},
      {Platform::windows, "windows"},
      {Platform::chrome, "chrome"},
  }};
  friend constexpr const auto& rawValueTable(Platform) { return words; }

  static std::string_view title(Platform platform);
  // A platform's identity: its raw word.
  static std::string_view id(Platform platform);
};

}  // namespace MarvaneDesign

template <>
struct std::hash<MarvaneDesign::MVPlatformMarks::Platform> {
  // A platform hashes as its raw word does.
  std::size_t operator()(MarvaneDesign::MVPlatformMarks::Platform p) const noexcept {
    return std::hash<std::string_view>{}(platform::rawValue(p));
  }
};
