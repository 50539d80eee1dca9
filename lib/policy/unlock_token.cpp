#include "lib/policy/unlock_token.hpp"

#include <utility>

#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;

namespace {

constexpr std::string_view kLockOpen = "lock_open";
constexpr std::string_view kKeyRelease = "key_release";
constexpr std::string_view kLoosenPrefix = "loosen:";

}  // namespace

UnlockToken::UnlockToken(std::string device, std::optional<std::string> account, std::string scope,
                         Reason reason, platform::Date issuedAt, platform::Date notBefore,
                         platform::Date expiresAt, std::string nonce)
    : device(std::move(device)),
      account(std::move(account)),
      scope(std::move(scope)),
      reason(std::move(reason)),
      issuedAt(issuedAt),
      notBefore(notBefore),
      expiresAt(expiresAt),
      nonce(std::move(nonce)) {}

UnlockScopes UnlockToken::scopes() const {
  UnlockScopes scopes;
  if (scope == kLockOpen) {
    scopes.lockOpen = true;
  } else if (scope == kKeyRelease) {
    scopes.keyRelease = true;
  } else if (std::string_view(scope).starts_with(kLoosenPrefix)) {
    scopes.loosen.insert(scope.substr(kLoosenPrefix.size()));
  }
  return scopes;
}

void to_json(json::Json& out, const UnlockToken::Reason& reason) { out = reason.rawValue; }

void from_json(const json::Json& in, UnlockToken::Reason& reason) {
  reason.rawValue = json::get<std::string>(in);
}

void to_json(json::Json& out, const UnlockToken& token) {
  out = json::Json::object();
  json::write(out, "schema", token.schema);
  json::write(out, "device", token.device);
  json::write(out, "account", token.account);
  json::write(out, "scope", token.scope);
  json::write(out, "reason", token.reason);
  json::write(out, "issuedAt", token.issuedAt);
  json::write(out, "notBefore", token.notBefore);
  json::write(out, "expiresAt", token.expiresAt);
  json::write(out, "nonce", token.nonce);
}

void from_json(const json::Json& in, UnlockToken& token) {
  json::requireObject(in, "unlock token");
  token.schema = json::read<std::string>(in, "schema");
  token.device = json::read<std::string>(in, "device");
  token.account = json::readOptional<std::string>(in, "account");
  token.scope = json::read<std::string>(in, "scope");
  token.reason = json::read<UnlockToken::Reason>(in, "reason");
  token.issuedAt = json::read<platform::Date>(in, "issuedAt");
  token.notBefore = json::read<platform::Date>(in, "notBefore");
  token.expiresAt = json::read<platform::Date>(in, "expiresAt");
  token.nonce = json::read<std::string>(in, "nonce");
}

}  // namespace MacPolicy
