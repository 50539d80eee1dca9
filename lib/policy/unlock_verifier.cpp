#include "lib/policy/unlock_verifier.hpp"

#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MacPolicy {
namespace {

UnlockRefusal refusalOf(EnvelopeRefusal refusal) {
  switch (refusal) {
    case EnvelopeRefusal::unknownKey:
      return UnlockRefusal::unknownKey;
    case EnvelopeRefusal::badSignature:
      return UnlockRefusal::badSignature;
    case EnvelopeRefusal::malformed:
      break;
  }
  return UnlockRefusal::malformed;
}

bool sameAccount(const std::string& account, const std::string& owner) {
  return platform::text::lowercased(account) == platform::text::lowercased(owner);
}

}  // namespace

UnlockVerifier::Failure::Failure(UnlockRefusal kind)
    : std::runtime_error("unlock refused: " + std::string(platform::rawValue(kind))), kind_(kind) {}

UnlockToken UnlockVerifier::verify(const SignedUnlock& envelope, std::string_view device,
                                   TrustedNow now, const std::set<std::string>& spent,
                                   const UnlockLock& lock) const {
  const auto opened = openEnvelope(envelope, keys);
  if (const auto* refusal = std::get_if<EnvelopeRefusal>(&opened)) {
    throw Failure(refusalOf(*refusal));
  }
  auto token = platform::json::decode<UnlockToken>(std::get<platform::Bytes>(opened));
  if (!token) throw Failure(UnlockRefusal::malformed);
  if (token->schema != UnlockToken::schemaTag) throw Failure(UnlockRefusal::unknownSchema);
  if (token->device != device) throw Failure(UnlockRefusal::wrongDevice);
  // No token is honoured before the clock holds a reading of this boot.
  if (!now.isTrusted()) throw Failure(UnlockRefusal::notYet);
  // Written so that a date that is not a number refuses.
  if (!(now.date() >= token->notBefore)) throw Failure(UnlockRefusal::notYet);
  if (!(now.date() < token->expiresAt)) throw Failure(UnlockRefusal::expired);
  if (spent.contains(token->nonce)) throw Failure(UnlockRefusal::spent);
  if (lock.owner && !(token->account && sameAccount(*token->account, *lock.owner))) {
    throw Failure(UnlockRefusal::wrongAccount);
  }
  if (lock.startedAt && !(token->issuedAt >= lock.startedAt->adding(-UnlockLock::slack))) {
    throw Failure(UnlockRefusal::beforeLock);
  }
  return std::move(*token);
}

}  // namespace MacPolicy
