#include "lib/policy/time_verifier.hpp"

#include "lib/policy/time_token.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

TimeRefusal refusalOf(EnvelopeRefusal refusal) {
  switch (refusal) {
    case EnvelopeRefusal::unknownKey:
      return TimeRefusal::unknownKey;
    case EnvelopeRefusal::badSignature:
      return TimeRefusal::badSignature;
    case EnvelopeRefusal::malformed:
      break;
  }
  return TimeRefusal::malformed;
}

}  // namespace

TimeVerifier::Failure::Failure(TimeRefusal kind)
    : std::runtime_error("time answer refused: " + std::string(platform::rawValue(kind))), kind_(kind) {}

platform::Date TimeVerifier::verify(const SignedUnlock& envelope, std::string_view nonce,
                                    double roundTrip) const {
  const auto opened = openEnvelope(envelope, keys);
  if (const auto* refusal = std::get_if<EnvelopeRefusal>(&opened)) {
    throw Failure(refusalOf(*refusal));
  }
  const auto token = platform::json::decode<TimeToken>(std::get<platform::Bytes>(opened));
  if (!token) throw Failure(TimeRefusal::malformed);
  if (token->schema != TimeToken::schemaTag) throw Failure(TimeRefusal::unknownSchema);
  if (nonce.empty() || token->nonce != nonce) throw Failure(TimeRefusal::wrongNonce);
  // Written so that a round trip that is not a number fails.
  if (!(roundTrip >= 0 && roundTrip <= maxRoundTrip)) throw Failure(TimeRefusal::tooSlow);
  return token->serverTime;
}

}  // namespace MacPolicy
