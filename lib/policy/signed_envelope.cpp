#include "lib/policy/signed_envelope.hpp"

#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;

void to_json(json::Json& out, const SignedUnlock& envelope) {
  out = json::Json::object();
  json::write(out, "payload", envelope.payload);
  json::write(out, "sig", envelope.sig);
  json::write(out, "kid", envelope.kid);
}

void from_json(const json::Json& in, SignedUnlock& envelope) {
  json::requireObject(in, "signed envelope");
  envelope.payload = json::read<std::string>(in, "payload");
  envelope.sig = json::read<std::string>(in, "sig");
  envelope.kid = json::readOptional<std::string>(in, "kid");
}

std::variant<platform::Bytes, EnvelopeRefusal> openEnvelope(const SignedUnlock& envelope,
                                                            const PinnedSigningKeys& keys) {
  auto payload = json::base64Decode(envelope.payload);
  if (!payload) return EnvelopeRefusal::malformed;
  const auto signature = json::base64Decode(envelope.sig);
  if (!signature) return EnvelopeRefusal::malformed;
  switch (keys.check(*signature, *payload, envelope.kid)) {
    case KeyCheck::valid:
      return std::move(*payload);
    case KeyCheck::unknownKey:
      return EnvelopeRefusal::unknownKey;
    case KeyCheck::badSignature:
      break;
  }
  return EnvelopeRefusal::badSignature;
}

}  // namespace MacPolicy
