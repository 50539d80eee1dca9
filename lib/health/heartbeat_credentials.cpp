/*
 * Checks heartbeat credentials, decides whether offered ones may replace those held, and moves
 * them in and out of JSON. change asks isUsable about the offer before it looks at the lock and
 * the account. A token written into a JSON object is an ordinary string there, which wipeToken
 * overwrites.
 */
#include "lib/health/heartbeat_credentials.hpp"

#include <openssl/crypto.h>

#include "platform/crypto/constant_time.hpp"
#include "platform/json/json.hpp"

namespace MacHealth {

using platform::crypto::SecretBytes;
using platform::json::Json;

namespace {

// Characters counted as Unicode scalar values: every byte that does not
// continue a UTF-8 sequence starts one. Counting in place keeps the token out
// of any other buffer.
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) {
    // Continuation bytes have the form 10xxxxxx. The two bytes C3 A9 of one accented letter count
    // once.
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

bool HeartbeatCredentials::isUsable(std::string_view tokenPrefix) const {
  const std::string_view text = token.textView();
  return text.starts_with(tokenPrefix) && characterCount(text) > minimumTokenLength &&
         !device.empty() && !account.empty();
}

HeartbeatCredentials::Change HeartbeatCredentials::change(
    const std::optional<HeartbeatCredentials>& held, const HeartbeatCredentials& offered,
    bool lockHolds, std::string_view tokenPrefix) {
  if (!offered.isUsable(tokenPrefix)) return Change::refuseMalformed;
  if (!lockHolds || !held) return Change::take;
  // Under the lock only the account is pinned: a new token or device for the same account is still
  // taken.
  if (held->account != offered.account) return Change::refuseOtherAccount;
  return Change::take;
}

bool operator==(const HeartbeatCredentials& a, const HeartbeatCredentials& b) {
  // Compared first and kept in a variable, so the token comparison runs whether or not the other
  // fields match.
  const bool sameToken = platform::crypto::constantTimeEqual(a.token.view(), b.token.view());
  return sameToken && a.device == b.device && a.account == b.account;
}

void to_json(Json& out, const HeartbeatCredentials& credentials) {
  out = Json::object();
  // Built in place, so no other copy of the token is left behind.
  out["token"] = Json(credentials.token.textView());
  platform::json::write(out, "device", credentials.device);
  platform::json::write(out, "account", credentials.account);
}

void from_json(const Json& in, HeartbeatCredentials& credentials) {
  platform::json::requireObject(in, "heartbeat credentials");
  const auto token = in.find("token");
  if (token == in.end() || token->is_null()) {
    throw platform::json::DecodeError("missing required key \"token\"");
  }
  if (!token->is_string()) throw platform::json::DecodeError("token: expected a string");
  credentials.token = SecretBytes::fromText(token->get_ref<const std::string&>());
  credentials.device = platform::json::read<std::string>(in, "device");
  credentials.account = platform::json::read<std::string>(in, "account");
}

void wipeToken(Json& object) noexcept {
  if (!object.is_object()) return;
  const auto token = object.find("token");
  if (token == object.end() || !token->is_string()) return;
  auto& text = token->get_ref<std::string&>();
  // Overwritten before clear, which resets the length but need not erase the bytes;
  // OPENSSL_cleanse is not optimised away as a plain memset could be.
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace MacHealth
