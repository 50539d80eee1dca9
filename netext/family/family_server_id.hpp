#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"

namespace netext::family {

// The client id the classify endpoint receives: random, unpadded base64url, replaced every
// 30 days so that it cannot follow a machine for long.
struct FamilyServerID {
  static constexpr double rotateAfter = 2592000;  // 30 days
  static constexpr std::size_t minLength = 16;
  static constexpr std::size_t maxLength = 64;

  // 16 random bytes as 22 characters of unpadded base64url.
  static std::string make();

  // 16 to 64 bytes, each an ASCII letter, a digit, "-" or "_": only such an id is ever sent.
  static bool isValid(std::string_view id) noexcept;

  struct Current {
    std::string id;
    bool isNew = false;  // true when the id was just made and must be stored
    friend bool operator==(const Current&, const Current&) = default;
  };

  // The stored id while it is valid and younger than rotateAfter (and not dated after now);
  // otherwise a new one.
  static Current current(const std::optional<std::string>& stored,
                         std::optional<platform::Date> madeAt, platform::Date now);
};

}  // namespace netext::family
