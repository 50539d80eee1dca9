#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/policy/unlock_scopes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

// The backend's signed unlock: it opens one scope for one device within one
// window of time, once (its nonce is then spent).
struct UnlockToken {
  // Why the token was issued: an open word, kept as it came. It decides
  // nothing in verification and is reported with the use of a token.
  struct Reason {
    static Reason emergencyCode() { return Reason{"emergency_code"}; }
    static Reason partner() { return Reason{"partner"}; }
    static Reason lockEnd() { return Reason{"lock_end"}; }

    std::string rawValue;

    bool operator==(const Reason&) const = default;
  };

  // The schema tag of this form of token (the field `schema` holds it).
  static constexpr std::string_view schemaTag = "unlock/v1";

  UnlockToken() = default;
  UnlockToken(std::string device, std::optional<std::string> account, std::string scope,
              Reason reason, platform::Date issuedAt, platform::Date notBefore,
              platform::Date expiresAt, std::string nonce);

  // What the scope text opens, matched exactly: "lock_open", "key_release",
  // "loosen:<field key>"; any other text opens nothing.
  UnlockScopes scopes() const;

  std::string schema{schemaTag};
  std::string device;
  std::optional<std::string> account;
  std::string scope;
  Reason reason;
  platform::Date issuedAt;
  platform::Date notBefore;  // first moment it is valid
  platform::Date expiresAt;  // first moment it is no longer valid
  std::string nonce;

  bool operator==(const UnlockToken&) const = default;
};

// A reason is a bare JSON string.
void to_json(platform::json::Json& out, const UnlockToken::Reason& reason);
void from_json(const platform::json::Json& in, UnlockToken::Reason& reason);

// Every key is required except "account" (missing or null); dates are
// milliseconds since 1970.
void to_json(platform::json::Json& out, const UnlockToken& token);
void from_json(const platform::json::Json& in, UnlockToken& token);

}  // namespace MacPolicy
