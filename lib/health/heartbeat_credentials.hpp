#pragma once

// What the heartbeat sender authenticates with, and the rule for offering it
// new credentials. The token is a secret: it lives in SecretBytes, is compared
// in constant time, has no text conversion and is never logged.
//
// JSON form: {"account", "device", "token"}, all required texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lib/health/raw_words.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

class HeartbeatCredentials {
 public:
  // The outcome of offering new credentials; its word is the case name.
  enum class Change { take, refuseOtherAccount, refuseMalformed };

  // The text the server's heartbeat tokens begin with, unless configuration
  // names another.
  static constexpr std::string_view defaultTokenPrefix = "hbt_";
  // A usable token is longer than this many characters.
  static constexpr std::size_t minimumTokenLength = 10;

  HeartbeatCredentials() = default;
  HeartbeatCredentials(platform::crypto::SecretBytes token, std::string device, std::string account)
      : token(std::move(token)), device(std::move(device)), account(std::move(account)) {}

  // A deliberate copy, secret included.
  HeartbeatCredentials clone() const { return {token.clone(), device, account}; }

  // The heartbeat token the server issued.
  platform::crypto::SecretBytes token;
  // The device identifier the token belongs to.
  std::string device;
  // The account the device is registered to.
  std::string account;

  // The token begins with the prefix and is longer than ten characters, and
  // device and account are not empty.
  bool isUsable(std::string_view tokenPrefix = defaultTokenPrefix) const;

  // Offering `offered` while `held` are held: refuseMalformed for unusable
  // credentials; take when the lock does not hold or nothing is held;
  // refuseOtherAccount for another account while the lock holds; else take
  // (a new token for the same account).
  static Change change(const std::optional<HeartbeatCredentials>& held,
                       const HeartbeatCredentials& offered, bool lockHolds,
                       std::string_view tokenPrefix = defaultTokenPrefix);

  // Equal when all three fields are; the tokens are compared in constant time.
  friend bool operator==(const HeartbeatCredentials& a, const HeartbeatCredentials& b);
};

// The token is written as text into the JSON value: whoever holds that value
// holds the secret, and must wipe it (wipeToken) once done.
void to_json(platform::json::Json& out, const HeartbeatCredentials& credentials);
void from_json(const platform::json::Json& in, HeartbeatCredentials& credentials);

// Overwrites the text under "token" in a JSON object (a decoded or encoded
// credentials object) so the secret does not outlive its use.
void wipeToken(platform::json::Json& object) noexcept;

// Wipes the token of a credentials object when it goes out of scope, on every path out:
//   Json parsed = ...;
//   const TokenWipe wipe(parsed);
//   credentials = platform::json::tryDecode<HeartbeatCredentials>(parsed);
class TokenWipe {
 public:
  explicit TokenWipe(platform::json::Json& object) noexcept : object_(object) {}
  ~TokenWipe() { wipeToken(object_); }
  TokenWipe(const TokenWipe&) = delete;
  TokenWipe& operator=(const TokenWipe&) = delete;

 private:
  platform::json::Json& object_;
};

}  // namespace MacHealth

namespace MacHealth {
inline constexpr platform::RawValueTable<HeartbeatCredentials::Change, 3>
    kHeartbeatCredentialsChangeWords{{
        {HeartbeatCredentials::Change::take, "take"},
        {HeartbeatCredentials::Change::refuseOtherAccount, "refuseOtherAccount"},
        {HeartbeatCredentials::Change::refuseMalformed, "refuseMalformed"},
    }};
constexpr const auto& rawValueTable(HeartbeatCredentials::Change) {
  return kHeartbeatCredentialsChangeWords;
}
}  // namespace MacHealth
