#include "guardian/key/key_envelope.hpp"

#include "guardian/key/hpke.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"
#include "platform/text/unicode.hpp"

namespace MacKey {
namespace {

using platform::Bytes;
using platform::json::base64Decode;
using platform::json::base64Encode;

void append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

Bytes KeyEnvelope::info(std::string_view kind) {
  Bytes out;
  append(out, "marvane key/v1 ");
  append(out, kind);
  return out;
}

Bytes KeyEnvelope::aad(std::string_view account, std::string_view device, std::string_view kind) {
  Bytes out;
  append(out, platform::text::lowercased(account));
  out.push_back(0);
  append(out, device);
  out.push_back(0);
  append(out, kind);
  return out;
}

KeyEnvelope KeyEnvelope::seal(const platform::crypto::SecretBytes& secret,
                              platform::ByteView publicKey, std::string_view keyID,
                              std::string_view account, std::string_view device,
                              std::string_view kind) {
  const auto sealed = Hpke::seal(publicKey, info(kind), aad(account, device, kind), secret.view());
  return {std::string(schemaWord), std::string(suiteWord), std::string(keyID),
          base64Encode(sealed.enc), base64Encode(sealed.ct)};
}

platform::crypto::SecretBytes KeyEnvelope::open(const platform::crypto::SecretBytes& privateKey,
                                                std::string_view account, std::string_view device,
                                                std::string_view kind) const {
  using Kind = KeyEnvelopeError::Kind;
  if (schema != schemaWord || suite != suiteWord) {
    throw KeyEnvelopeError(Kind::malformed, "not a sealed-secret/v1 envelope of this suite");
  }
  const auto encBytes = base64Decode(enc);
  const auto ctBytes = base64Decode(ct);
  if (!encBytes || !ctBytes) throw KeyEnvelopeError(Kind::malformed, "enc or ct is not base64");
  auto opened = Hpke::open(privateKey, *encBytes, info(kind), aad(account, device, kind), *ctBytes);
  if (!opened) throw KeyEnvelopeError(Kind::notOpened, "the envelope does not open");
  if (!platform::text::isValidUtf8(opened->textView())) {
    throw KeyEnvelopeError(Kind::malformed, "the sealed secret is not UTF-8");
  }
  return std::move(*opened);
}

std::string KeyEnvelope::digest() const {
  platform::crypto::Sha256 hasher;
  if (const auto bytes = base64Decode(enc)) hasher.update(*bytes);
  if (const auto bytes = base64Decode(ct)) hasher.update(*bytes);
  const auto sum = hasher.finish();
  return platform::crypto::toHex(sum);
}

void to_json(platform::json::Json& out, const KeyEnvelope& value) {
  out = platform::json::Json::object();
  out["schema"] = value.schema;
  out["suite"] = value.suite;
  out["keyID"] = value.keyID;
  out["enc"] = value.enc;
  out["ct"] = value.ct;
}

void from_json(const platform::json::Json& in, KeyEnvelope& value) {
  platform::json::requireObject(in, "KeyEnvelope");
  value.schema = platform::json::read<std::string>(in, "schema");
  value.suite = platform::json::read<std::string>(in, "suite");
  value.keyID = platform::json::read<std::string>(in, "keyID");
  value.enc = platform::json::read<std::string>(in, "enc");
  value.ct = platform::json::read<std::string>(in, "ct");
}

}  // namespace MacKey
