/*
 * Makes, checks and rotates the client id. Nothing is stored here: a new id is returned with a
 * flag, and the caller must save it together with its date, or the next call makes yet another
 * one.
 */
#include "netext/family/family_server_id.hpp"

#include <algorithm>

#include "platform/crypto/random.hpp"
#include "platform/json/base64.hpp"

namespace netext::family {

namespace {

bool isIDCharacter(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

std::string FamilyServerID::make() {
  // 16 bytes encode to 24 characters, the last two of them padding, which leaves 22 once the
  // padding is removed.
  std::string id = platform::json::base64Encode(platform::crypto::randomBytes(16));
  std::replace(id.begin(), id.end(), '+', '-');
  std::replace(id.begin(), id.end(), '/', '_');
  id.erase(std::remove(id.begin(), id.end(), '='), id.end());
  return id;
}

bool FamilyServerID::isValid(std::string_view id) noexcept {
  return id.size() >= minLength && id.size() <= maxLength &&
         std::all_of(id.begin(), id.end(), isIDCharacter);
}

FamilyServerID::Current FamilyServerID::current(const std::optional<std::string>& stored,
                                                std::optional<platform::Date> madeAt,
                                                platform::Date now) {
  // A date after now is refused because its negative age would pass the rotateAfter test.
  if (stored && madeAt && isValid(*stored) && *madeAt <= now && now.since(*madeAt) < rotateAfter) {
    return {*stored, false};
  }
  return {make(), true};
}

}  // namespace netext::family
